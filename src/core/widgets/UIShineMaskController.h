#pragma once

#include "Prelude.h"

namespace game {

/// Rays of light that sweep across its object's rectangle again and again, cut to that rectangle.
///
///     ui::Node(button).Child("Shine").Stretch(12).Add<UIShineMaskController>();
class UIShineMaskController : public Component {
public:
    void DestroyShineEffect() { SceneObject()->Destroy(); }

    Color rayColor = kWhite;
    int rayCount = 1;
    float rayWidth = 20;
    float distanceBetweenRays = 50;
    /// Degrees, anticlockwise.
    float rayRotation = 0;
    float animationTime = 2;
    float animationDelay = 1;
    Ease easing = Ease::Linear;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Tween> sweeps_;
};

}  // namespace game
