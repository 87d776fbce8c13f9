#pragma once

#include "Prelude.h"

namespace game {

/// Turns an axle by as far as it has travelled along the road.
class RollingWheels : public Component {
public:
    explicit RollingWheels(float radius) : radius_(radius) {}

private:
    void LateUpdate() override { SceneObject()->SetLocalEuler({0, 0, -glm::degrees(Position().x / radius_)}); }

    float radius_;
};

}  // namespace game
