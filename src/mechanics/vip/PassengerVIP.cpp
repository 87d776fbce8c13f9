/*
 * Dresses a passenger on entering the game with a crown-and-glasses piece and a sparkle effect
 * borrowed from the shared object pool. The sparkle belongs to this passenger only between
 * EnterGame and ExitGame, which gives it back, and vipParticle_ is what records the loan. Entering
 * runs the base class first and then adds the extras; leaving returns the sparkle first and then
 * runs the base class.
 */
#include "mechanics/vip/PassengerVIP.h"

#include "art/KeptModels.h"
#include "art/Models.h"
#include "board/passengers/PassengerModel.h"
#include "core/pool/SimpleObjectPool.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

constexpr Color kGold = Color::Hex(0xFFC93C);
constexpr Color kLens = Color::Hex(0x15172B);

/// A crown on the head and dark glasses over the eyes, in one piece that follows the head.
MeshPtr FinesseMesh() {
    static art::KeptModel mesh([] {
        constexpr Vec3 head = figure::kHead;
        art::MeshBuilder builder;
        // The band of the crown, flaring from radius 0.25 at the bottom to 0.28 at the top.
        builder.Paint(kGold).Cone(head + Vec3(0, 0.3f, 0), head + Vec3(0, 0.46f, 0), 0.25f, 0.28f, 8);
        for (int i = 0; i < 5; ++i) {
            // Five points, 72 degrees apart, the first on the -z side. Their feet sit at 0.44,
            // just below the band's top edge at 0.46, and inside its rim, so no gap shows between
            // point and band.
            const float angle = 2 * kPi * float(i) / 5;
            const Vec3 foot = head + Vec3(0.25f * std::sin(angle), 0.44f, -0.25f * std::cos(angle));
            builder.Cone(foot, foot + Vec3(0, 0.17f, 0), 0.08f, 0, 4);
        }
        // One lens on each side of the face, at -23 and 23 degrees. OnFace sets the builder's
        // placement, so the disc's coordinates are relative to that spot on the head.
        for (const float side : {-1.f, 1.f}) {
            // Well clear of the eyes beneath, which would otherwise show through at a distance.
            figure::OnFace(builder, head, side * 23, 3, {1.1f, 1});
            builder.Paint(kLens).Disc({0, 0.06f, 0}, 0.125f, 8);
        }
        // Back to the middle of the face for the bridge between the lenses. No new paint is set,
        // so it takes the lens colour.
        figure::OnFace(builder, head, 0, 4);
        builder.Box({0, 0.05f, 0}, {0.2f, 0.03f, 0.05f});
        return builder.Build();
    });
    return mesh.Get();
}

const PoolTemplate kSparkle{"VipSparkle", [](Ref<Object> parent) {
                                return art::Particles(parent, "VipSparkle", art::Speck::Star,
                                                      {.burst = 2,
                                                       .rate = 5,
                                                       .lifetime = {0.5f, 0.8f},
                                                       .speed = {0.3f, 0.8f},
                                                       .size = {0.2f, 0.35f},
                                                       .spread = 180,
                                                       .area = {0.45f, 0.6f, 0.3f},
                                                       .spin = 180,
                                                       .colors = {kGold, kWhite}},
                                                      {0, 0.9f, 0});
                            }};

}  // namespace

void PassengerVIP::EnterGame(Ref<Passenger> passenger) {
    PassengerKind::EnterGame(passenger);
    art::Piece(Accessories(), "Finesse", FinesseMesh(), {.color = kWhite, .gloss = 0.25f});
    vipParticle_ = Service<SimpleObjectPool>()->GetObject<ParticleSystem>(kSparkle);
    const Ref<Object> sparkle = vipParticle_->SceneObject();
    // A pooled effect may come from an earlier user, so parent, pose and active state are all set
    // afresh. The pose is reset after the parent is set because it is relative to it, and the
    // object is active before it plays.
    sparkle->SetParent(Surroundings());
    sparkle->ResetLocalPose();
    sparkle->SetActive(true);
    vipParticle_->Play();
}

void PassengerVIP::ExitGame(bool needDisable) {
    // The exchange clears the member in the same step, so a second exit, or one without an entry,
    // returns nothing to the pool.
    if (vipParticle_) Service<SimpleObjectPool>()->ReturnObject(std::exchange(vipParticle_, nullptr));
    PassengerKind::ExitGame(needDisable);
}

}  // namespace game
