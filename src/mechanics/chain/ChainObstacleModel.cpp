#include "mechanics/chain/ChainObstacle.h"

namespace game {

Ref<ChainObstacle> BuildChainObstacle(const Target& parent) {
    return Object::Create("ChainObstacle", parent)->Add<ChainObstacle>();
}

}  // namespace game
