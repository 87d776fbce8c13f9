#include "mechanics/pin/PinObstacle.h"

namespace game {

Ref<PinObstacle> BuildPinObstacle(const Target& parent) {
    return Object::Create("PinObstacle", parent)->Add<PinObstacle>();
}

}  // namespace game
