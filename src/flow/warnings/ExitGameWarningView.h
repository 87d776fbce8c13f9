#pragma once

#include "Prelude.h"
#include "aids/lives/LossWarnings.h"
#include "board/gameplay/ILossScreens.h"
#include "core/widgets/SimplePopupView.h"

namespace game {

class SimpleButtonView;

/// Asks whether the player really wants to leave the level, and what that would cost.
class ExitGameWarningView : public SimplePopupView, public IExitWarning {
public:
    using SimplePopupView::Show;
    void Show(Action onKeepPlaying, Action onGiveUp) override;
    void Hide() override { SimplePopupView::Hide(); }

    Ref<SimpleButtonView> keepPlaying;
    Ref<ui::Button> buttonGiveUp;
    /// The close button keeps playing too.
    Ref<ui::Button> closeButton;
    Ref<Object> unlimitedLives;
    Ref<Object> loseLife;
    Ref<Object> buttonUnlimitedLives;
    Ref<Object> buttonLoseLife;
    LossWarnings warnings;

private:
    void OnCreate() override;
};

}  // namespace game
