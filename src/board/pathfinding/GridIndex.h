#pragma once
// Containers keyed by a cell of the grid.

#include <unordered_set>

#include "Prelude.h"

namespace game {

struct GridIndexHash {
    size_t operator()(Vec2Int index) const { return uint64_t(uint32_t(index.x)) << 32 | uint32_t(index.y); }
};

template <class Value>
using GridMap = std::unordered_map<Vec2Int, Value, GridIndexHash>;
using GridSet = std::unordered_set<Vec2Int, GridIndexHash>;

/// The number of steps between two cells when nothing is in the way.
inline int GridDistance(Vec2Int a, Vec2Int b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

}  // namespace game
