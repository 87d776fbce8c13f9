#pragma once
// What ivy looks like, wherever it grows.

#include "Prelude.h"
#include "core/pool/SimpleObjectPool.h"

namespace game::ivy {

inline constexpr Color kLeaf = Color::Hex(0x3FB53A);
/// Ivy that has not yet been offered to the player, and so is not yet cracking.
inline constexpr Color kDormantLeaf = Color::Hex(0x2E6B3A);

/// Leaves that fly off when ivy bursts out or breaks.
extern const PoolTemplate kLeafBurst;

/// One of the three rings of ivy around a figure, the lowest first.
MeshPtr RingMesh(int level);

}  // namespace game::ivy
