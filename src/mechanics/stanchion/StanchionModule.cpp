// The tape's post, which stands on its own cell, and its tape that closes the cells under it.

#include "board/gameplay/ObstacleModule.h"
#include "board/level/CellConfig.h"
#include "board/level/LevelFile.h"
#include "mechanics/stanchion/Stanchion.h"

namespace game {

ObstacleModule StanchionModule() {
    return {
        .kind = Stanchion::kKind,
        .name = "Stanchion",
        .build = BuildStanchion,
        .isOn = [](const CellConfig& cell) { return cell.IsStanchion(); },
        .cell = ObstacleCell::Closed,
        .cellOrder = 2,
        .configureOrder = 0,
        .blockOrder = 0,
        .pickOrder = 4,
        .unlockPictures = {{"Stanchion", "mechanic_stanchion"}},
        .cheat = ObstacleCheatRow{"Stanchion", 11},
    };
}

}  // namespace game
