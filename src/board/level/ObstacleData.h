#pragma once
// What a level file says about each obstacle. A record that the file leaves out is all zeros, which means "not there".

#include "Prelude.h"
#include "board/level/LevelEnums.h"

namespace game {

struct ChainObstacleData {
    ChainObstacleColor Color = ChainObstacleColor::None;
    RotationEnum Direction = RotationEnum::Up;
    int Length = 0;
};

struct KeyData {
    ChainObstacleColor Color = ChainObstacleColor::None;
};

struct BridgeObstacleData {
    BridgeObstacleColor Color = BridgeObstacleColor::None;
    BridgeRotationEnum Direction = BridgeRotationEnum::Up;
    int HorizontalLength = 0;
    int VerticalLength = 0;
    int RiverLeftLength = 0;
    int RiverRightLength = 0;
    int RiverVerticalLength = 0;
};

struct BridgeWoodData {
    BridgeObstacleColor Color = BridgeObstacleColor::None;
};

struct LockedAreaData {
    ColorEnum Color = ColorEnum::Green;
    int Count = 0;
    RotationEnum Direction = RotationEnum::Up;
    int HorizontalLength = 0;
    int VerticalLength = 0;
};

struct MovingObstacleData {
    RotationEnum Direction = RotationEnum::Up;
};

struct ConveyorObstacleData {
    std::vector<Vec2Int> Cells;
    std::vector<Vec2Int> ExitCells;
};

struct PinObstacleData {
    RotationEnum Direction = RotationEnum::Up;
    int Length = 0;
};

struct StanchionData {
    RotationEnum stanchionDirection = RotationEnum::Up;
    int stanchionLength = 0;
    bool leftHand = false;
};

}  // namespace game
