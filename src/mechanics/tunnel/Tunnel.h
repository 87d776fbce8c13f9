#pragma once

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"

namespace game {

/// Lets a queue of passengers out, one at a time, onto the cell in front of it.
/// TODO(tunnel): it has no rules and no model yet.
class Tunnel : public Obstacle {
public:
    static constexpr ObstacleKind kKind = ObstacleKind::Tunnel;
    Tunnel() : Obstacle(kKind) {}

    /// The passenger let out, if the front slot was free.
    Ref<Passenger> AddCharacterToSlot(float /*moveCharacterDuration*/) { return {}; }
};

Ref<Tunnel> BuildTunnel(const Target& parent);

}  // namespace game
