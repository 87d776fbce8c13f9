// Doors over an area, which open once enough passengers of their colour have left; an undo counts one back.

#include "board/gameplay/ObstacleModule.h"
#include "board/level/CellConfig.h"
#include "board/level/LevelFile.h"
#include "mechanics/locked_area/LockedArea.h"

namespace game {

// The order numbers only mean something next to those of the other kinds. For configuring, 7 lies
// above the pin's 5 and the moving block's 6, while for blocking, 5 lies between their 4 and 6.
ObstacleModule LockedAreaModule() {
    return {
        .kind = LockedArea::kKind,
        .name = "LockedArea",
        .build = BuildLockedArea,
        .isOn = [](const CellConfig& cell) { return cell.IsLockedArea(); },
        .cell = ObstacleCell::Over,
        .cellOrder = 0,
        .configureOrder = 7,
        .blockOrder = 5,
        .pickOrder = 1,
        .undo = ObstacleUndo::AfterReturn,
        .fault =
            [](const CellConfig& cell, const LevelConfig&) {
                const LockedAreaData& area = cell.LockedAreaData;
                // Colour, direction and both lengths must all pass, or the cell is reported with
                // this one message. The level's own settings are left unused, so the cell is
                // judged alone and not against the size of the grid.
                return FaultUnless(IsBetween(area.Color, ColorEnum::None, ColorEnum::White) &&
                                       IsDirection(area.Direction) &&
                                       AreLengths({area.HorizontalLength, area.VerticalLength}),
                                   "impossible locked area");
            },
        .tutorial = ObstacleTutorial{"Locked Area", "Locked area", "mechanic_locked_area",
                                     "A locked area opens once enough passengers have left the board."},
        .unlockPictures = {{"Locked Area", "mechanic_locked_area"}},
        .cheat = ObstacleCheatRow{"LockedArea", 16},
    };
}

}  // namespace game
