#pragma once

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"
#include "board/level/CellConfig.h"

namespace game {

/// A chain across several cells that the key of its colour opens.
/// TODO(chain): it has no rules and no model yet.
class ChainObstacle : public Obstacle {
public:
    static constexpr ObstacleKind kKind = ObstacleKind::Chain;
    ChainObstacle() : Obstacle(kKind) {}

    const ChainObstacleData& Data() const { return cellConfig->ChainObstacleData; }
};

Ref<ChainObstacle> BuildChainObstacle(const Target& parent);

}  // namespace game
