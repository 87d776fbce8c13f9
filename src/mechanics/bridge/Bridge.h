#pragma once

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"
#include "board/level/CellConfig.h"

namespace game {

/// A crossing over a river that passengers build plank by plank.
/// TODO(bridge): it has no rules and no model yet.
class Bridge : public Obstacle {
public:
    static constexpr ObstacleKind kKind = ObstacleKind::Bridge;
    Bridge() : Obstacle(kKind) {}

    const BridgeObstacleData& Data() const { return cellConfig->BridgeObstacleData; }
};

Ref<Bridge> BuildBridge(const Target& parent);

}  // namespace game
