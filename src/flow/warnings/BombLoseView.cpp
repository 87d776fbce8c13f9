#include "flow/warnings/BombLoseView.h"

#include "aids/lives/EndGameOffers.h"
#include "board/gameplay/GameplayManager.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/widgets/SimpleButtonView.h"

namespace game {

void BombLoseView::OnCreate() {
    ServiceLocator::Add<BombLoseView>(this);
    ServiceLocator::Add<IBombLossPopup>(this);
}

void BombLoseView::Render(const std::string& buttonTitleString, int cost, Action onUndo, Action onGiveUp) {
    Hub().OnShopClosed.AddOnce(this, &BombLoseView::OnShopClosed);
    warnings.Reset();

    WireGiveUp(this, warnings, std::move(onGiveUp));
    SetActive(true);
    offers->ShowOffers(SceneObject(), cost, false);
    Hub().OnLevelFailedPopupShown.Raise();

    // A tap disables the button, and an undo that could not be paid for leaves the popup up for another try.
    buttonUndo->RenderWithText(fmt::format("{} {} <sprite=coin>", buttonTitleString, cost), [this, onUndo] {
        Call(onUndo);
        buttonUndo->EnableButton();
    });
}

void BombLoseView::Hide() {
    Hub().OnShopClosed.Remove(this, &BombLoseView::OnShopClosed);
    SetActive(false);
}

void BombLoseView::OnShopClosed() {
    Service<GameplayManager>()->StopGameplayInputs();
}

}  // namespace game
