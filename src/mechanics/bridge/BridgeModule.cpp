// A bridge over its river, laid once every plank of its wood has been brought.

#include "board/gameplay/ObstacleModule.h"
#include "board/level/CellConfig.h"
#include "board/level/LevelFile.h"
#include "mechanics/bridge/Bridge.h"

namespace game {

// Builds the descriptor that tells the board how to find, build and check a bridge: isOn picks the
// cells that hold one, build is BuildBridge, and fault judges the cell's data. The kind is read
// from Bridge::kKind, so the descriptor and the class cannot disagree about it.
ObstacleModule BridgeModule() {
    return {
        .kind = Bridge::kKind,
        .name = "Bridge",
        .build = BuildBridge,
        .isOn = [](const CellConfig& cell) { return cell.IsBridgeObstacle(); },
        .cell = ObstacleCell::Open,
        .cellOrder = 3,
        .configureOrder = 2,
        .blockOrder = 2,
        .fault =
            [](const CellConfig& cell, const LevelConfig&) {
                const BridgeObstacleData& bridge = cell.BridgeObstacleData;
                // The colour, the direction and the five lengths must all pass, and one failure is
                // enough for the fault. The cell alone decides it, so the level argument stays
                // unnamed.
                return FaultUnless(
                    IsBetween(bridge.Color, BridgeObstacleColor::None, BridgeObstacleColor::Dark) &&
                        IsBetween(bridge.Direction, BridgeRotationEnum::Up, BridgeRotationEnum::Down) &&
                        AreLengths({bridge.HorizontalLength, bridge.VerticalLength, bridge.RiverLeftLength,
                                    bridge.RiverRightLength, bridge.RiverVerticalLength}),
                    "impossible bridge");
            },
        .tutorial = ObstacleTutorial{"Bridge", "Bridge", "mechanic_bridge",
                                     "A bridge is laid when the passenger carrying its plank leaves."},
        .unlockPictures = {{"Bridge", "mechanic_bridge"}},
        .cheat = ObstacleCheatRow{"Bridge", 15},
    };
}

}  // namespace game
