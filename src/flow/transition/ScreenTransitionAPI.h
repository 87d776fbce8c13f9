#pragma once

#include "Prelude.h"
#include "core/hud/IScreenTransitionAPI.h"

namespace game {

/// Fades the full-screen cover, whose alpha is the whole state of the transition.
class ScreenTransitionAPI : public Component, public IScreenTransitionAPI {
public:
    void FadeOut(float duration, Action onComplete) override;
    void FadeIn(float duration, Action onComplete) override;

    Ref<Object> canvas;
    Ref<ui::Group> canvasGroup;

private:
    void OnCreate() override;
    Routine FadeTo(float alpha, float duration, Action onComplete);
};

}  // namespace game
