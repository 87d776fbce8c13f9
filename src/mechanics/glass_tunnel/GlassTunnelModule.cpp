// A clear tube whose cell's passengers are its line, stepping up to its mouth.

#include "board/gameplay/ObstacleModule.h"
#include "board/level/CellConfig.h"
#include "board/level/LevelFile.h"
#include "mechanics/glass_tunnel/GlassTunnel.h"

namespace game {

// The descriptor is built anew on each call and takes nothing from any level, as neither lambda
// captures anything. C++ wants designated fields in the order in which ObstacleModule declares
// them, so a new one goes in at its declared place.
ObstacleModule GlassTunnelModule() {
    return {
        .kind = GlassTunnel::kKind,
        .name = "GlassTunnel",
        .build = BuildGlassTunnel,
        .isOn = [](const CellConfig& cell) { return cell.IsGlassTunnel(); },
        .cell = ObstacleCell::Queue,
        .cellOrder = 1,
        .configureOrder = 4,
        .blockOrder = 3,
        .fault =
            [](const CellConfig& cell, const LevelConfig&) {
                // The verdict rests on the length in this cell's record alone; the level config is
                // not consulted.
                return FaultUnless(AreLengths({cell.glassTunnelLength}), "impossible glass tunnel");
            },
        .tutorial = ObstacleTutorial{"Glass Tunnel", "Glass tunnel", "mechanic_glass_tunnel",
                                     "Passengers in a glass tunnel step out in the order you see them."},
        .unlockPictures = {{"Glass Tunnel", "mechanic_glass_tunnel"}},
        .cheat = ObstacleCheatRow{"GlassTunnel", 13},
    };
}

}  // namespace game
