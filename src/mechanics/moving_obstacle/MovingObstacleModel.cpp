// A sled-mounted crate with arrows on its lid: it shows the way that it will slide after every move.

#include "art/KeptModels.h"
#include "art/Models.h"
#include "mechanics/moving_obstacle/MovingObstacle.h"

namespace game {
namespace {

constexpr Color kCrate = Color::Hex(0xFF9416);
constexpr Color kBand = Color::Hex(0xA85406);
constexpr Color kRunner = Color::Hex(0x565D7E);
constexpr Color kArrow = kWhite;
constexpr float kBumpSeconds = 0.15f;

/// Looks towards +z, the way it slides.
MeshPtr CrateMesh() {
    // The colours are painted into one mesh, so the whole crate is drawn as a single piece.
    static art::KeptModel mesh([] {
        art::MeshBuilder builder;
        for (const float x : {-0.38f, 0.38f})
            builder.Paint(kRunner).Capsule({x, 0.06f, -0.45f}, {x, 0.06f, 0.42f}, 0.06f, 6);
        // The body spans heights 0.1 to 0.9. The runners reach up to 0.12, so they sink slightly
        // into it and leave no gap.
        builder.Paint(kCrate).RoundedBox({0, 0.5f, 0}, {1.05f, 0.8f, 1.05f}, 0.14f, 1);
        // Wider than the body by 0.03, so the band stands out 0.015 on each face instead of lying
        // inside it.
        builder.Paint(kBand).Box({0, 0.5f, 0}, {1.08f, 0.16f, 1.08f});
        // Two chevrons on the lid, pointing ahead.
        for (const float z : {-0.22f, 0.14f}) {
            // Starts at 0.9, the height of the lid, and rises 0.03 above it. The tip lies 0.3
            // ahead of the outer ends, towards +z.
            builder.Paint(kArrow).Prism({{0, z + 0.3f}, {0.34f, z}, {0.2f, z}, {0, z + 0.16f}, {-0.2f, z}, {-0.34f, z}},
                                        0.9f, 0.93f);
        }
        return builder.Build();
    });
    return mesh.Get();
}

}  // namespace

Ref<MovingObstacle> BuildMovingObstacle(const Target& parent) {
    const Ref<Object> root = Object::Create("MovingObstacle", parent);
    const Ref<MovingObstacle> block = root->Add<MovingObstacle>();
    block->modelParent = Object::Create("Model", root);
    // The crate and its shadow go under the model's parent, which each step draws back and glides
    // forward. The dust hangs on the root instead, so the glide does not carry it along.
    art::Piece(block->modelParent, "Crate", CrateMesh(), {.gloss = 0.15f});
    art::BlobShadow(block->modelParent, {1.4f, 1.4f});
    const Ref<Object> model = block->modelParent;
    // Dust that stays behind on each cell it crosses.
    const Ref<ParticleSystem> dust = art::Particles(root, "Dust", art::Speck::Puff,
                                                    {.burst = 6,
                                                     .lifetime = {0.3f, 0.5f},
                                                     .speed = {0.8f, 1.6f},
                                                     .size = {0.2f, 0.35f},
                                                     .spread = 80,
                                                     .area = {0.45f, 0, 0.1f},
                                                     .drag = 3,
                                                     .colors = {kWhite, Color::Hex(0xEAD9B4)},
                                                     .trails = true},
                                                    {0, 0.05f, -0.5f});
    block->feelStep = [model, dust] {
        // Only the scale is punched, so it does not disturb the glide, which moves the same
        // object's position.
        Tween::PunchScale(model, {0.06f, -0.08f, 0.1f}, kBumpSeconds, 1);
        dust->Play();
    };
    return block;
}

}  // namespace game
