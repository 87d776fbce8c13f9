#pragma once

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"

namespace game {

/// A cover over part of the grid that opens once enough passengers of its colour have left.
/// TODO(locked_area): it has no rules and no model yet.
class LockedArea : public Obstacle {
public:
    static constexpr ObstacleKind kKind = ObstacleKind::LockedArea;
    LockedArea() : Obstacle(kKind) {}

    void ReturnObjectsToOriginalParents() {}
};

Ref<LockedArea> BuildLockedArea(const Target& parent);

}  // namespace game
