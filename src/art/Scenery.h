#pragma once
// Props for the board's surroundings and the home map. Each stands on its origin and faces the viewer, along -z.
// Merge them into one mesh; those with a tinted part take the builder's paint there.
//
//     builder.Place({4, 0, 2}).Paint(scenery::kLeaf).Append(scenery::Tree());

#include "art/MeshBuilder.h"

namespace game::art::scenery {

inline constexpr Color kGrass = Color::Hex(0x8FD65C);
inline constexpr Color kLeaf = Color::Hex(0x58BE3E);
inline constexpr Color kDarkLeaf = Color::Hex(0x2FA457);
inline constexpr Color kBlossom = Color::Hex(0xFFB1CF);
inline constexpr Color kAsphalt = Color::Hex(0x6B7394);
inline constexpr Color kPaving = Color::Hex(0xF4DFB8);
inline constexpr Color kKerb = Color::Hex(0xFFF8EA);
inline constexpr Color kWood = Color::Hex(0xB9783F);

/// About 2.6 high and 2 wide, with a tinted crown.
const MeshPtr& Tree();
/// About 2.8 high, tinted.
const MeshPtr& Pine();
/// About 3 high, with tinted fronds.
const MeshPtr& Palm();
/// About 1.3 wide, tinted.
const MeshPtr& Bush();
/// Three blooms with tinted petals, about 0.8 across.
const MeshPtr& Flowers();
/// About 0.6 wide, tinted.
const MeshPtr& Rock();
/// 2.8 wide, 2.2 deep and 2.9 high, with a tinted roof.
const MeshPtr& House();
/// 3.2 wide, 2.2 deep and 2.4 high, with a tinted awning.
const MeshPtr& Shop();
/// 2.5 high.
const MeshPtr& Lamp();
/// 1.6 wide.
const MeshPtr& Bench();
/// A picket fence 2 long.
const MeshPtr& Fence();
/// 2.8 across.
const MeshPtr& Fountain();
/// 2 across, with tinted stripes.
const MeshPtr& Parasol();
/// A bus shelter 3.6 wide, with a tinted roof.
const MeshPtr& Shelter();
/// 2.2 high, with a tinted plate.
const MeshPtr& StopSign();

}  // namespace game::art::scenery
