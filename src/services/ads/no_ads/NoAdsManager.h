#pragma once

#include "Prelude.h"

namespace game {

class NoAdsMainButton;
class NoAdsPopupOfferView;
class NoAdsPopupSuccessView;

/// Offers no-ads, from its button and after an interstitial, and switches the ads off for a player who owns it.
/// The purchase itself, and the stored state, are the shop's.
class NoAdsManager : public Component {
public:
    /// The home screen's button was tapped.
    void ShowOffer();
    /// Grants no-ads without a purchase; unless it is saved, for this run only.
    void SetNoAdsPurchased(bool save);

    /// The shop takes over from here.
    Event<> OnNoAdsOfferAccepted;

    Ref<NoAdsPopupOfferView> noAdsPopupOfferView;
    Ref<NoAdsPopupSuccessView> noAdsPopupSuccessView;
    Ref<NoAdsMainButton> mainButton;
    Ref<ui::Canvas> noAdsCanvas;
    /// The canvas's order while the offer is up.
    int offerSortingOrder = 0;

private:
    void OnCreate() override;
    void Start() override;
    Routine ApplyOwnedNoAds();
    void UpdateButtonVisibility();
    /// One frame later, once the change has been stored.
    void UpdateButtonVisibilitySoon();
    void HandleLaunchPadVisible(bool isVisible);

    void HandleInterstitialDismissed();
    void RouteOffer(bool forced);
    void ShowOwnOffer();
    void CloseOwnOffer();
    void RestoreSurroundings();
    void HandlePurchase(const std::string& productId);

    bool allLaunchpadStepsCompleted_ = true;
    int restingSortingOrder_ = 0;
};

}  // namespace game
