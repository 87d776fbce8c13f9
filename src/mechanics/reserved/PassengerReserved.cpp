#include "mechanics/reserved/PassengerReserved.h"

#include "art/Models.h"

namespace game {
namespace {

/// The colour of the flag on a bus that keeps seats.
constexpr Color kFlagColor = Color::Hex(0xFFC629);
constexpr Vec3 kPoleFoot{0.3f, 0.35f, 0.22f};
constexpr Vec3 kPoleTop{0.42f, 1.85f, 0.3f};

/// Carried over the shoulder, so that it matches the flag of a bus that keeps seats for it.
MeshPtr ReservedFlagMesh() {
    static const MeshPtr mesh = art::MeshBuilder()
                                    .Paint(kWhite)
                                    .Cylinder(kPoleFoot, kPoleTop, 0.035f, 5)
                                    .Sphere(kPoleTop, 0.06f, 5)
                                    .Tinted()
                                    .Place(kPoleTop + Vec3(0.27f, -0.2f, 0), {90, 0, 0})
                                    .RoundedBox(Vec3(0), {0.5f, 0.05f, 0.32f}, 0.05f, 1)
                                    .Build();
    return mesh;
}

}  // namespace

void PassengerReserved::EnterGame(Ref<Passenger> passenger) {
    PassengerKind::EnterGame(passenger);
    art::Piece(Accessories(), "Flag", ReservedFlagMesh(), {.color = kFlagColor, .gloss = 0});
}

}  // namespace game
