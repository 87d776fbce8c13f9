// A crate that slides its way after every move, stepping back when a move is undone.

#include "board/gameplay/ObstacleModule.h"
#include "board/level/CellConfig.h"
#include "board/level/LevelFile.h"
#include "mechanics/moving_obstacle/MovingObstacle.h"

namespace game {

// With blockOrder 6 the block comes above pins at 4 and locked areas at 5, and its cellOrder of 3
// is likewise the highest of the three. No cheat row is given, so that field keeps its default.
ObstacleModule MovingObstacleModule() {
    return {
        .kind = MovingObstacle::kKind,
        .name = "MovingObstacle",
        .build = BuildMovingObstacle,
        .isOn = [](const CellConfig& cell) { return cell.isMovingObstacle; },
        .cell = ObstacleCell::Over,
        .cellOrder = 3,
        .configureOrder = 6,
        .blockOrder = 6,
        .pickOrder = 2,
        .stepsOnPick = true,
        .undo = ObstacleUndo::OnReturn,
        .fault =
            [](const CellConfig& cell, const LevelConfig&) {
                // The block covers a single cell, so unlike a pin or a locked area it has no
                // length to check, only a heading.
                return FaultUnless(IsDirection(cell.MovingObstacleData.Direction), "impossible moving obstacle");
            },
        .tutorial = ObstacleTutorial{"Slinky", "Moving block", "mechanic_moving_obstacle",
                                     "After every move a moving block slides ahead as far as the way is free."},
        .unlockPictures = {{"Slinky", "mechanic_moving_obstacle"}, {"Moving Obstacle", "mechanic_moving_obstacle"}},
    };
}

}  // namespace game
