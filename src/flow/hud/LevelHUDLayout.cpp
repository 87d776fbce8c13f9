/*
 * Builds the HUD of the board in code and hands its pieces to `CurrentLevelHUD`, which fills them
 * once a level loads. Two plates share one spot, a plain one and a taller one with a row of stage
 * dots, and the title lies over whichever is shown. The looks are derived from one swatch per
 * difficulty.
 */
#include "flow/hud/LevelHUDLayout.h"

#include "art/Kit.h"
#include "board/level/DifficultyLook.h"
#include "flow/hud/CurrentLevelHUD.h"
#include "flow/hud/GameplayView.h"
#include "flow/hud/LevelProgressBarController.h"

namespace game {

namespace {

// The dots are made once, here, and `SetData` only switches them on or off: a level of 4 stages
// shows 4 of them, one of 8 still shows 6.
constexpr int kStagePoints = 6;
constexpr Vec2 kPlateSize{380, 116};
constexpr float kStageRowHeight = 44;

LevelDiffProperties PropertiesFor(const kit::Swatch& swatch) {
    // The band fades from 40% opacity at the top to nothing at its lower edge.
    return {.BGSprite = {.top = swatch.bottom.WithAlpha(0.4f), .bottom = swatch.bottom.WithAlpha(0)},
            .LevelTitleColor = swatch.top.Lighter(0.85f),
            .OutlineColor = swatch.edge.Darker(0.3f),
            .TimerBG = kit::Chunky(swatch, 40, 8),
            .LevelBG = kit::Chunky(swatch, 44, 10),
            .SettingsBG = swatch};
}

Ref<ui::Box> BuildPlate(ui::Node parent, std::string name, float height) {
    return kit::Box(parent, std::move(name), {}).Size(kPlateSize.x, height).Dock(ui::kTop).At(0, -42);
}

Ref<LevelProgressBarController> BuildStageRow(ui::Node plate) {
    const ui::Node row = plate.Child("Stages").Anchor(ui::kBottom).At(0, 42).Row(16);
    const auto controller = row.Add<LevelProgressBarController>();
    for (int i = 0; i < kStagePoints; ++i) {
        const ui::Node dot = kit::Box(row, "StagePoint", kit::Flat(kit::kNavy, 19)).Size(38, 38);
        const ui::Node mark = kit::Box(dot, "Reached", kit::Flat(kit::Green.top, 14)).Size(28, 28);
        kit::SpringIn(mark);
        const auto point = dot.Add<stagePoint>();
        point->greenSprite = mark;
        controller->stagePoints.push_back(point);
    }
    return controller;
}

}  // namespace

void InstallLevelHUD() {
    const ui::Node canvas = kit::Canvas("LevelHUD", kit::kBoardLayer);
    canvas.Add<GameplayView>();
    const auto hud = canvas.Add<CurrentLevelHUD>();
    hud->bg = kit::Box(canvas, "Band", {}).Size(0, kit::kHudHeight).Dock(ui::kTop).StretchX();

    const ui::Node safe = kit::SafeArea(canvas);
    hud->levelBG = BuildPlate(safe, "LevelPlate", kPlateSize.y);
    // 116 + 44 = 160 units high; the extra strip makes room for the dots.
    hud->stageLevelBG = BuildPlate(safe, "StagePlate", kPlateSize.y + kStageRowHeight);
    hud->levelProgressBarController = BuildStageRow(hud->stageLevelBG);

    // A child of the safe area and of neither plate, so it stays when the HUD swaps them.
    const ui::Node title = safe.Child("Title").Anchor(ui::kTop).At(0, -95).Row(16);
    hud->levelTitleText = kit::Label(title, "Level", 54);
    hud->levelText = kit::Label(title, "", 66, 160).Named("LevelNumber");
    for (const DifficultyLook& look : kDifficultyLooks)
        hud->levelProperties[look.difficulty] = PropertiesFor(look.swatch);
}

}  // namespace game
