/*
 * Reduces pointer input to one press at a time, fed either by callbacks or, in `updateMode`, by
 * `Update`. `Down` opens a press by clearing `cancelled_`, and `Up` or `Exit` closes it, whichever
 * comes first.
 */
#include "core/widgets/ButtonTapDetector.h"

namespace game {
namespace {

constexpr double kMinSecondsBetweenDowns = 0.01;

}  // namespace

void ButtonTapDetector::OnCreate() {
    if (!button_) button_ = SceneObject()->Find<ui::Button>();
}

void ButtonTapDetector::OnPointerDown() {
    if (!updateMode) Down();
}

void ButtonTapDetector::OnPointerUp() {
    if (!updateMode) Up();
}

void ButtonTapDetector::OnPointerExit() {
    if (!updateMode) Exit();
}

void ButtonTapDetector::Update() {
    if (!updateMode) return;
    const Pointer& pointer = Input::GetPointer();
    if (pointer.isDown) {
        if (ui::HitTest(pointer.position) != SceneObject()) {
            // This runs on every frame the pointer is held elsewhere, but only the first call
            // finds an open press to cancel.
            Exit();
        } else if (pointer.wentDown) {
            Down();
        }
    }
    if (pointer.wentUp) Up();
}

void ButtonTapDetector::Down() {
    if (Time::Now() < nextDownAt_ || !button_->IsInteractable()) return;
    cancelled_ = false;
    nextDownAt_ = Time::Now() + kMinSecondsBetweenDowns;
    OnTapStarted.Raise();
}

void ButtonTapDetector::Up() {
    // The exchange closes the press before the button is tested, so a release on a disabled button
    // raises nothing and leaves no press open.
    if (!std::exchange(cancelled_, true) && button_->IsInteractable()) OnTapEnded.Raise();
}

void ButtonTapDetector::Exit() {
    if (!std::exchange(cancelled_, true) && button_->IsInteractable()) OnTapCancelled.Raise();
}

}  // namespace game
