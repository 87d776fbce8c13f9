#include "mechanics/reserved/PassengerReserved.h"

#include "art/KeptModels.h"
#include "art/Models.h"

namespace game {
namespace {

/// The colour of the flag on a bus that keeps seats.
constexpr Color kFlagColor = Color::Hex(0xFFC629);

/// A sash in the colour of the flag on a bus that keeps seats, worn across the front where the viewer sees it.
MeshPtr ReservedSashMesh() {
    static art::KeptModel mesh([] {
        return art::MeshBuilder()
            .Tube({{-0.27f, 0.8f, -0.06f},
                   {-0.14f, 0.7f, -0.26f},
                   {0.08f, 0.54f, -0.36f},
                   {0.28f, 0.38f, -0.32f},
                   {0.37f, 0.3f, -0.1f}},
                  0.07f, 5)
            .Place({0.08f, 0.54f, -0.42f}, {-90, 0, 0})
            .Paint(kWhite)
            .Disc(Vec3(0), 0.09f, 8)
            .Build();
    });
    return mesh.Get();
}

}  // namespace

void PassengerReserved::EnterGame(Ref<Passenger> passenger) {
    PassengerKind::EnterGame(passenger);
    art::Piece(Accessories(), "Sash", ReservedSashMesh(), {.color = kFlagColor, .gloss = 0});
}

}  // namespace game
