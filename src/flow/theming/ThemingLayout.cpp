/*
 * Builds the banners that announce a difficulty and sets up the indicator and the theme controller
 * that use them. The hard, very hard and stage banners share one builder and differ in look and
 * motto, while the timer banner has its own parts. The builders fill the references that the
 * banner components work on, and these must be in place before DifficultyUIIndicator::OnCreate,
 * which resets the banner through them.
 */
#include "flow/theming/ThemingLayout.h"

#include "aids/countdown/CountdownLayout.h"
#include "art/Kit.h"
#include "board/level/DifficultyLook.h"
#include "flow/theming/DifficultyIndicator.h"
#include "flow/theming/DifficultyThemeController.h"
#include "flow/theming/DifficultyUIIndicator.h"
#include "flow/theming/TimerLevelUIIndicator.h"

namespace game {

namespace {

// Shared by the emblem, the halo, the burst and the end of the bus's drive, so that they stay
// centred on one another.
constexpr float kEmblemY = 250;
constexpr float kRibbonY = -60;
constexpr float kDimAlpha = 0.62f;

/// A title on a ribbon, with a motto beneath it.
ui::Node BuildRibbon(ui::Node parent, const DifficultyLook& look, std::string text, std::string motto) {
    const ui::Node ribbon = parent.Child("Ribbon").Size(860, 200);
    // The tails start from the face's bottom colour and get darker from there, so they seem to lie
    // behind it.
    const kit::Swatch shaded{look.swatch.bottom, look.swatch.bottom.Darker(0.2f), look.swatch.edge};
    // The sign mirrors the tail: at x -405 it is turned by 8 degrees, at x 405 by -8. Built before
    // the face, so the face covers their inner ends.
    for (const float side : {-1, 1}) {
        kit::Box(ribbon, "Tail", kit::Chunky(shaded, 28, 10)).Size(200, 160).At(side * 405, -40).Turned(side * -8);
    }
    kit::Box(ribbon, "Face", kit::Chunky(look.swatch, 48, 16)).Stretch();
    kit::Label(ribbon, std::move(text), 110, 780, look.swatch.edge.Darker(0.3f)).At(0, 8);
    kit::Label(ribbon, std::move(motto), 54, 900).At(0, -190);
    return ribbon;
}

ui::Widget<ParticleSystem> BuildEmbers(ui::Node parent, const kit::Swatch& swatch) {
    const auto embers = parent.Child("Embers").Add<ParticleSystem>(
        ParticleSettings{.burst = 8,
                         .rate = 26,
                         .lifetime = {0.7f, 1.2f},
                         .speed = {260, 520},
                         .size = {26, 64},
                         .spread = 18,
                         .area = {400, 20, 0},
                         .colors = {swatch.top, swatch.top.Lighter(0.5f), kit::kGold}});
    embers.Add<ui::ParticleImage>("circle");
    return embers;
}

Ref<DifficultyUIIndicator> BuildBanner(ui::Node canvas, LevelDifficulty difficulty, std::string motto) {
    const DifficultyLook& look = LookOf(difficulty);
    const ui::Node root = canvas.Child(ToString(difficulty) + "Banner").Stretch();
    const auto banner = root.Add<DifficultyUIIndicator>();
    // Two groups, because the dim fades in and out on its own while this one fades the whole
    // banner at the end.
    banner->canvasGroup = root.Add<ui::Group>();
    // The alpha is part of the colour, so the dim's group can run from 0 to 1 and the screen still
    // darkens to 0.62 at most.
    const Color dim = look.swatch.edge.Darker(0.6f).WithAlpha(kDimAlpha);
    banner->bg = kit::Box(root, "Dim", kit::Flat(dim)).Stretch(-4).Add<ui::Group>();

    const ui::Node halo = root.Child("Halo").At(0, kEmblemY);
    kit::Sunburst(halo, 1000, look.swatch.top);
    banner->particle = halo;
    // The sparkles need a node of their own as parent: DifficultyUIIndicator scales that parent,
    // which would otherwise be the banner's root.
    banner->particle2 = kit::Sparkles(root.Child("Burst").At(0, kEmblemY), 480);
    banner->fireParticle = BuildEmbers(root, look.swatch).At(0, kRibbonY);

    // Emblem and ribbon hang under one node so that they grow together. InstallTheming later looks
    // the emblem up by its name.
    const ui::Node title = root.Child("Title");
    kit::Icon(title, look.icon, 400).Named("Emblem").At(0, kEmblemY);
    BuildRibbon(title, look, fmt::format("{} Level", look.name), std::move(motto)).At(0, kRibbonY);
    banner->title = title;
    banner->sparkleParticle = kit::Sparkles(root, 520).At(0, kRibbonY);
    return banner;
}

/// The stage banner's bus drives in from the left and rocks to a stop.
Ref<Animator> AnimateStageEmblem(const Ref<Object>& emblem) {
    const auto animator = emblem->Add<Animator>();
    // The bus sets off at 0.4 s, just when the banner begins to grow its title (0.25 + 0.15), and
    // arrives at 1.2 s. The tilt starts at 0.8 s, while it still moves, swings to -9 and back over
    // to 4 degrees, and is level again as the clip ends at 1.8 s.
    animator->AddClip(DifficultyIndicator::kStageClip, 1.8f)
        .Position(emblem, {{0.4f, {-1000, kEmblemY, 0}}, {1.2f, {0, kEmblemY, 0}, Ease::OutCubic}})
        .Rotation(emblem, {{0.8f, Vec3(0)}, {1.15f, {0, 0, -9}}, {1.5f, {0, 0, 4}}, {1.8f, Vec3(0)}});
    return animator;
}

Ref<TimerLevelUIIndicator> BuildTimerBanner(ui::Node canvas) {
    const DifficultyLook& look = LookOf(LevelDifficulty::TimerLevel);
    const ui::Node root = canvas.Child("TimerLevelBanner").Stretch();
    const auto banner = root.Add<TimerLevelUIIndicator>();
    banner->bg = kit::Box(root, "Dim", kit::Flat(kWhite)).Stretch(-4);
    banner->bg->SetAlpha(kDimAlpha);

    // The timer banner's parts sit 130 higher than the other banners': the halo and icon at 380,
    // the embers at 70.
    const ui::Node fx = root.Child("Halo").At(0, kEmblemY + 130);
    kit::Sunburst(fx, 1000);
    banner->fx = fx;
    const auto embers = BuildEmbers(root, look.swatch).At(0, kRibbonY + 130);
    // The banner gets the particles as a plain object, so switching that object on has to be
    // enough to start them.
    embers->settings.playsOnEnable = true;
    banner->particle = embers->SceneObject();
    banner->mainIcon = kit::Icon(root, look.icon, 400).At(0, kEmblemY + 130)->SceneObject();

    // The title's heights count from the foot of a 9:16 screen; the mask hides it below that on a taller one.
    const ui::Node lane = root.Child("TitleLane").Size(0, 1920).StretchX();
    lane.Add<ui::Mask>();
    banner->title = BuildRibbon(lane, look, look.name, "Beat the clock!").Anchor(ui::kBottom);

    const auto landing = kit::Sparkles(root, 160);
    landing->settings.playsOnEnable = true;
    banner->particleOnFinished = landing->SceneObject();
    // Placed from the same constant as the countdown's clock and within the safe area, so the two
    // stay together when the clock is moved.
    banner->destination =
        kit::SafeArea(root).Child("Destination").Anchor(ui::kTop).At(kLevelTimerClock.x, kLevelTimerClock.y);
    return banner;
}

// The values go in by position: pavement, wall, slot, waiting slot, road, background. The wall is
// lightened least and so keeps the strongest colour; the slots are the palest.
DifficultyColorEntry HuesFor(LevelDifficulty difficulty) {
    const Color hue = LookOf(difficulty).swatch.top;
    return {difficulty,         hue.Lighter(0.75f), hue.Lighter(0.3f), hue.Lighter(0.85f),
            hue.Lighter(0.85f), hue.Lighter(0.6f),  hue.Lighter(0.7f)};
}

}  // namespace

void InstallTheming() {
    const ui::Node canvas = kit::Canvas("DifficultyBanners", kit::kPageLayer);
    const auto indicator = canvas.Add<DifficultyIndicator>();
    indicator->hardIndicator = BuildBanner(canvas, LevelDifficulty::Hard, "Think before you tap!");
    indicator->veryHardIndicator = BuildBanner(canvas, LevelDifficulty::VeryHard, "Every move counts!");
    indicator->stageLevelIndicator = BuildBanner(canvas, LevelDifficulty::StageLevel, "Clear every stop on the line!");
    // Must follow the building of the stage banner, whose title holds the emblem.
    indicator->stageSkeletonGraphic = AnimateStageEmblem(indicator->stageLevelIndicator->title->FindChild("Emblem"));
    indicator->timerLevelIndicator = BuildTimerBanner(canvas);

    const auto controller = canvas.Add<DifficultyThemeController>();
    controller->difficultyIndicator = indicator;
    // Just these two get hues; for any other difficulty GetDifficultyHues finds no entry, and the
    // board is painted white.
    controller->difficultyHueColors = {{HuesFor(LevelDifficulty::Hard), HuesFor(LevelDifficulty::VeryHard)}};
}

}  // namespace game
