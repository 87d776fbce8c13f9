/*
 * Builds the rays once in Start, each with a looping tween that waits and then crosses the masked
 * rectangle. Enabling restarts those tweens and disabling pauses them.
 */
#include "core/widgets/UIShineMaskController.h"

namespace game {

void UIShineMaskController::Start() {
    const ui::Node self = SceneObject();
    self.Add<ui::Mask>();
    const float diagonal = glm::length(self->Size());
    const float sweep = 2 * diagonal;
    for (int i = 0; i < rayCount; ++i) {
        const ui::Node ray = self.Child("Ray").Size(rayWidth, diagonal).Turned(rayRotation);
        ray.Add<ui::Box>(ui::BoxStyle{.top = rayColor});

        const Vec3 right = ray->LocalRotation() * kRight;
        const float lag = float(i) * distanceBetweenRays;
        // In a 300 by 400 rectangle the sweep is 1000: the first ray goes from -1000 to 1000, the
        // second from -1050 to 950.
        ray->SetLocalPosition(-(sweep + lag) * right);
        sweeps_.push_back(Tween::Sequence(this)
                              .AppendInterval(animationDelay)
                              .Append(Tween::LocalMove(ray, std::abs(sweep - lag) * right, animationTime).Ease(easing))
                              .Loops(kForever));
    }
}

void UIShineMaskController::OnEnable() {
    for (const Tween& sweep : sweeps_) sweep.Restart();
}

void UIShineMaskController::OnDisable() {
    for (const Tween& sweep : sweeps_) sweep.Pause();
}

}  // namespace game
