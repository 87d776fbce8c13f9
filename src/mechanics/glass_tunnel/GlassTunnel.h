#pragma once

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"

namespace game {

/// A clear tube in which a queue of passengers steps towards its mouth.
/// TODO(glass_tunnel): it has no rules and no model yet.
class GlassTunnel : public Obstacle {
public:
    static constexpr ObstacleKind kKind = ObstacleKind::GlassTunnel;
    GlassTunnel() : Obstacle(kKind) {}

    /// Steps the queue forward and returns the passengers that this made.
    std::vector<Ref<Passenger>> AddCharacterToSlot(float /*moveCharacterDuration*/) { return {}; }
};

Ref<GlassTunnel> BuildGlassTunnel(const Target& parent);

}  // namespace game
