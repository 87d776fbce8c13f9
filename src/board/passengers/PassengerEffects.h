#pragma once
// Pooled bursts of particles that play on a passenger.

#include "Prelude.h"
#include "core/pool/SimpleObjectPool.h"

namespace game::effects {

/// Sparks that stay behind a passenger whom a booster moves.
extern const PoolTemplate kPickTrail;
/// What falls away when a passenger is rid of its mechanic.
extern const PoolTemplate kRelease;
extern const PoolTemplate kChainRelease;
extern const PoolTemplate kIceRelease;

/// Plays the template's particle system under `parent`, and returns it to the pool a second later.
void PlayAndReturnParticle(const PoolTemplate& effect, const Target& parent, Color tint = kWhite);

}  // namespace game::effects
