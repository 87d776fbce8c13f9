#pragma once

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"

namespace game {

/// A block that slides across the grid as its way comes free.
/// TODO(moving_obstacle): it has no rules and no model yet.
class MovingObstacle : public Obstacle {
public:
    static constexpr ObstacleKind kKind = ObstacleKind::Moving;
    MovingObstacle() : Obstacle(kKind) {}

    /// How long its slide back takes, for the passenger whose move is being undone; 0 when it stays.
    float GetUndoExtraDuration(const Ref<Passenger>& /*passenger*/) { return 0; }
};

Ref<MovingObstacle> BuildMovingObstacle(const Target& parent);

}  // namespace game
