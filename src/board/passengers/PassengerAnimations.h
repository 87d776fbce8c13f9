#pragma once

#include "Prelude.h"

namespace game {

class PassengerVisuals;

enum class CharacterAnimationType { None, Idle, Sitting, Running, Walking, Falling };

/// Keeps a passenger's figure alive: it runs, fidgets and blinks, or breathes slowly while it is blocked.
class PassengerAnimations : public Component {
public:
    /// Running, walking and falling show only while the visuals have their animations on.
    void PlayAnimation(CharacterAnimationType type);
    /// A little jump, on top of whatever it is doing.
    void Hop() { hopTime_ = 0; }

    Ref<PassengerVisuals> visuals;

private:
    struct Posture {
        float lift = 0;
        float stretch = 0;
        float lean = 0;
        float roll = 0;
    };

    void Update() override;
    void OnDisable() override { yaw_ = 0; }
    Posture Stride();
    Posture Fidget();

    CharacterAnimationType type_ = CharacterAnimationType::Idle;
    /// Both are drawn at random, so that a crowd is out of step.
    float time_ = 0;
    float tempo_ = 1;
    float hopTime_ = std::numeric_limits<float>::max();
    /// At rest the figure faces the viewer; on the move it turns round to face its model's way.
    float yaw_ = 0;
};

}  // namespace game
