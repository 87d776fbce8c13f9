// A pin over a row of cells, pulled out when the passenger holding its head leaves.

#include "board/gameplay/ObstacleModule.h"
#include "board/level/CellConfig.h"
#include "board/level/LevelFile.h"
#include "mechanics/pin/PinObstacle.h"

namespace game {

// No undo is named, so the field keeps its default, whereas locked areas and moving blocks each
// choose one. Its pickOrder of 0 lies below the locked area's 1 and the moving block's 2.
ObstacleModule PinObstacleModule() {
    return {
        .kind = PinObstacle::kKind,
        .name = "Pin",
        .build = BuildPinObstacle,
        .isOn = [](const CellConfig& cell) { return cell.IsPinObstacle(); },
        .cell = ObstacleCell::Over,
        .cellOrder = 2,
        .configureOrder = 5,
        .blockOrder = 4,
        .pickOrder = 0,
        .fault =
            [](const CellConfig& cell, const LevelConfig&) {
                const PinObstacleData& pin = cell.PinObstacleData;
                // Direction and length are tested together and share one message. Whether the
                // pin's cells exist on the board is settled later, when it is configured and
                // gathers its slots.
                return FaultUnless(IsDirection(pin.Direction) && AreLengths({pin.Length}), "impossible pin");
            },
        .tutorial = ObstacleTutorial{"Pin", "Pin", "mechanic_pin",
                                     "A pin shuts the cells it lies over until the passenger holding it leaves."},
        .unlockPictures = {{"Pin", "mechanic_pin"}},
        .cheat = ObstacleCheatRow{"PinObstacle", 14},
    };
}

}  // namespace game
