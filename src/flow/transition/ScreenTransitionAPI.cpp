/*
 * Fades a canvas group to 1 to cover the screen and to 0 to uncover it, running the caller's
 * callback at the end. Both fades go through FadeTo and return at once when the alpha is already
 * there.
 */
#include "flow/transition/ScreenTransitionAPI.h"

#include "core/registry/ServiceLocator.h"

namespace game {

namespace {

constexpr float kCovered = 0.99f;
constexpr float kUncovered = 0.01f;

}  // namespace

void ScreenTransitionAPI::OnCreate() {
    ServiceLocator::Add<IScreenTransitionAPI>(this);
}

void ScreenTransitionAPI::FadeOut(float duration, Action onComplete) {
    // Already covered: the callback runs at once and OnFullFadeOut is not raised.
    if (canvasGroup->Alpha() > kCovered) return Call(onComplete);
    canvasGroup->SetAlpha(0);
    canvas->SetActive(true);
    StartRoutine(FadeTo(1, duration, [this, onComplete] {
        OnFullFadeOut.Raise();
        Call(onComplete);
    }));
}

void ScreenTransitionAPI::FadeIn(float duration, Action onComplete) {
    if (canvasGroup->Alpha() < kUncovered) return Call(onComplete);
    canvas->SetActive(true);
    StartRoutine(FadeTo(0, duration, [this, onComplete] {
        // The callback runs while the canvas is still active.
        Call(onComplete);
        canvas->SetActive(false);
    }));
}

Routine ScreenTransitionAPI::FadeTo(float alpha, float duration, Action onComplete) {
    co_await EndOfFrame();
    Tween::Fade(canvasGroup, alpha, duration).OnComplete(onComplete);
}

}  // namespace game
