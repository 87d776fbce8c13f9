/*
 * Gives the figure a fresh pose each frame. Update advances a private clock, takes a posture from
 * Stride or Fidget, which may also swap the mesh, adds any hop on top, and writes position, scale
 * and rotation to the figure. PlayAnimation redraws the clock and tempo, so calling it again
 * shifts the phase of every wave. Both it and Update use the visuals, which have to be set first.
 */
#include "board/passengers/PassengerAnimations.h"

#include "board/passengers/PassengerModel.h"
#include "board/passengers/PassengerVisuals.h"

namespace game {
namespace {

constexpr float kStridesPerSecond = 3.6f;
constexpr float kTurnSpeed = 1500;
constexpr float kHopSeconds = 0.32f;
constexpr float kHopHeight = 0.35f;
constexpr float kBlinkPeriod = 3.7f;
constexpr float kBlinkSeconds = 0.13f;

float Wave(float turns) {
    return std::sin(turns * 2 * kPi);
}

}  // namespace

void PassengerAnimations::PlayAnimation(CharacterAnimationType type) {
    if (type == CharacterAnimationType::None) return;
    type_ = type;
    time_ = Random::Looks().Value() * kBlinkPeriod;
    tempo_ = Random::Looks().Range(0.9f, 1.1f);
    visuals->ControlShadow(type != CharacterAnimationType::Sitting && type != CharacterAnimationType::Falling);
}

void PassengerAnimations::Update() {
    const float delta = Time::Delta();
    time_ += delta * tempo_;

    const bool isAtRest = type_ == CharacterAnimationType::Idle || type_ == CharacterAnimationType::Sitting;
    const bool isMoving = visuals->IsAnimated() && !isAtRest;
    Posture posture = isMoving ? Stride() : Fidget();
    // At 1500 degrees a second a half turn takes 0.12 s; the clamp stops it at 0 or 180.
    yaw_ = std::clamp(yaw_ + (isMoving ? kTurnSpeed : -kTurnSpeed) * delta, 0.f, 180.f);

    if (hopTime_ < kHopSeconds) {
        const float progress = hopTime_ / kHopSeconds;
        // Half a wave lifts the figure once, by 0.35 at 0.16 s, while the full wave below
        // stretches it going up and squashes it coming down.
        posture.lift += kHopHeight * Wave(progress / 2);
        posture.stretch += 0.14f * Wave(progress);
        hopTime_ += delta;
    }

    Object& figure = *visuals->figure->SceneObject();
    // Thins the figure as it grows, so its bulk looks constant: a stretch of 0.1 gives height 1.1
    // and girth 0.95.
    const float girth = 1 - posture.stretch / 2;
    figure.SetLocalPosition({0, posture.lift, 0});
    figure.SetLocalScale({girth, 1 + posture.stretch, girth});
    figure.SetLocalEuler({posture.lean, yaw_, posture.roll});
}

PassengerAnimations::Posture PassengerAnimations::Stride() {
    const float strides = time_ * kStridesPerSecond;
    const float bounce = std::abs(Wave(strides));
    visuals->figure->mesh = figure::Striding(int(strides * figure::kStrideFrames));
    return {.lift = 0.2f * bounce, .stretch = 0.12f * bounce - 0.05f, .lean = -14, .roll = 7 * Wave(strides)};
}

PassengerAnimations::Posture PassengerAnimations::Fidget() {
    const bool isAnimated = visuals->IsAnimated();
    if (!isAnimated && !visuals->IsAvailable()) return {.stretch = 0.015f * Wave(time_ * 0.3f)};

    const MeshPtr& mesh = isAnimated ? figure::Standing() : visuals->StaticMesh();
    // The blinking mesh is the standing pose with shut eyes, so in any other pose a blink would
    // make the figure jump.
    const bool blinks = mesh == figure::Standing() && std::fmod(time_, kBlinkPeriod) < kBlinkSeconds;
    visuals->figure->mesh = blinks ? figure::Blinking() : mesh;
    return {.stretch = 0.035f * Wave(time_ * 1.3f), .roll = 3.5f * Wave(time_ * 0.65f)};
}

}  // namespace game
