#pragma once

#include "Prelude.h"
#include "board/gameplay/ILossScreens.h"

namespace game {

class SimpleButtonView;

/// Offers another attempt after the player has given up a level.
class RetryPopupView : public Component, public IRetryPopup {
public:
    void Render(Action onQuit, Action onRetry) override;
    void Hide() override { SetActive(false); }

    Ref<SimpleButtonView> buttonQuit;
    Ref<SimpleButtonView> buttonRetry;
    /// The power-up choice, which takes the retry button's place where power-ups are on.
    Ref<Object> holderPowerUp;
    Ref<Object> loseLife;
    Ref<Object> unlimitedLife;
    Ref<ui::Text> levelText;

private:
    void OnCreate() override;
};

}  // namespace game
