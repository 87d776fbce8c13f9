#pragma once

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"

namespace game {

/// A post whose tapes, held by passengers, block the cells between them.
/// TODO(stanchion): it has no rules and no model yet.
class Stanchion : public Obstacle {
public:
    static constexpr ObstacleKind kKind = ObstacleKind::Stanchion;
    Stanchion() : Obstacle(kKind) {}
};

Ref<Stanchion> BuildStanchion(const Target& parent);

}  // namespace game
