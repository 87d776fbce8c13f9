/*
 * Plain records for the obstacles of a level, without logic of their own. Their enum fields
 * default to the enumerator numbered 0, which for a direction is Up, as RotationEnum's None is -1.
 * A direction alone therefore cannot show that an obstacle is absent.
 */
#pragma once
// What a level file says about each obstacle. A record that the file leaves out is all zeros, which means "not there".

#include "Prelude.h"
#include "board/level/LevelEnums.h"
#include "platform/json/Records.h"

namespace game {

struct ChainObstacleData {
    ChainObstacleColor Color = ChainObstacleColor::None;
    RotationEnum Direction = RotationEnum::Up;
    int Length = 0;
    JSON_FIELDS(Color, Direction, Length)
};

// Shares its colours with ChainObstacleData; None means that the passenger carries no key.
struct KeyData {
    ChainObstacleColor Color = ChainObstacleColor::None;
    JSON_FIELDS(Color)
};

struct BridgeObstacleData {
    BridgeObstacleColor Color = BridgeObstacleColor::None;
    // Numbered differently from RotationEnum: a stored 2 is Left here and Down there, so the two
    // cannot be cast into each other.
    BridgeRotationEnum Direction = BridgeRotationEnum::Up;
    int HorizontalLength = 0;
    int VerticalLength = 0;
    int RiverLeftLength = 0;
    int RiverRightLength = 0;
    int RiverVerticalLength = 0;
    JSON_FIELDS(Color, Direction, HorizontalLength, VerticalLength, RiverLeftLength, RiverRightLength,
                RiverVerticalLength)
};

struct BridgeWoodData {
    BridgeObstacleColor Color = BridgeObstacleColor::None;
    JSON_FIELDS(Color)
};

struct LockedAreaData {
    // Green is 0, the default of a left-out record, so this colour says nothing about whether the
    // area exists.
    ColorEnum Color = ColorEnum::Green;
    int Count = 0;
    RotationEnum Direction = RotationEnum::Up;
    int HorizontalLength = 0;
    int VerticalLength = 0;
    JSON_FIELDS(Color, Count, Direction, HorizontalLength, VerticalLength)
};

struct MovingObstacleData {
    RotationEnum Direction = RotationEnum::Up;
    JSON_FIELDS(Direction)
};

struct ConveyorObstacleData {
    std::vector<Vec2Int> Cells;
    std::vector<Vec2Int> ExitCells;
    JSON_FIELDS(Cells, ExitCells)
};

struct PinObstacleData {
    RotationEnum Direction = RotationEnum::Up;
    int Length = 0;
    JSON_FIELDS(Direction, Length)
};

struct StanchionData {
    RotationEnum stanchionDirection = RotationEnum::Up;
    int stanchionLength = 0;
    bool leftHand = false;
    JSON_FIELDS(stanchionDirection, stanchionLength, leftHand)
};

}  // namespace game
