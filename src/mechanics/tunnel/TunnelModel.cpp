// A stone hut with an arched doorway: the doorway shows where the queue comes out, and the number on the roof how
// many are still inside.

#include "art/KeptModels.h"
#include "art/Models.h"
#include "mechanics/tunnel/Tunnel.h"

namespace game {
namespace {

constexpr Color kStone = Color::Hex(0x7A86C8);
constexpr Color kRoof = Color::Hex(0x4A55A0);
constexpr Color kDoorway = Color::Hex(0x1A1F4A);
constexpr Color kArrow = Color::Hex(0xFFD43B);
constexpr Material kMatte{.gloss = 0.1f};

/// The doorway looks towards -z; the model is turned to the tunnel's heading.
MeshPtr HutMesh() {
    static art::KeptModel mesh([] {
        art::MeshBuilder builder;
        builder.Paint(kStone).RoundedBox({0, 0.45f, 0.05f}, {1.15f, 0.9f, 1.1f}, 0.16f, 1);
        builder.Paint(kRoof).RoundedBox({0, 0.98f, 0.05f}, {1.25f, 0.22f, 1.2f}, 0.1f, 1);
        // The doorway: a dark arch let into the front.
        builder.Paint(kDoorway).Box({0, 0.3f, -0.5f}, {0.66f, 0.6f, 0.04f});
        builder.Paint(kDoorway).Place({0, 0.6f, -0.5f}, {90, 0, 0}).Cylinder({0, -0.02f, 0}, {0, 0.02f, 0}, 0.33f, 10);
        // A chevron on the roof that points out of the doorway.
        builder.Place().Paint(kArrow).Prism(
            {{0, -0.5f}, {0.3f, -0.15f}, {0.16f, -0.15f}, {0, -0.33f}, {-0.16f, -0.15f}, {-0.3f, -0.15f}}, 1.09f,
            1.12f);
        return builder.Build();
    });
    return mesh.Get();
}

}  // namespace

Ref<Tunnel> BuildTunnel(const Target& parent) {
    const Ref<Object> root = Object::Create("Tunnel", parent);
    const Ref<Tunnel> tunnel = root->Add<Tunnel>();
    tunnel->model = Object::Create("Model", root);
    art::Piece(tunnel->model, "Hut", HutMesh(), kMatte);
    art::BlobShadow(root, {1.5f, 1.5f});
    tunnel->textCharactersLeft = art::Sign(root, "0", 0.55f, {0, 1.45f, 0.05f});
    const Ref<ParticleSystem> puff = art::Particles(tunnel->model, "Puff", art::Speck::Puff,
                                                    {.burst = 8,
                                                     .lifetime = {0.3f, 0.5f},
                                                     .speed = {1, 2},
                                                     .size = {0.2f, 0.35f},
                                                     .direction = {0, 0.3f, -1},
                                                     .drag = 3},
                                                    {0, 0.3f, -0.6f});
    tunnel->feelRelease = [root, puff] {
        Tween::PunchScale(root, {0.12f, -0.1f, 0.12f}, 0.3f, 2);
        puff->Play();
    };
    return tunnel;
}

}  // namespace game
