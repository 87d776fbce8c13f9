/*
 * Connects the pointer events of its object to two scale animations on a target, which may be
 * another object. Both start from the remembered `originalScale_`, so quick repeated presses do
 * not add up.
 */
#include "core/widgets/ButtonBounce.h"

#include "core/widgets/PointerEventTrigger.h"

namespace game {

void ButtonBounce::OnCreate() {
    const auto trigger = SceneObject()->FindOrAdd<PointerEventTrigger>();
    trigger->OnPointerDownEvent.Add(this, &ButtonBounce::Squeeze);
    trigger->OnPointerUpEvent.Add(this, &ButtonBounce::Bounce);
    // A target chosen before creation is kept.
    if (!target_) SetTargetRectTransform(this);
}

void ButtonBounce::SetTargetRectTransform(const Target& target) {
    target_ = target;
    originalScale_ = target->LocalScale();
}

void ButtonBounce::Squeeze() {
    Tween::KillAll(target_);
    // With the default strength of 0.05 the target shrinks to 95% of its original scale.
    Tween::Scale(target_, originalScale_ * (1 - supressionStrength), supressionDuration);
}

void ButtonBounce::Bounce() {
    Tween::KillAll(target_);
    // The squeeze may have been stopped partway, so the scale is restored before the punch begins.
    target_->SetLocalScale(originalScale_);
    Tween::PunchScale(target_, originalScale_ * bounceStrength, bounceDuration, bounceCount);
}

}  // namespace game
