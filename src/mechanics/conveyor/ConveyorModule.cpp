// A belt that carries its passengers one cell along with every move, turning back when a move is undone.

#include "board/gameplay/ObstacleModule.h"
#include "board/level/CellConfig.h"
#include "board/level/LevelFile.h"
#include "mechanics/conveyor/ConveyorObstacle.h"

namespace game {

// Builds the descriptor that tells the board how to find, build and check a conveyor. It also asks
// for a step when a passenger is picked and for its undo to come before the passenger returns.
ObstacleModule ConveyorObstacleModule() {
    return {
        .kind = ConveyorObstacle::kKind,
        .name = "Conveyor",
        .build = BuildConveyorObstacle,
        .isOn = [](const CellConfig& cell) { return cell.IsConveyorObstacle(); },
        .cell = ObstacleCell::Open,
        .cellOrder = 4,
        .configureOrder = 8,
        .blockOrder = 7,
        .pickOrder = 3,
        .stepsOnPick = true,
        .undo = ObstacleUndo::BeforeReturn,
        .fault =
            [](const CellConfig& cell, const LevelConfig& level) {
                // Every belt cell and every exit cell must have a config in the level, which is
                // why this check needs the whole level and not just its own cell. The cells are
                // tested as stored, without the row that InitConfig adds. Empty lists pass.
                const ConveyorObstacleData& conveyor = cell.ConveyorObstacleData;
                const auto isOnGrid = [&](Vec2Int at) { return level.GetCellConfig(at.x, at.y) != nullptr; };
                return FaultUnless(
                    std::ranges::all_of(conveyor.Cells, isOnGrid) && std::ranges::all_of(conveyor.ExitCells, isOnGrid),
                    "the conveyor leaves the grid");
            },
        .tutorial = ObstacleTutorial{"Conveyor", "Conveyor", "mechanic_conveyor",
                                     "The conveyor turns one step with every move, carrying its passengers round."},
        .unlockPictures = {{"Conveyor", "mechanic_conveyor"}},
    };
}

}  // namespace game
