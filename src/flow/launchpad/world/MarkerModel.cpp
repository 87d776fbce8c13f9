/*
 * Assembles the scene objects of one level marker and hands them to a SegmentLevelView, which
 * later switches them on and off. BuildLevelMarker is the entry point; the other functions each
 * make one part. The coloured caps are stacked by layer over a locked cap that stays in place, so
 * a state is shown by activating a cap above it. Meshes are static, built on first use and shared
 * by all markers.
 */
#include "flow/launchpad/world/MarkerModel.h"

#include "art/MeshBuilder.h"
#include "art/Models.h"
#include "art/Scenery.h"
#include "board/level/DifficultyLook.h"
#include "flow/launchpad/world/GoldenLevelTooltip.h"
#include "flow/launchpad/world/SegmentLevelView.h"

namespace game {

namespace {

using art::MeshBuilder;

constexpr int kRoundness = 24;
constexpr float kBaseHeight = 0.3f;
constexpr Color kGoldPaint = Color::Hex(0xFFC526);

/// A coloured button on the pedestal. Each `layer` covers those below it.
Ref<Object> BuildCap(const Target& parent, std::string name, Color color, int layer) {
    static const MeshPtr mesh =
        MeshBuilder().Lathe(Vec3(0), {{1.02f, -0.2f}, {1.02f, 0.14f}, {0.9f, 0.27f}, {0, 0.32f}}, kRoundness).Build();
    // The seat takes the scale that SegmentLevelView animates. The layer's own scale sits on the
    // child piece, where that animation does not overwrite it.
    const Ref<Object> seat = Object::Create(std::move(name), parent);
    seat->SetLocalPosition(kUp * kBaseHeight);
    seat->SetLocalScale(SegmentLevelView::kCapScale);
    // Layer 2 sits 0.06 higher and is 3% larger than layer 0, so it encloses the cap below instead
    // of sharing its surface.
    art::Piece(seat, "Cap", mesh, {.color = color, .gloss = 0.4f, .glow = 0.25f}, kUp * (0.03f * float(layer)))
        ->SceneObject()
        ->SetLocalScale(1 + 0.015f * float(layer));
    return seat;
}

void BuildPedestal(const Target& parent) {
    // Scaled by kCapScale like the caps, so the two keep their proportions: the top radius of 1.2
    // leaves a rim of 0.18 around a cap of radius 1.02.
    static const MeshPtr mesh =
        MeshBuilder()
            .Paint(kWhite)
            .Place(Vec3(0), Vec3(0), SegmentLevelView::kCapScale)
            .Lathe(Vec3(0), {{1.3f, 0}, {1.3f, 0.18f}, {1.2f, kBaseHeight}, {0, kBaseHeight}}, kRoundness)
            .Build();
    art::BlobShadow(parent, {3.4f, 3.8f}, {0.1f, 0.09f, -0.15f});
    art::Piece(parent, "Pedestal", mesh, {.glow = 0.2f});
    // Shows whenever no cap above it is active, so its object needs no switching and is not kept.
    BuildCap(parent, "Locked", kit::Blue.bottom, 0);
}

SegmentLevelView::Feedback BuildFeedback(const Target& parent, std::string name, Color color) {
    const ParticleSettings burst{.burst = 14,
                                 .lifetime = {0.6f, 0.9f},
                                 .speed = {5, 8},
                                 .size = {0.4f, 0.7f},
                                 .gravity = {0, -12, 0},
                                 .spin = 360,
                                 .colors = {color.Lighter(0.3f), kit::kGold, kWhite}};
    // The unlocked and golden caps share layer 2 and would overlap if both were active.
    // SegmentLevelView::Render activates each for a different status, so at most one shows.
    return {BuildCap(parent, std::move(name), color, 2), art::Particles(parent, "Burst", art::Speck::Star, burst, kUp)};
}

/// A ring that keeps spreading from the current level's pedestal.
Ref<Object> BuildPulse(const Target& parent) {
    static const MeshPtr mesh = MeshBuilder().Torus(Vec3(0), 1.3f, 0.09f, kRoundness, 4).Build();
    const auto ring = art::Piece(parent, "Pulse", mesh, {.surface = Surface::Decal}, kUp * 0.18f);
    const auto animator = ring->SceneObject()->Add<Animator>();
    // The ring has faded out at 1.2 s, before the loop restarts at 1.3 s, so its jump back to the
    // small size is not seen.
    animator->AddClip("Pulse", 1.3f)
        .Scale(ring, {{0, SegmentLevelView::kCapScale}, {1.3f, SegmentLevelView::kCapScale * 1.55f, Ease::OutQuad}})
        .Alpha(ring, {{0.3f, 1}, {1.2f, 0}})
        .Loop();
    animator->Play("Pulse");
    return ring->SceneObject();
}

Ref<GoldenLevelTooltip> BuildTooltip(const Target& parent, float x) {
    static const MeshPtr mesh = MeshBuilder()
                                    .Paint(kit::kCream)
                                    .Place(Vec3(0), {53, 0, 0})
                                    .RoundedBox({0, 1.3f, 0}, {6.4f, 1.9f, 0.8f}, 0.4f)
                                    .Cone({0, 0.5f, 0}, {0, -0.2f, 0}, 0.45f, 0, 8)
                                    .Build();
    const Ref<Object> bubble = art::Piece(parent, "GoldenTooltip", mesh, {.glow = 0.9f}, {x, 2.6f, 0})->SceneObject();
    // Placed at the middle of the tilted box: 1.3 up, turned by 53 degrees, gives y = 1.3 * cos 53
    // = 0.78 and z = 1.3 * sin 53 = 1.04. Change the tilt or the box and this has to follow.
    const auto label = art::Sign(bubble, "Win on your first try<br>to turn a level gold!", 0.52f, {0, 0.78f, 1.04f});
    label->style.outline = kClear;
    label->color = kit::kNavy;
    // Zero is also the clip's first scale, so the bubble does not flash at full size when it is
    // activated. The clip opens it by 0.55 s and closes it from 2.7 s to 3 s.
    bubble->SetLocalScale(0);
    bubble->SetActive(false);

    const auto tooltip = bubble->Add<GoldenLevelTooltip>();
    tooltip->tooltipFeedback = bubble->Add<Animator>();
    tooltip->tooltipFeedback->AddClip(GoldenLevelTooltip::kClip, 3)
        .UniformScale(bubble, {{0.2f, 0}, {0.55f, 1, Ease::OutBack}, {2.7f, 1}, {3, 0, Ease::InBack}});
    return tooltip;
}

/// An icon on the side of the pedestal that faces away from the road.
Ref<Object> BuildEmblem(const Target& parent, std::string_view icon, float size, Vec3 at) {
    return art::Sign(parent, fmt::format("<sprite={}>", icon), size, at)->SceneObject();
}

}  // namespace

Ref<SegmentLevelView> BuildLevelMarker(const Target& parent, Vec3 at) {
    const Ref<Object> root = Object::Create("LevelMarker", parent);
    root->SetLocalPosition(at);
    // -1 for a marker on the left and 1 for one on the right, which sends the extras away from the
    // road. At x = -1.55 the star gets x = -1.05 and the flowers -1.6.
    const float outward = glm::sign(at.x);
    const auto view = root->Add<SegmentLevelView>();

    view->levelObject = Object::Create("Level", root);
    BuildPedestal(view->levelObject);
    view->levelText = art::Sign(view->levelObject, "", 1.05f, {0, 0.7f, 0});
    view->levelText->style.maxWidth = 1.9f;
    view->levelUnlockedFeedback = BuildFeedback(root, "Unlocked", kit::Green.bottom);
    view->levelGoldenFeedback = BuildFeedback(root, "Golden", kGoldPaint);
    view->particlePulse = BuildPulse(root);
    view->goldenLevelTooltip = BuildTooltip(root, outward * 0.9f);

    const Vec3 foot{outward * 1.05f, 0.5f, -1.05f};
    view->unlockedObject =
        art::Piece(root, "Flowers", art::scenery::Flowers(), {}, {outward * 1.6f, 0, -1})->SceneObject();
    view->goldenObject = BuildEmblem(root, "star", 0.95f, foot);
    for (const DifficultyLook& look : kDifficultyLooks) {
        if (look.difficulty == LevelDifficulty::Easy) continue;
        const Ref<Object> mark = Object::Create(ToString(look.difficulty), root);
        // Layer 1 lies over the locked cap and under the unlocked and golden ones, so the
        // difficulty's colour shows while the level is locked. Difficulties that are not announced
        // get a plain indigo cap without an icon.
        BuildCap(mark, "Cap", look.IsAnnounced() ? look.swatch.bottom : kit::Indigo.bottom, 1);
        // At the opposite end in z from the star, so a golden level has room for both.
        if (look.IsAnnounced()) BuildEmblem(mark, look.icon, 1.1f, {foot.x, foot.y, 1.25f});
        view->difficultyObjects[look.difficulty] = mark;
    }
    return view;
}

}  // namespace game
