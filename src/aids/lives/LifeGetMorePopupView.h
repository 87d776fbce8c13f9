#pragma once

#include "Prelude.h"
#include "core/widgets/LiftedElements.h"

namespace game {

class EndGameOffers;
class SimpleButtonView;

/// Offered instead of a level when no life is left: a full refill for coins, or one life for a ticket or an ad.
class LifeGetMorePopupView : public Component {
public:
    /// `onClosed` runs at every close, however it comes about.
    void Render(int refillCost, Action onButtonCoinsTapped, Action onButtonAdTapped, Action onClosed);
    void Hide();
    bool IsOpen() const { return isOpen_; }

    Ref<SimpleButtonView> buttonCoins;
    Ref<SimpleButtonView> buttonAd;
    Ref<Object> buttonAdParent;
    Ref<ui::Button> closeButton;
    /// Filled in by the shop when it is composed.
    Ref<EndGameOffers> offers;
    /// The popup's card, and the part of it that takes up the room its height leaves.
    Ref<Object> background;
    Ref<Object> body;
    struct Placement {
        float height;
        /// Of the card's middle.
        float y;
    };
    /// The card is shorter and stands higher when the offers show under it.
    Placement withOffers{};
    Placement withoutOffers{};

private:
    void OnCreate() override;
    void Place(const Placement& placement);

    Action onClosed_;
    bool isOpen_ = false;
    /// The lives and coin counters, drawn above the popup while it shows offers.
    LiftedElements liftedHUD_;
};

}  // namespace game
