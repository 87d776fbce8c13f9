#pragma once

#include "Prelude.h"
#include "core/widgets/LiftedElements.h"

namespace game {

class EndGameOfferManager;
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
    Ref<EndGameOfferManager> offers;

private:
    void OnCreate() override;

    Action onClosed_;
    bool isOpen_ = false;
    /// The lives and coin counters, drawn above the popup while it shows offers.
    LiftedElements liftedHUD_;
};

}  // namespace game
