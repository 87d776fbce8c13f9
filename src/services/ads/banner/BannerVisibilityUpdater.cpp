/*
 * Hides, loads or resumes the banner as the launchpad comes and goes, and hides it when a live
 * event view opens during a level.
 */
#include "services/ads/banner/BannerVisibilityUpdater.h"

#include "core/ads/IAdsAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "flow/launchpad/LaunchpadMediator.h"

namespace game {

void BannerVisibilityUpdater::Start() {
    Service<LaunchpadMediator>()->OnLaunchpadVisible.Add(this, &BannerVisibilityUpdater::HandleLaunchpadVisible);
    Hub().OnLiveEventViewOpened.Add(this, [](bool isInGame) {
        if (isInGame) Service<IAdsAPI>()->HideBanner();
    });
    Service<IAdsAPI>()->OnBannerLoaded.Add(this, &BannerVisibilityUpdater::HandleBannerLoaded);
}

void BannerVisibilityUpdater::HandleLaunchpadVisible(bool visible) {
    const auto ads = Service<IAdsAPI>();
    if (visible) {
        ads->HideBanner();
    } else if (!ads->IsBannerLoadRequested()) {
        ads->LoadBanner();
    } else if (ads->IsBannerLoaded()) {
        // A banner that is requested but not yet loaded matches no branch, as there is nothing to
        // resume and it will show itself on arrival.
        ads->ResumeBanner();
    }
}

void BannerVisibilityUpdater::HandleBannerLoaded() {
    // A banner shows itself when it arrives, even if the player has gone home meanwhile.
    if (Service<LaunchpadMediator>()->IsLaunchpadOpen()) Run::AfterFrame([] { Service<IAdsAPI>()->HideBanner(); });
}

}  // namespace game
