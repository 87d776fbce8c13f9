// A glass tube laid along its run: the passengers in line show through it, a gold rim marks the mouth, and the number
// over the closed end says how many are still to come out.

#include "art/KeptModels.h"
#include "art/Models.h"
#include "mechanics/glass_tunnel/GlassTunnel.h"

namespace game {
namespace {

constexpr float kCell = 1.3f;
constexpr float kRadius = 0.62f;
constexpr float kAxisY = 0.5f;
constexpr Color kGlass = Color::Hex(0x8FD4FF, 0.45f);
constexpr Color kFrame = Color::Hex(0x4A55A0);
constexpr Color kMouth = Color::Hex(0xFFD43B);

Vec3 OnAxis(float z) {
    return {0, kAxisY, z};
}

/// From the back of the anchor cell to the front of the mouth's, along -z.
MeshPtr TubeMesh(int cells) {
    static art::KeptModels<int> byLength([](int cells) {
        const float mouthZ = -(float(cells) - 0.5f) * kCell;
        return art::MeshBuilder().Cylinder(OnAxis(kCell / 2), OnAxis(mouthZ), kRadius, 12).Build();
    });
    return byLength.Get(cells);
}

MeshPtr RimsMesh(int cells) {
    static art::KeptModels<int> byLength([](int cells) {
        const float mouthZ = -(float(cells) - 0.5f) * kCell;
        art::MeshBuilder builder;
        builder.Place(OnAxis(kCell / 2), {90, 0, 0}).Paint(kFrame).Torus(Vec3(0), kRadius, 0.07f, 12, 5);
        builder.Paint(kFrame).Disc({0, 0.01f, 0}, kRadius, 12);
        // Rails along its foot, so that the run reads even where the glass is faint.
        for (const float side : {-1.f, 1.f}) {
            builder.Place().Paint(kFrame).Capsule({side * kRadius, 0.08f, kCell / 2}, {side * kRadius, 0.08f, mouthZ},
                                                  0.07f, 5);
        }
        for (int cell = 1; cell < cells; ++cell) {
            builder.Place(OnAxis((0.5f - float(cell)) * kCell), {90, 0, 0})
                .Paint(kFrame)
                .Torus(Vec3(0), kRadius, 0.03f, 12, 3);
        }
        builder.Place(OnAxis(mouthZ), {90, 0, 0}).Paint(kMouth).Torus(Vec3(0), kRadius + 0.02f, 0.1f, 12, 5);
        return builder.Build();
    });
    return byLength.Get(cells);
}

}  // namespace

Ref<GlassTunnel> BuildGlassTunnel(const Target& parent) {
    const Ref<Object> root = Object::Create("GlassTunnel", parent);
    const Ref<GlassTunnel> tunnel = root->Add<GlassTunnel>();
    tunnel->model = Object::Create("Model", root);
    const Ref<MeshRenderer> rims = art::Piece(tunnel->model, "Rims", {}, {.gloss = 0.2f});
    const Ref<MeshRenderer> tube = art::Piece(tunnel->model, "Tube", {}, {.color = kGlass, .gloss = 0.8f});
    tunnel->textCharactersLeft = art::Sign(root, "0", 0.55f, {0, 1.5f, 0});
    tunnel->fitLength = [rims, tube](int cells) {
        rims->mesh = RimsMesh(cells);
        tube->mesh = TubeMesh(cells);
    };
    return tunnel;
}

}  // namespace game
