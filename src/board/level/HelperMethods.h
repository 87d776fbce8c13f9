#pragma once

#include "Prelude.h"
#include "board/level/LevelEnums.h"

namespace game {

/// Tests on the four straight grid directions.
class HelperMethods {
public:
    /// `None` unless the cells share a side.
    static RotationEnum GetNeighborCellDirection(Vec2Int cell, Vec2Int neighbor) {
        for (RotationEnum direction : {RotationEnum::Up, RotationEnum::Right, RotationEnum::Down, RotationEnum::Left}) {
            if (cell + GridStep(direction) == neighbor) return direction;
        }
        return RotationEnum::None;
    }
    static bool IsPerpendicular(RotationEnum a, RotationEnum b) { return QuarterTurns(a, b) % 2 == 1; }
    static bool IsReverse(RotationEnum a, RotationEnum b) { return QuarterTurns(a, b) == 2; }

private:
    /// Zero when either is not straight.
    static int QuarterTurns(RotationEnum a, RotationEnum b) {
        const bool straight = std::min(a, b) >= RotationEnum::Up && std::max(a, b) <= RotationEnum::Left;
        return straight ? std::abs(int(a) - int(b)) : 0;
    }
};

}  // namespace game
