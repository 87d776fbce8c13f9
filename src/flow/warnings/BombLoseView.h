#pragma once

#include "Prelude.h"
#include "aids/lives/LossWarnings.h"
#include "board/gameplay/ILossScreens.h"

namespace game {

class EndGameOffers;
class SimpleButtonView;

/// Offers to undo a bomb that has gone off, or to give the level up after the warnings of what that would lose.
class BombLoseView : public Component, public IBombLossPopup, public GiveUpButtons {
public:
    void Render(const std::string& buttonTitleString, int cost, Action onUndo, Action onGiveUp) override;
    void Hide() override;

    Ref<SimpleButtonView> buttonUndo;
    LossWarnings warnings;
    /// Built by the shop into the place that the layout leaves for it.
    Ref<EndGameOffers> offers;

private:
    void OnCreate() override;
    /// The shop closing over this popup hands the board its taps back, which must wait for this popup to go.
    void OnShopClosed();
};

}  // namespace game
