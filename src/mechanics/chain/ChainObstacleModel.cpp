/*
 * Makes the chain's meshes and assembles its model. BuildChainObstacle creates the padlock and an
 * empty holder for the links, since the chain's length and colour are not read until InitConfig,
 * which then calls LayLinks and paints the padlock. The key's mesh and the colour table are shared
 * with the passenger who carries the key, so the two match.
 */
#include "art/KeptModels.h"
#include "art/Models.h"
#include "board/gameplay/Level.h"
#include "mechanics/chain/ChainObstacle.h"

namespace game {
namespace {

constexpr Color kSteel = Color::Hex(0x8D96AE);
constexpr float kLinkHeight = 0.32f;
constexpr float kLinkPitch = 0.5f;
constexpr Vec3 kPadlockLift{0, 0.75f, 0};

const MeshPtr& LinkMesh() {
    // Upright, so that neighbours read as interlocking when they turn by a quarter in turn.
    static art::KeptModel mesh([] {
        return art::MeshBuilder().Place(Vec3(0), {90, 0, 0}, {1, 1, 1.5f}).Torus(Vec3(0), 0.2f, 0.08f, 10, 4).Build();
    });
    return mesh.Get();
}

// Only the keyhole is painted here, as the body takes its colour from its renderer. The body is
// 0.26 deep, so its face lies at z = -0.13, and the disc at -0.135 sits just in front of it
// instead of flickering within it.
const MeshPtr& PadlockBodyMesh() {
    static art::KeptModel mesh([] {
        return art::MeshBuilder()
            .RoundedBox(Vec3(0), {0.72f, 0.58f, 0.26f}, 0.1f, 1)
            .Paint(Color::Hex(0x23283F))
            .Disc({0, 0.02f, -0.135f}, 0.07f, 8)
            .Box({0, -0.08f, -0.134f}, {0.04f, 0.14f, 0.01f})
            .Build();
    });
    return mesh.Get();
}

// Both legs end at y = 0. The model hangs the shackle at 0.12 in the padlock and BreakChain raises
// it to 0.22, a rise of 0.1.
const MeshPtr& ShackleMesh() {
    static art::KeptModel mesh([] {
        return art::MeshBuilder()
            .Paint(kSteel)
            .Tube({{-0.19f, 0, 0},
                   {-0.19f, 0.18f, 0},
                   {-0.1f, 0.32f, 0},
                   {0.1f, 0.32f, 0},
                   {0.19f, 0.18f, 0},
                   {0.19f, 0, 0}},
                  0.06f, 6)
            .Build();
    });
    return mesh.Get();
}

}  // namespace

Color ChainColor(ChainObstacleColor color) {
    switch (color) {
        case ChainObstacleColor::Pink: return Color::Hex(0xFF6FB5);
        case ChainObstacleColor::Orange: return Color::Hex(0xFF9416);
        case ChainObstacleColor::Blue: return Color::Hex(0x2F7FF0);
        // None, like any value without a case of its own, is shown as gold.
        default: return kit::kGold;
    }
}

// The first Place turns the ring upright and carries it to the top; the empty Place drops that
// turn, so the shaft and the two teeth are laid out in plain coordinates.
const MeshPtr& KeyMesh() {
    static art::KeptModel mesh([] {
        return art::MeshBuilder()
            .Place(Vec3(0), {90, 0, 0})
            .Torus({0, 0, -0.2f}, 0.12f, 0.05f, 10, 4)
            .Place()
            .Cylinder({0, 0.08f, 0}, {0, -0.3f, 0}, 0.04f, 6)
            .Box({0.07f, -0.24f, 0}, {0.1f, 0.05f, 0.05f})
            .Box({0.06f, -0.14f, 0}, {0.08f, 0.05f, 0.05f})
            .Build();
    });
    return mesh.Get();
}

Ref<ChainObstacle> BuildChainObstacle(const Target& parent) {
    const Ref<Object> root = Object::Create("ChainObstacle", parent);
    const Ref<ChainObstacle> chain = root->Add<ChainObstacle>();
    // BreakChain walks the children of this object to drop the links, so nothing but links belongs
    // under it.
    chain->links = Object::Create("Links", root);
    chain->padlock = Object::Create("Padlock", root);
    chain->padlockBody = art::Piece(chain->padlock, "Body", PadlockBodyMesh(), {.gloss = 0.5f});
    chain->shackle = art::Piece(chain->padlock, "Shackle", ShackleMesh(), {}, {0, 0.12f, 0})->SceneObject();
    chain->shards = art::Particles(root, "Shards", art::Speck::Shard,
                                   {.burst = 16,
                                    .speed = {3, 6},
                                    .spread = 80,
                                    .gravity = {0, -14, 0},
                                    .spin = 540,
                                    .colors = {kSteel, Color::Hex(0x5F6880)}});
    return chain;
}

// Spreads the links evenly from 0.4 of a slot before the first cell's centre to 0.4 past the last
// one's. If slots were 1 apart, a chain of 3 cells would have length 2 and a span of 2.8, giving
// ceil(2.8 / 0.5) = 6 links with gaps of 0.56.
void ChainObstacle::LayLinks() {
    const Vec3 first = level_->GetGridWorldPosition(GridIndex());
    const Vec3 last =
        level_->GetGridWorldPosition(Level::GetNextSlotByDirection(GridIndex(), Data().Direction, Data().Length - 1));
    const Vec3 along = last - first;
    const float length = glm::length(along);
    const float yaw = glm::degrees(std::atan2(along.x, along.z));
    // From the middle of one end cell's far edge to the other's, so that it spans every blocked cell.
    const int count = int(std::ceil((length + Level::kDistanceBetweenSlots * 0.8f) / kLinkPitch));
    for (int i = 0; i < count; ++i) {
        // t runs from 0 to 1 along the chain; a single link goes in the middle, which also avoids
        // dividing by zero.
        const float t = count == 1 ? 0.5f : float(i) / float(count - 1);
        const Vec3 at = first + along * t + glm::normalize(along) * Level::kDistanceBetweenSlots * 0.4f * (2 * t - 1) +
                        kUp * kLinkHeight;
        const Ref<MeshRenderer> link = art::Piece(links, "Link", LinkMesh(), {.color = kSteel, .gloss = 0.7f});
        link->SceneObject()->SetPosition(at);
        // Every second link is rolled by a quarter turn, so that neighbours seem to hook into each
        // other.
        link->SceneObject()->SetRotation(Euler({0, yaw, i % 2 == 0 ? 0.f : 90.f}));
    }
    padlock->SetPosition((first + last) * 0.5f + kPadlockLift);
}

}  // namespace game
