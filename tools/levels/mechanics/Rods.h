#pragma once
// What pins and chains share: a straight run of empty cells that nobody crosses until it is opened.

#include "mechanics/Modules.h"

namespace levels::modules {

/// Where a run starts and which way it goes.
struct Rod {
    Vec2Int anchor;
    RotationEnum direction;
};

/// Three cells keep the passengers a multiple of three.
inline constexpr int kRodLength = 3;

/// Lays the rods, empty of passengers, each begun by `begin` on its anchor and continued by `cover` on the others,
/// when their cells are free and every other open cell still reaches the exits. `holder` says whether a rod also
/// takes the cell behind its anchor.
bool PlaceRods(Draft& draft, const std::vector<Rod>& rods, bool holder,
               const std::function<void(CellConfig&, const Rod&, size_t index)>& begin,
               const std::function<void(CellConfig&)>& cover);

/// Up to `wanted` rods, each with its mirror image, at random places.
int LayRods(Draft& draft, Random& random, int wanted, bool holder,
            const std::function<void(CellConfig&, const Rod&, size_t index)>& begin,
            const std::function<void(CellConfig&)>& cover);

}  // namespace levels::modules
