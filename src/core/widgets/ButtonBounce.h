#pragma once

#include "Prelude.h"

namespace game {

/// Squeezes its object, or another, under a press and lets it bounce back on release.
class ButtonBounce : public Component {
public:
    /// The target's scale now is the one it returns to.
    void SetTargetRectTransform(const Target& target);

    float supressionStrength = 0.05f;
    float bounceStrength = 0.125f;
    float supressionDuration = 0.1f;
    float bounceDuration = 0.4f;
    int bounceCount = 1;

protected:
    void OnCreate() override;

private:
    void Squeeze();
    void Bounce();

    Ref<Object> target_;
    Vec3 originalScale_{1};
};

}  // namespace game
