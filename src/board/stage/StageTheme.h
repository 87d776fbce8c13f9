#pragma once
// The colours of the two environments: a town with a sunken garden, and a seaside promenade.

#include "Prelude.h"
#include "art/Scenery.h"

namespace game::stage {

struct Theme {
    /// Around the grid and beyond the road.
    Color land;
    Color paving;
    Color road;
    /// Between the tiles.
    Color floor;
    Color tile;
    Color wallSide;
    Color wallCap;
};

inline constexpr Theme kTown{
    .land = art::scenery::kGrass,
    .paving = art::scenery::kPaving,
    .road = art::scenery::kAsphalt,
    .floor = Color::Hex(0x8E98C4),
    .tile = Color::Hex(0xD3D9F0),
    .wallSide = Color::Hex(0xDD8A62),
    .wallCap = Color::Hex(0xFFF3DC),
};

inline constexpr Theme kSeaside{
    .land = Color::Hex(0xFBE3A8),
    .paving = Color::Hex(0xDFB07C),
    .road = Color::Hex(0x74809E),
    .floor = Color::Hex(0x7FA3BD),
    .tile = Color::Hex(0xCBDFEA),
    .wallSide = Color::Hex(0x3F9BD8),
    .wallCap = kWhite,
};

}  // namespace game::stage
