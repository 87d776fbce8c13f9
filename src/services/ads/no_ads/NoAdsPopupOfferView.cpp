/*
 * Fills the no-ads offer from remote config and the shop, and wires its two buttons. Render blocks
 * the gameplay rays and Hide releases them, so each Render needs a Hide; declining brings its own.
 */
#include "services/ads/no_ads/NoAdsPopupOfferView.h"

#include "core/ads/AdsConfig.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "shop/catalogue/IAPManager.h"

namespace game {

void NoAdsPopupOfferView::Render(Action onAccept, Action onReject) {
    Hub().OnBlockUnblockGameplayRays.Raise(true);
    holderPopup->SetActive(true);

    const auto limited = RemoteValues::NoAdsLimitedConfig();
    period->SetText(limited->IsActive ? fmt::format("No ads for {} days!", limited->DayCount) : "No ads, for good!");
    const auto shop = Service<IAPManager>();
    const std::string price = shop->GetProductLocalizedPrice(shop->noAdsProductId);
    btnAccept->SetText(price.empty() ? "Remove ads" : price);

    // Clearing this view's handlers first keeps a second Render from stacking them, which would
    // run `onAccept` twice on one tap.
    btnAccept->onClick.RemoveAll(this);
    btnAccept->onClick.Add(this, std::move(onAccept));
    btnDecline->onClick.RemoveAll(this);
    btnDecline->onClick.Add(this, [this, onReject] {
        Call(onReject);
        Hide();
    });
}

void NoAdsPopupOfferView::Hide() {
    holderPopup->SetActive(false);
    Hub().OnBlockUnblockGameplayRays.Raise(false);
}

}  // namespace game
