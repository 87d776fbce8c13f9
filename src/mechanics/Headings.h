#pragma once
// How the obstacles' models are turned to a heading of the grid. Models that face the exit row when unturned and
// models that face away from it use the two tables.

#include "Prelude.h"
#include "board/level/LevelEnums.h"

namespace game {

/// For a model whose mouth or point looks away from the exits: tunnels, glass tunnels and pins.
constexpr float YawFacingAway(RotationEnum heading) {
    switch (heading) {
        case RotationEnum::Up: return 180;
        case RotationEnum::Right: return 270;
        case RotationEnum::Left: return 90;
        default: return 0;
    }
}

/// For a model that looks towards the exits, as a sliding block does.
constexpr float YawFacingExits(RotationEnum heading) {
    switch (heading) {
        case RotationEnum::Right: return 90;
        case RotationEnum::Down: return 180;
        case RotationEnum::Left: return -90;
        default: return 0;
    }
}

/// The other way along the same line; `Left` for anything that is not straight.
constexpr RotationEnum Reverse(RotationEnum heading) {
    switch (heading) {
        case RotationEnum::Up: return RotationEnum::Down;
        case RotationEnum::Down: return RotationEnum::Up;
        case RotationEnum::Left: return RotationEnum::Right;
        default: return RotationEnum::Left;
    }
}

}  // namespace game
