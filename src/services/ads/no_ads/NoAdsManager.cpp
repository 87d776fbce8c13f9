/*
 * Offers no-ads, either on a tap of the main button or after an interstitial, and applies the
 * purchase. Both ways lead to RouteOffer, which prefers the shop's timed offer and falls back on
 * the popup owned here. Ownership lives in IAPManager; this class passes it on to the ads service,
 * the button and the popups. While its own offer is open the canvas is raised and the navbar
 * disabled, and RestoreSurroundings undoes both.
 */
#include "services/ads/no_ads/NoAdsManager.h"

#include "core/ads/IAdsAPI.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/IConfigAPI.h"
#include "core/config/RemoteValues.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "core/sdk/Orvanthe.h"
#include "core/sdk/TKAdvertisementManager.h"
#include "core/storage/IStorageAPI.h"
#include "core/time/NetworkTime.h"
#include "flow/navbar/NavbarMediator.h"
#include "services/ads/no_ads/NoAdsMainButton.h"
#include "services/ads/no_ads/NoAdsPopupOfferView.h"
#include "services/ads/no_ads/NoAdsPopupSuccessView.h"
#include "services/ads/no_ads/NoAdsState.h"
#include "shop/catalogue/IAPManager.h"
#include "shop/offers/IAPOfferConfig.h"
#include "shop/offers/IAPOfferManager.h"

namespace game {
namespace {

constexpr const char* kOfferDayKey = "NOADS_OFFER_DAY";

bool IsOwned() {
    return Service<IAPManager>()->IsNoAdsPurchased();
}

void SwitchAdsOff() {
    // Both calls are needed: the flag stops later interstitials and banner loads, and the second
    // removes a banner that is already there.
    Service<IAdsAPI>()->SetNoAdsPurchased();
    Service<IAdsAPI>()->DestroyBanner();
}

bool IsSoldAsTimedOffer() {
    const auto config = RemoteValues::IAPOfferConfig();
    for (const IAPOfferData& offer : config->OfferDatas) {
        // The first offer whose ID contains "noads" decides, and both it and the whole
        // configuration must be active; without a match the answer is false.
        if (offer.ID.find("noads") != std::string::npos) return config->IsActive && offer.IsActive;
    }
    return false;
}

}  // namespace

void NoAdsManager::OnCreate() {
    ServiceLocator::Add<NoAdsManager>(this);
    restingSortingOrder_ = noAdsCanvas->sortingOrder;
}

void NoAdsManager::Start() {
    TKAdvertisementManager::Instance()->OnInterstitialDismissedEvent.Add(this,
                                                                         &NoAdsManager::HandleInterstitialDismissed);
    Service<IAPManager>()->OnPurchaseProductSuccess.Add(
        this, [this](std::string productId, bool) { HandlePurchase(productId); });
    Hub().OnLaunchPadVisible.Add(this, &NoAdsManager::HandleLaunchPadVisible);
    Hub().OnAllLaunchpadStepsCompleted.Add(this, [this] { allLaunchpadStepsCompleted_ = true; });
    Hub().OnLevelFinished.Add(this, &NoAdsManager::CloseOwnOffer);
    mainButton->Initialize(this, [this] { ShowOffer(); });
    StartRoutine(ApplyOwnedNoAds());
}

Routine NoAdsManager::ApplyOwnedNoAds() {
    // Ownership is not acted on until it is known, so that an owner is not taken for a player
    // without no-ads.
    co_await Until(IsNoAdsStateKnown);
    UpdateButtonVisibility();
    if (IsOwned()) SwitchAdsOff();
}

void NoAdsManager::UpdateButtonVisibility() {
    mainButton->SetActive(!IsOwned());
}

void NoAdsManager::UpdateButtonVisibilitySoon() {
    // The handle covers the case that the manager is gone by the time the frame ends.
    Run::AfterFrame([self = Ref<NoAdsManager>(this)] {
        if (self) self->UpdateButtonVisibility();
    });
}

void NoAdsManager::HandleLaunchPadVisible(bool isVisible) {
    if (!isVisible) return;
    // Taps on the button are ignored from here until the launchpad reports its steps completed, so
    // an offer cannot cut into them.
    allLaunchpadStepsCompleted_ = false;
    UpdateButtonVisibilitySoon();
}

void NoAdsManager::ShowOffer() {
    if (!allLaunchpadStepsCompleted_) return;
    Service<IHapticAPI>()->PlaySoft();
    Service<ITrackAPI>()->TrackNoAdsUITapped();
    RouteOffer(false);
}

void NoAdsManager::HandleInterstitialDismissed() {
    if (IsOwned()) return;
    const auto storage = Service<IStorageAPI>();
    const int today = NetworkTime::Now().DayOfYear();
    const bool isFirstInterstitial = Service<IAdsAPI>()->InterstitialCount() == 1;
    // With the daily popup enabled, a stored day of 45 keeps further interstitials on day 45
    // quiet, and the first one dismissed on day 46 brings the offer again.
    const bool isDueAgain =
        Service<IConfigAPI>()->GetBool("NOADS_POPUP_EVERY_DAY", false) && storage->GetInt(kOfferDayKey) != today;
    if (!isFirstInterstitial && !isDueAgain) return;

    Service<ITrackAPI>()->TrackNoAdsAutomaticallyOffered();
    RouteOffer(true);
    // Stored after the very first offer too, so that the daily rule does not repeat it on the same
    // day.
    storage->SetInt(kOfferDayKey, today);
}

void NoAdsManager::RouteOffer(bool forced) {
    // On a day when the timed no-ads offer does not run, the button still sells no-ads with its own popup.
    const auto offers = Service<IAPOfferManager>();
    // The timed offer is tried only if it is on sale, and the own popup opens when it is not or
    // when ShowOffer returns false.
    if (!IsSoldAsTimedOffer() || !offers->ShowOffer(Service<IAPManager>()->noAdsProductId, forced)) ShowOwnOffer();
}

void NoAdsManager::ShowOwnOffer() {
    noAdsCanvas->sortingOrder = offerSortingOrder;
    Service<NavbarMediator>()->DisableNavbar();
    const auto accept = [this] {
        CloseOwnOffer();
        Service<ITrackAPI>()->TrackNoAdsAccepted();
        OnNoAdsOfferAccepted.Raise();
    };
    const auto reject = [this] {
        Service<ITrackAPI>()->TrackNoAdsRejected();
        RestoreSurroundings();
    };
    noAdsPopupOfferView->Render(accept, reject);
}

void NoAdsManager::CloseOwnOffer() {
    // Tested before Hide, while the popup still counts as shown. A level that ends without an open
    // offer must not bring the navbar back.
    if (noAdsPopupOfferView->IsShown()) RestoreSurroundings();
    noAdsPopupOfferView->Hide();
}

void NoAdsManager::RestoreSurroundings() {
    noAdsCanvas->sortingOrder = restingSortingOrder_;
    Service<NavbarMediator>()->ShowNavbar();
}

void NoAdsManager::HandlePurchase(const std::string& productId) {
    const auto product = Service<IAPManager>()->GetProductConfig(productId);
    // The ownership test keeps a repeated purchase event from thanking the player twice.
    if (product && product->NoAds && !IsOwned()) SetNoAdsPurchased(true);
}

void NoAdsManager::SetNoAdsPurchased(bool save) {
    if (save) {
        // Ownership is recorded before the steps below, as the button's later update reads it from
        // IAPManager.
        Service<IAPManager>()->SetIsNoAdsPurchased(true);
        Orvanthe::SaveStorage();
    }
    SwitchAdsOff();
    CloseOwnOffer();
    noAdsPopupSuccessView->Render();
    UpdateButtonVisibilitySoon();
}

}  // namespace game
