// A brass pin lying over its cells, its round head on the holder's side, so that a player sees who keeps it in.

#include "art/KeptModels.h"
#include "art/Models.h"
#include "mechanics/pin/PinObstacle.h"

namespace game {
namespace {

constexpr float kCell = 1.3f;
constexpr Color kBrass = Color::Hex(0xF2B531);
constexpr Color kHead = Color::Hex(0xE8343F);
constexpr Color kTip = Color::Hex(0xC98A12);

/// The head sits at the edge towards the holder (+z); the rod runs over `cells` cells along -z.
MeshPtr PinMesh(int cells) {
    static art::KeptModels<int> byLength([](int cells) {
        const float far = -(float(cells) - 0.5f) * kCell;
        art::MeshBuilder builder;
        builder.Paint(kHead).Sphere({0, 0, kCell * 0.5f - 0.05f}, 0.3f, 8);
        builder.Paint(kBrass).Cylinder({0, 0, kCell * 0.5f - 0.2f}, {0, 0, far + 0.35f}, 0.13f, 8);
        for (int cell = 0; cell < cells; ++cell) {
            builder.Paint(kTip).Torus({0, 0, -float(cell) * kCell}, 0.15f, 0.05f, 8, 4);
        }
        builder.Paint(kTip).Cone({0, 0, far + 0.35f}, {0, 0, far + 0.05f}, 0.13f, 0.01f, 8);
        return builder.Build();
    });
    return byLength.Get(cells);
}

}  // namespace

Ref<PinObstacle> BuildPinObstacle(const Target& parent) {
    const Ref<Object> root = Object::Create("PinObstacle", parent);
    const Ref<PinObstacle> pin = root->Add<PinObstacle>();
    pin->model = Object::Create("Model", root);
    const Ref<MeshRenderer> rod = art::Piece(pin->model, "Rod", {}, {.gloss = 0.6f});
    pin->fitLength = [rod](int cells) { rod->mesh = PinMesh(cells); };
    return pin;
}

}  // namespace game
