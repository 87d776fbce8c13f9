#pragma once

#include "Prelude.h"
#include "board/pathfinding/GridIndex.h"

namespace game {

/// A search on an endless grid in which only some cells are blocked.
class PathfindingGeneral {
public:
    /// A shortest path, both ends included, or an empty one. It only ends when the goal can be reached or the start
    /// is walled in.
    static std::vector<Vec2Int> FindPath(Vec2Int start, Vec2Int goal, const GridSet& obstacles);
};

}  // namespace game
