/*
 * Handles a tap by one of two paths. Without a detector the button's click accepts the tap and
 * runs the action; with one, the detector's events drive the press animation, the hold timer and
 * the action. Both paths disable the button before the action runs, so an action may enable it
 * again.
 */
#include "core/widgets/SimpleButtonView.h"

#include "core/feedback/IHapticAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

constexpr float kAnimSeconds = 0.1f;
constexpr float kHoldSeconds = 0.75f;

}  // namespace

void SimpleButtonView::Start() {
    if (!detector) return;
    originalPosition_ = button->SceneObject()->AnchoredPosition();
    detector->OnTapStarted.Add(this, &SimpleButtonView::HandleTapStarted);
    detector->OnTapCancelled.Add(this, &SimpleButtonView::HandleTapCancelled);
    detector->OnTapEnded.Add(this, &SimpleButtonView::HandleTapEnded);
}

void SimpleButtonView::Render(Action onTapped) {
    onTapped_ = std::move(onTapped);
    EnableButton();
    // Rendering again replaces the click handler instead of adding a second.
    button->onClick.Clear();
    button->onClick.Add(this, &SimpleButtonView::HandleClick);
}

void SimpleButtonView::Render(Action onTapped, Action onHold) {
    onHold_ = std::move(onHold);
    Render(std::move(onTapped));
}

void SimpleButtonView::RenderWithText(std::string text, Action onTapped) {
    button->SetText(std::move(text));
    Render(std::move(onTapped));
}

void SimpleButtonView::HandleClick() {
    // The detector's tap end runs the action, so the click must not run it too.
    if (detector) return;
    AcceptTap();
    Call(onTapped_);
}

void SimpleButtonView::HandleTapStarted() {
    StopPress();
    animTween_ = AnimateTo(Pose::Down, kAnimSeconds);
    holdTimer_ = Tween::After(this, kHoldSeconds, [this] { HandleHold(); });
}

void SimpleButtonView::HandleHold() {
    // A hold releases the button without accepting a tap, so it stays enabled.
    HandleTapCancelled();
    detector->Exit();
    Call(onHold_);
}

void SimpleButtonView::HandleTapCancelled() {
    StopPress();
    animTween_ = AnimateRelease(kAnimSeconds);
}

void SimpleButtonView::HandleTapEnded() {
    StopPress();
    AcceptTap();
    if (tapEndedAnim) {
        // This tween is not kept in animTween_, so a later StopPress cannot kill it and lose the
        // action.
        AnimateRelease(0).OnComplete([this] { Call(onTapped_); });
    } else {
        AnimateTo(Pose::Rest, 0).Complete();
        Call(onTapped_);
    }
}

void SimpleButtonView::AcceptTap() {
    DisableButton();
    Service<IHapticAPI>()->PlaySoft();
}

Tween SimpleButtonView::AnimateTo(Pose pose, float seconds) const {
    if (animType == SimpleButtonViewAnimType::Scale) {
        // The order must match Pose: Rest, Down, Up. By default the scales are 1, 0.9 and 1.1.
        const Vec3 scale = std::array{Vec3(1), animOriginalSize * animDownMultiplier, animUpSize}[size_t(pose)];
        return Tween::Scale(button, scale, seconds);
    }
    const Vec2 position = std::array{originalPosition_, animPositionDown, animPositionUp}[size_t(pose)];
    return Tween::LocalMove(button, Vec3(position, 0), seconds);
}

Tween SimpleButtonView::AnimateRelease(float stepSeconds) const {
    return Tween::Sequence(this).Append(AnimateTo(Pose::Up, stepSeconds)).Append(AnimateTo(Pose::Rest, stepSeconds));
}

void SimpleButtonView::StopPress() {
    animTween_.Kill();
    holdTimer_.Kill();
}

}  // namespace game
