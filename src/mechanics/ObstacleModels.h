#pragma once

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"

namespace game {

/// The template of each kind of obstacle.
Ref<Obstacle> BuildObstacle(ObstacleKind kind, const Target& parent);

}  // namespace game
