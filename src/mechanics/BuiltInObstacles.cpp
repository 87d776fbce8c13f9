// The game's own obstacles. A kind of `ObstacleKind` that has no entry here fails the build.

#include "board/gameplay/ObstacleModule.h"
#include "mechanics/bridge/Bridge.h"
#include "mechanics/chain/ChainObstacle.h"
#include "mechanics/conveyor/ConveyorObstacle.h"
#include "mechanics/glass_tunnel/GlassTunnel.h"
#include "mechanics/locked_area/LockedArea.h"
#include "mechanics/moving_obstacle/MovingObstacle.h"
#include "mechanics/pin/PinObstacle.h"
#include "mechanics/stanchion/Stanchion.h"
#include "mechanics/tunnel/Tunnel.h"

namespace game {

// Calls each module function in the order of the table and returns the descriptors by value, so
// every call builds a new list.
std::vector<ObstacleModule> BuiltInObstacles() {
    constexpr auto kModules = std::to_array<ObstacleModule (*)()>({
        StanchionModule,
        ChainObstacleModule,
        BridgeModule,
        TunnelModule,
        GlassTunnelModule,
        PinObstacleModule,
        MovingObstacleModule,
        LockedAreaModule,
        ConveyorObstacleModule,
    });
    // Works at build time because the table is constexpr. It compares the number of entries and
    // not their kinds, so a new kind needs both its enumerator and its own line above.
    static_assert(kModules.size() == kObstacleKindCount, "each kind of obstacle has its module here");
    std::vector<ObstacleModule> modules;
    for (const auto module : kModules) modules.push_back(module());
    return modules;
}

}  // namespace game
