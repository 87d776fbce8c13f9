#pragma once

#include "Prelude.h"

namespace game {

/// The carousel of offers that a loss or out-of-lives popup shows under its buttons. The popups are composed before
/// the shop that sells the offers: each leaves a place for its carousel with `LeaveOfferPlace`, and the shop builds
/// a carousel into every place left when it is composed.
class EndGameOffers : public Component {
public:
    /// Fills the pages for the popup that shows them, which asks `keepPlayingCost` to carry on.
    virtual void ShowOffers(const Target& failedPopup, int keepPlayingCost, bool isOutOfLives) = 0;
    virtual int ActiveOfferCount() const = 0;
    /// Hides the pages that offer a booster that the levels have not introduced yet, and the bundles while one of
    /// them is locked.
    virtual void HideOffersOfLockedBoosters() = 0;
    /// Whether the out-of-lives popup shows offers at all.
    virtual bool ShowsWhenOutOfLives() const = 0;
};

/// Leaves a place under `parent` for a carousel; `take` is handed the carousel once the shop has built it there.
void LeaveOfferPlace(ui::Node parent, std::function<void(Ref<EndGameOffers>)> take);
/// Builds a carousel into each place left so far, once, and hands it to the place's popup.
void FillOfferPlaces(const std::function<Ref<EndGameOffers>(ui::Node parent)>& build);

}  // namespace game
