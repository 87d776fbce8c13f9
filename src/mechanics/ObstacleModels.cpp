/*
 * Maps each kind of obstacle to the function that builds its template under the given parent, and
 * returns the result as the common Obstacle type.
 */
#include "mechanics/ObstacleModels.h"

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

Ref<Obstacle> BuildObstacle(ObstacleKind kind, const Target& parent) {
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // kind that is not handled here.
    switch (kind) {
        case ObstacleKind::Stanchion: return BuildStanchion(parent);
        case ObstacleKind::Chain: return BuildChainObstacle(parent);
        case ObstacleKind::Bridge: return BuildBridge(parent);
        case ObstacleKind::Tunnel: return BuildTunnel(parent);
        case ObstacleKind::GlassTunnel: return BuildGlassTunnel(parent);
        case ObstacleKind::Pin: return BuildPinObstacle(parent);
        case ObstacleKind::Moving: return BuildMovingObstacle(parent);
        case ObstacleKind::LockedArea: return BuildLockedArea(parent);
        case ObstacleKind::Conveyor: return BuildConveyorObstacle(parent);
    }
    // Reached when the value matches none of the cases, such as a number cast to ObstacleKind.
    throw std::invalid_argument("Unknown kind of obstacle");
}

}  // namespace game
