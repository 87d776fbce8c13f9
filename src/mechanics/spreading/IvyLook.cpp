/*
 * Builds the shared ivy visuals: a pooled burst of leaf shards and a ring mesh kept for each
 * level. The burst template names no colour, so the code that plays it passes one in.
 */
#include "mechanics/spreading/IvyLook.h"

#include "art/KeptModels.h"
#include "art/Models.h"

namespace game::ivy {

const PoolTemplate kLeafBurst{"LeafBurst", [](Ref<Object> parent) {
                                  return art::Particles(parent, "LeafBurst", art::Speck::Shard,
                                                        {.burst = 14,
                                                         .speed = {2.5f, 5},
                                                         .size = {0.2f, 0.35f},
                                                         .spread = 120,
                                                         .gravity = {0, -9, 0},
                                                         .spin = 400});
                              }};

MeshPtr RingMesh(int level) {
    static art::KeptModels<int> meshes([](int i) {
        // The figure narrows towards its feet and its neck.
        constexpr std::array kHeights{0.3f, 0.62f, 0.92f};
        constexpr std::array kRadii{0.4f, 0.5f, 0.44f};
        constexpr int kLeaves = 6;
        const size_t ring = size_t(i);
        art::MeshBuilder builder;
        // The checked at() throws for a level outside 0 to 2, before the unchecked indexing below
        // can run.
        builder.Tinted(Color::Hex(0x6E8F4A)).Torus({0, kHeights.at(ring), 0}, kRadii.at(ring), 0.05f, 10, 3).Tinted();
        for (int leaf = 0; leaf < kLeaves; ++leaf) {
            // Leaves stand 60 degrees apart and each level adds half a step: leaf 0 is at 0
            // degrees on level 0, 30 on level 1 and 60 on level 2, which staggers neighbouring
            // rings.
            const float angle = (float(leaf) + 0.5f * float(i)) * 2 * kPi / kLeaves;
            const Vec3 at{std::sin(angle) * kRadii[ring], kHeights[ring] + 0.05f, std::cos(angle) * kRadii[ring]};
            builder.Ellipsoid(at, {0.13f, 0.06f, 0.11f}, 4);
        }
        return builder.Build();
    });
    return meshes.Get(level);
}

}  // namespace game::ivy
