#pragma once
// The vehicles. Each stands on its origin and drives towards +x, with its door on the viewer's side.

#include "Prelude.h"
#include "board/buses/BusSkin.h"

namespace game {

class Bus;

/// The parts of a vehicle that the game paints, moves or seats passengers on.
struct BusModel {
    Ref<Object> root;
    /// Everything that rocks on the wheels.
    Ref<Object> body;
    std::vector<Ref<MeshRenderer>> painted;
    /// Children of the body, in boarding order.
    std::vector<Ref<Object>> seats;
    /// The leaves, which slide apart along x.
    std::vector<Ref<Object>> doors;
    float length = 0;
    /// Where on the body the flag is planted, and where the colour's symbol is shown.
    Vec3 flagFoot{0};
    Vec3 symbolPoint{0};

    void Paint(Color paint) const;
};

/// Where passengers step in, from the vehicle's origin.
inline constexpr Vec3 kBusEntry{0, 0.25f, -1.2f};

/// A vehicle without behaviour, for the map, menus and pictures. It has two, three or four seats.
BusModel BuildBusModel(const Target& parent, BusSkin skin, int seats, Color paint);
Ref<Bus> BuildBus(const Target& parent, BusSkin skin, int seats);

}  // namespace game
