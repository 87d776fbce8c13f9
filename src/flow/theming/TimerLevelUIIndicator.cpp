/*
 * Plays a banner as one routine: dim the background, bring in icon and title, hold, then fly the
 * icon to its destination and burst there. Player input is switched off at the start of the
 * routine and on again at its end. OnCreate records the resting pose, and ResetIndicator returns
 * the parts to their hidden start both before the first run and after each finished one.
 */
#include "flow/theming/TimerLevelUIIndicator.h"

#include "board/gameplay/PendingWork.h"
#include "core/hub/GamePlayActions.h"

namespace game {

namespace {

constexpr float kLeadInSeconds = 0.25f;
constexpr float kDimSeconds = 0.6f;
constexpr float kEnterSeconds = 1.35f;
constexpr float kHoldSeconds = 2.25f;
constexpr float kIconShrinkSeconds = 0.9f;
constexpr float kIconEndScale = 0.24f;
constexpr float kTitleLeaveSeconds = 0.35f;
constexpr float kUndimSeconds = 0.2f;
constexpr float kFxShrinkSeconds = 0.45f;
constexpr float kFxEndScale = 0.3f;
constexpr float kFlightSeconds = 0.7f;
constexpr float kLandingSeconds = 0.4f;
constexpr float kLandingScale = 1.1f;

}  // namespace

// The pose must be read before the reset, which sets the icon's scale to 0 and clears the
// background.
void TimerLevelUIIndicator::OnCreate() {
    mainIconInitPosition_ = mainIcon->LocalPosition();
    mainIconInitScale_ = mainIcon->LocalScale().x;
    bgInitAlpha_ = bg->Alpha();
    ResetIndicator();
}

void TimerLevelUIIndicator::ResetIndicator() {
    // The level before may have been left while its banner played.
    SceneObject()->EndWork();
    bg->color = kClear;
    mainIcon->SetLocalScale(0);
    mainIcon->SetLocalPosition(mainIconInitPosition_);
    title->SetAnchoredPosition({0, titleHiddenPos});
    particle->SetActive(false);
    particleOnFinished->SetActive(false);
    // Landing grows this from 1 to 1.1, so without the reset a second run would start at 1.1 and
    // show no growth.
    particleOnFinished->SetLocalScale(1);
    fx->SetActive(false);
    fx->SetLocalScale(mainIconInitScale_);
}

void TimerLevelUIIndicator::PlayAnimation() {
    Pending(StartRoutine(Animate()));
}

Routine TimerLevelUIIndicator::Animate() {
    Hub().OnUpdatePlayerInput.Raise(false);
    co_await Seconds(kLeadInSeconds);

    Tween::Fade(bg, bgInitAlpha_, kDimSeconds).Ease(Ease::OutCirc);
    Tween::Scale(mainIcon, mainIconInitScale_, kEnterSeconds).Ease(Ease::OutCirc);
    Tween::LocalMoveY(title, titleFinalPos, kEnterSeconds).Ease(Ease::OutCirc);
    particle->SetActive(true);
    fx->SetActive(true);
    co_await Seconds(kHoldSeconds);

    // The shrink takes 0.9 s and runs on through the 0.2 s undim and the 0.7 s flight, so the icon
    // reaches its smallest size as it arrives.
    Tween::Scale(mainIcon, kIconEndScale, kIconShrinkSeconds).Ease(Ease::InSine);
    Tween::LocalMoveY(title, titleHiddenPos, kTitleLeaveSeconds).Ease(Ease::InSine);
    Tween::Fade(bg, 0, kUndimSeconds).Ease(Ease::InSine);
    co_await Seconds(kUndimSeconds);

    Tween::Scale(fx, kFxEndScale, kFxShrinkSeconds).OnComplete([this] { fx->SetActive(false); });
    particle->SetActive(false);
    co_await Tween::Move(mainIcon, destination->Position(), kFlightSeconds).Ease(Ease::InQuint);

    particleOnFinished->SetPosition(destination->Position());
    particleOnFinished->SetActive(true);
    Hub().OnTimerLevelAnimationStarted.Raise();
    co_await Tween::Scale(particleOnFinished, kLandingScale, kLandingSeconds);

    SetActive(false);
    Hub().OnUpdatePlayerInput.Raise(true);
    ResetIndicator();
}

}  // namespace game
