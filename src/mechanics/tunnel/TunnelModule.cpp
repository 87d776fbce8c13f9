// A hut on its own cell whose queue comes out, one by one, onto the cell that its roof points at.

#include "board/gameplay/ObstacleModule.h"
#include "board/level/CellConfig.h"
#include "board/level/LevelFile.h"
#include "mechanics/tunnel/Tunnel.h"

namespace game {

ObstacleModule TunnelModule() {
    return {
        .kind = Tunnel::kKind,
        .name = "Tunnel",
        .build = BuildTunnel,
        .isOn = [](const CellConfig& cell) { return cell.IsTunnel(); },
        .cell = ObstacleCell::Closed,
        .cellOrder = 0,
        .configureOrder = 3,
        .tutorial = ObstacleTutorial{"Tunnels", "Tunnel", "mechanic_tunnel",
                                     "A tunnel lets its passengers out one by one whenever the cell in front is free."},
        .unlockPictures = {{"Tunnels", "mechanic_tunnel"}},
        .cheat = ObstacleCheatRow{"Tunnel", 3},
    };
}

}  // namespace game
