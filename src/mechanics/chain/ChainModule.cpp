// A chain over a row of cells, opened by the passenger carrying its key.

#include "board/gameplay/ObstacleModule.h"
#include "board/level/CellConfig.h"
#include "board/level/LevelFile.h"
#include "mechanics/chain/ChainObstacle.h"

namespace game {

// Builds the descriptor that tells the board how to find, build and check a chain. Unlike a
// bridge, which leaves its cell Open, a chain is declared as lying Over its cell.
ObstacleModule ChainObstacleModule() {
    return {
        .kind = ChainObstacle::kKind,
        .name = "Chain",
        .build = BuildChainObstacle,
        .isOn = [](const CellConfig& cell) { return cell.IsChainObstacle(); },
        .cell = ObstacleCell::Over,
        .cellOrder = 1,
        .configureOrder = 1,
        .blockOrder = 1,
        .fault =
            [](const CellConfig& cell, const LevelConfig&) {
                // A chain stores one length and one direction, from which InitConfig works out the
                // cells it covers. Both are checked here together with the colour, and one bad
                // value gives the fault.
                const ChainObstacleData& chain = cell.ChainObstacleData;
                return FaultUnless(IsBetween(chain.Color, ChainObstacleColor::None, ChainObstacleColor::Blue) &&
                                       IsDirection(chain.Direction) && AreLengths({chain.Length}),
                                   "impossible chain");
            },
        .tutorial = ObstacleTutorial{"Chain", "Chain", "mechanic_chain",
                                     "A chain opens when the passenger with its key leaves the board."},
        .unlockPictures = {{"Chain", "mechanic_chain"}},
        .cheat = ObstacleCheatRow{"ChainObstacle", 12},
    };
}

}  // namespace game
