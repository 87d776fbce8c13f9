#include "mechanics/conveyor/ConveyorObstacle.h"

namespace game {

Ref<ConveyorObstacle> BuildConveyorObstacle(const Target& parent) {
    return Object::Create("ConveyorObstacle", parent)->Add<ConveyorObstacle>();
}

}  // namespace game
