#include "mechanics/moving_obstacle/MovingObstacle.h"

namespace game {

Ref<MovingObstacle> BuildMovingObstacle(const Target& parent) {
    return Object::Create("MovingObstacle", parent)->Add<MovingObstacle>();
}

}  // namespace game
