#pragma once

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"

namespace game {

/// A bar that holds a row of cells until it is released.
/// TODO(pin): it has no rules and no model yet.
class PinObstacle : public Obstacle {
public:
    static constexpr ObstacleKind kKind = ObstacleKind::Pin;
    PinObstacle() : Obstacle(kKind) {}
};

Ref<PinObstacle> BuildPinObstacle(const Target& parent);

}  // namespace game
