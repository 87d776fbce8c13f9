#pragma once
// Small levels that each show one obstacle's rule, and one that holds them all.

#include "play/TestLevel.h"

namespace game::levels {

/// A red door over the green row, which opens once three reds have left.
inline TestLevel LockedArea() {
    TestLevel level({"RRR", "GGG"}, "R G");
    level.CellAt(0, 1).LockedAreaData = {
        .Color = ColorEnum::Red, .Count = 3, .Direction = RotationEnum::Up, .HorizontalLength = 3, .VerticalLength = 1};
    return level;
}

/// A block at the back of the right column that slides towards the exits after every move.
inline TestLevel MovingObstacle() {
    TestLevel level({"RR", "..", "..", ".."}, "R");
    level.CellAt(1, 3).isMovingObstacle = true;
    level.CellAt(1, 3).MovingObstacleData.Direction = RotationEnum::Up;
    return level;
}

/// A ring of four cells whose exit is at the front left, and a column of cyans to tap beside it.
inline TestLevel Conveyor() {
    TestLevel level({"RGC", "BYC", "..C"}, "C R B Y G");
    level.CellAt(0, 0).ConveyorObstacleData = {.Cells = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, .ExitCells = {{0, 0}}};
    return level;
}

/// A pin over the front row, held by the blue at its left end; those behind it are boxed in until it goes.
inline TestLevel Pin() {
    TestLevel level({"B...", "#RRB"}, "B2 R2");
    level.CellAt(1, 0).PinObstacleData = {.Direction = RotationEnum::Right, .Length = 3};
    return level;
}

/// A tunnel behind the front left cell, facing the exits, with two reds and then a green inside.
inline TestLevel Tunnel() {
    TestLevel level({".G", ".G"}, "R2 G");
    level.Queue(0, 1, "RRG").isTunnel = true;
    return level;
}

/// A tube over the left column, its mouth at the front, with six queued.
inline TestLevel GlassTunnel() {
    TestLevel level({"..", "..", ".."}, "R2 G2 B2");
    CellConfig& anchor = level.Queue(0, 2, "RRGGBB");
    anchor.isGlassTunnel = true;
    anchor.glassTunnelLength = 2;
    return level;
}

/// All six on one board.
inline TestLevel AllSix() {
    TestLevel level({"B...YGG", ".RRY.GG", "..CC...", ".YCC.KK", "O..PPP.", "...GGG."}, "B R Y C K O P G R Y C K O G");
    // A tube at the left, its mouth on the second row.
    CellConfig& tube = level.Queue(0, 2, "YBC");
    tube.isGlassTunnel = true;
    tube.glassTunnelLength = 1;
    // The blue at the front holds a pin over the front row.
    level.CellAt(1, 0).PinObstacleData = {.Direction = RotationEnum::Right, .Length = 3};
    // A conveyor of four with its exit at its front right.
    level.CellAt(2, 2).ConveyorObstacleData = {.Cells = {{2, 2}, {3, 2}, {3, 3}, {2, 3}}, .ExitCells = {{3, 2}}};
    // A yellow door over the greens at the front right.
    level.CellAt(5, 1).LockedAreaData = {.Color = ColorEnum::Yellow,
                                         .Count = 3,
                                         .Direction = RotationEnum::Up,
                                         .HorizontalLength = 2,
                                         .VerticalLength = 2};
    // A tunnel at the back left, facing the exits.
    level.Queue(0, 4, "OGO").isTunnel = true;
    // A block at the back right that slides towards the exits.
    level.CellAt(6, 5).isMovingObstacle = true;
    return level;
}

}  // namespace game::levels
