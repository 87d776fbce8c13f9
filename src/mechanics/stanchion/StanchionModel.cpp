/*
 * Builds the post and, through the buildTape callback, tapes that hang from it. The striped band
 * mesh is one unit long along z, so a band's z scale is its length: SetLength sets that scale to
 * reach a target, and ReleaseTape runs it down to zero and then hides the band. Each mesh is held
 * in a function-local static, so its builder is set up once and shared by every piece that uses
 * it.
 */
#include "art/KeptModels.h"
#include "art/Models.h"
#include "board/gameplay/PendingWork.h"
#include "mechanics/stanchion/Stanchion.h"

namespace game {
namespace {

constexpr float kTapeHeight = 0.6f;
constexpr float kReleaseSeconds = 0.3f;
constexpr int kStripes = 8;

const MeshPtr& PostMesh() {
    static art::KeptModel mesh([] {
        return art::MeshBuilder()
            .Paint(Color::Hex(0x3A3F5C))
            .Cylinder({0, 0, 0}, {0, 0.08f, 0}, 0.34f, 12)
            .Paint(Color::Hex(0xC9CFDE))
            .Cylinder({0, 0.08f, 0}, {0, 0.7f, 0}, 0.08f, 8)
            .Paint(Color::Hex(0xE8343F))
            .Cylinder({0, 0.52f, 0}, {0, 0.66f, 0}, 0.13f, 8)
            .Paint(Color::Hex(0xFFD43B))
            .Sphere({0, 0.74f, 0}, 0.1f, 6)
            .Build();
    });
    return mesh.Get();
}

/// Red and white stripes over one unit along z.
const MeshPtr& BandMesh() {
    static art::KeptModel mesh([] {
        art::MeshBuilder builder;
        for (int stripe = 0; stripe < kStripes; ++stripe) {
            builder.Paint(stripe % 2 == 0 ? Color::Hex(0xE8343F) : kWhite);
            // The centre of the stripe. With eight stripes each is 0.125 deep, the first centred
            // at 0.0625 and the last at 0.9375, so together they fill z from 0 to 1 without gaps.
            const float z = (float(stripe) + 0.5f) / kStripes;
            builder.Box({0, 0, z}, {0.05f, 0.22f, 1.f / kStripes});
        }
        return builder.Build();
    });
    return mesh.Get();
}

}  // namespace

void StanchionTape::SetLength(Vec3 from, Vec3 to) {
    const Vec3 start = from + Vec3(0, kTapeHeight, 0);
    // Only the start is raised to tape height; `to` is taken as it comes, so the caller chooses
    // the height of the far end.
    const Vec3 span = to - start;
    band->SetPosition(start);
    // A positive turn about x tips +z downwards, hence the minus for a span that climbs. The yaw
    // is 0 for a span along +z and 90 for one along +x.
    band->SetRotation(
        Euler({glm::degrees(-std::asin(span.y / glm::length(span))), glm::degrees(std::atan2(span.x, span.z)), 0}));
    band->SetLocalScale({1, 1, glm::length(span)});
}

void StanchionTape::ReleaseTape() {
    if (!band->IsActiveSelf()) return;
    // Shrinks from whatever length the band has now. InBack first overshoots backwards, so the
    // tape stretches a little before it snaps in. The lambdas hold the band itself, not this
    // component.
    Pending(Tween::Change<float>(
                band, [band = band] { return band->LocalScale().z; },
                [band = band](float z) { band->SetLocalScale({1, 1, z}); }, 0, kReleaseSeconds)
                .Ease(Ease::InBack)
                .OnComplete([band = band] { band->SetActive(false); }));
}

Ref<Stanchion> BuildStanchion(const Target& parent) {
    const Ref<Object> root = Object::Create("Stanchion", parent);
    art::Piece(root, "Post", PostMesh(), {.gloss = 0.5f});
    art::BlobShadow(root, Vec2(0.8f));
    const Ref<Stanchion> stanchion = root->Add<Stanchion>();
    // Captures nothing and takes the post as an argument, so the stanchion that stores it holds no
    // reference to itself.
    stanchion->buildTape = [](const Ref<Object>& post) {
        const Ref<Object> object = Object::Create("Tape", post);
        const Ref<StanchionTape> tape = object->Add<StanchionTape>();
        tape->band = art::Piece(object, "Band", BandMesh(), {.gloss = 0.2f})->SceneObject();
        return tape;
    };
    return stanchion;
}

}  // namespace game
