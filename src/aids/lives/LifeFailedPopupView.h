#pragma once

#include "Prelude.h"
#include "aids/lives/LossWarnings.h"

namespace game {

class EndGameOffers;
class SimpleButtonView;

/// The level is lost: carry on for coins with what fixes the cause, or give up after the warnings of what that loses.
class LifeFailedPopupView : public Component, public GiveUpButtons {
public:
    /// Without `canAddSlots` only giving up is offered.
    void Render(int cost, Action onContinuePlaying, Action onGiveUp, bool canAddSlots);
    void Hide() { SetActive(false); }

    Ref<SimpleButtonView> buttonCoins;
    Ref<ui::Text> tileCountText;
    Ref<ui::Text> tileTitleCountText;
    LossWarnings warnings;
    /// Filled in by the shop when it is composed.
    Ref<EndGameOffers> offers;

private:
    void FillExtraTiles() const;
};

/// The same after the countdown ran out, saying how many seconds carrying on buys.
class LifeFailedPopupOutOfTimerView : public LifeFailedPopupView {
public:
    void SetExtraTime(int duration) { extraTimeLabel->SetText(fmt::format("+{}", duration)); }

    Ref<ui::Text> extraTimeLabel;
};

}  // namespace game
