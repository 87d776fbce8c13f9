#pragma once

#include "Prelude.h"

namespace game {

/// The bus on the home road, which stands to the right at odd levels and to the left at even ones.
class LaunchpadBusController : public Component {
public:
    static constexpr const char* kRightTurn = "RightTurn";
    static constexpr const char* kLeftTurn = "LeftTurn";
    static constexpr const char* kIdle = "Idle";
    /// From one side to the other, along the forward axis of the model's parent.
    static constexpr float kSideToSide = 3.45f;

    void TurnRight() { animator->SetTrigger(kRightTurn); }
    void TurnLeft() { animator->SetTrigger(kLeftTurn); }
    void IdleAnimation() { animator->SetTrigger(kIdle); }
    void ToLeftPosition() { animator->SceneObject()->SetLocalPosition(kForward * kSideToSide); }
    void ToRightPosition() { animator->SceneObject()->SetLocalPosition(Vec3(0)); }

    /// On the model.
    Ref<Animator> animator;
};

}  // namespace game
