/*
 * Shows the thank-you popup after no-ads is granted. Render blocks the gameplay rays until Hide,
 * wired to the accept button, releases them.
 */
#include "services/ads/no_ads/NoAdsPopupSuccessView.h"

#include "core/ads/AdsConfig.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "flow/navbar/NavbarMediator.h"

namespace game {

void NoAdsPopupSuccessView::Render() {
    Hub().OnBlockUnblockGameplayRays.Raise(true);
    holderPopup->SetActive(true);
    btnAccept->onClick.AddOnce(this, &NoAdsPopupSuccessView::Hide);

    const auto limited = RemoteValues::NoAdsLimitedConfig();
    description->SetText(
        limited->IsActive ? fmt::format("All interstitials and banner ads are removed for {} days.", limited->DayCount)
                          : "All interstitials and banner ads are removed.");
    confetti->Play();
}

void NoAdsPopupSuccessView::Hide() {
    holderPopup->SetActive(false);
    // Render leaves the navbar alone, but Hide shows it, so closing this popup ends with the
    // navbar visible.
    Service<NavbarMediator>()->ShowNavbar();
    Hub().OnBlockUnblockGameplayRays.Raise(false);
}

}  // namespace game
