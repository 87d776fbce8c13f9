/*
 * Draws a countdown as a clock label and a bar: RenderRemainingSeconds sets the text at once,
 * slides or snaps the bar to its new share, and picks the bar's style and the label's pulse from
 * the seconds left. The bar's tweens share one id made from this object's address, so a new
 * render, a pause or a resume reaches this view's bar alone.
 */
#include "aids/countdown/LevelTimerView.h"

#include "core/hub/GamePlayActions.h"

namespace game {
namespace {

constexpr float kFillSeconds = 1;
constexpr float kLowPulse = 0.08f;
constexpr float kLowPulseSeconds = 1;
constexpr float kVeryLowPulse = 0.16f;
constexpr float kVeryLowPulseSeconds = 0.5f;
constexpr float kAddedPunch = 0.3f;
constexpr float kAddedSeconds = 0.5f;

enum FillLook { kNormal, kLow, kVeryLow };

}  // namespace

void LevelTimerView::OnCreate() {
    fillTweenId_ = fmt::format("LevelTimerFill{}", static_cast<const void*>(this));
    Hub().OnTimerPaused.Add(this, &LevelTimerView::OnTimerPaused);
}

void LevelTimerView::RenderRemainingSeconds(int seconds, int totalSeconds, bool playAnim, bool levelStarted) {
    // 15 of 60 seconds give 0.25; more seconds than the total still give a full bar, and a total
    // of zero an empty one.
    const float amount = totalSeconds > 0 ? std::clamp(float(seconds) / float(totalSeconds), 0.0f, 1.0f) : 0;
    Tween::KillId(fillTweenId_);
    if (playAnim) {
        // The slide starts from the bar's present width, so one that was cut short goes on without
        // a jump.
        const float from = fill->SceneObject()->rect->sizeDelta.x / fillWidth;
        Tween::Value<float>(fill, from, amount, kFillSeconds, [this](float value) { SetFill(value); })
            .Ease(Ease::Linear)
            .Id(fillTweenId_);
    } else {
        SetFill(amount);
    }

    if (seconds != 0) {
        if (seconds <= kVeryLowSeconds) {
            if (levelStarted) Pulse(kVeryLowPulse, kVeryLowPulseSeconds);
            fill->style = fillStyles[kVeryLow];
        } else if (seconds <= kLowSeconds) {
            if (levelStarted) Pulse(kLowPulse, kLowPulseSeconds);
            fill->style = fillStyles[kLow];
        } else {
            StopPulse();
            fill->style = fillStyles[kNormal];
        }
    } else {
        StopPulse();
    }
    label->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void LevelTimerView::SetFill(float amount) {
    fill->SceneObject()->rect->sizeDelta.x = fillWidth * amount;
    fill->SetActive(amount > 0);
}

void LevelTimerView::Pulse(float by, float seconds) {
    // Renders within the same band leave the running pulse alone, or each would start it over from
    // rest.
    if (pulse_.IsActive() && pulseBy_ == by) return;
    StopPulse();
    pulseBy_ = by;
    pulse_ = Tween::Scale(label, 1 + by, seconds / 2).Ease(Ease::InOutSine).Loops(kForever, LoopType::Yoyo);
}

void LevelTimerView::StopPulse() {
    pulse_.Kill();
    pulseBy_ = 0;
    label->SceneObject()->SetLocalScale(1);
}

void LevelTimerView::ResetEffects() {
    StopPulse();
}

void LevelTimerView::PlayExtraTimeEffect() {
    Tween::PunchScale(label, Vec3(kAddedPunch), kAddedSeconds, 1);
    Call(addTimeEffect);
}

void LevelTimerView::ChangeBG(const ui::BoxStyle& background) {
    bg->style = background;
}

void LevelTimerView::OnTimerPaused(bool isPaused) {
    isPaused ? Tween::PauseId(fillTweenId_) : Tween::ResumeId(fillTweenId_);
}

}  // namespace game
