#pragma once
// Board outlines that look drawn: mirrored left to right, with cut corners, funnels, pillars, rooms and corridors.

#include "Prelude.h"

namespace levels {

using namespace game;

/// Open cells, [y][x], row 0 next to the exits.
using Mask = std::vector<std::vector<bool>>;

struct Outline {
    Mask open;
    std::string style;
    int OpenCount() const;
};

/// An outline of exactly that size whose open cells all reach the exits and number a multiple of three; none when
/// the size allows no such outline after many tries.
std::optional<Outline> MakeOutline(int width, int height, Random& random);

/// Whether every open cell has a way to the first row through open cells.
bool ReachesExits(const Mask& open);

}  // namespace levels
