#pragma once

#include "Prelude.h"
#include "art/Theme.h"
#include "board/level/LevelEnums.h"

namespace game {

class LevelProgressBarController;

/// How the top of the screen looks in a level of one difficulty.
struct LevelDiffProperties {
    ui::BoxStyle BGSprite;
    Color LevelTitleColor;
    Color OutlineColor;
    ui::BoxStyle TimerBG;
    ui::BoxStyle LevelBG;
    kit::Swatch SettingsBG;
};

/// The level's number and stages at the top of the board, in the look of its difficulty.
class CurrentLevelHUD : public Component {
public:
    void OnLevelLoaded(int levelIndex, int levelID, int currentStageLevel);
    void OnLaunchPadVisible(bool isVisible) { SetActive(!isVisible); }
    void SetLevelBackground(int currentStageLevel);
    const LevelDiffProperties& GetLevelProperties(LevelDifficulty difficulty) const;
    void ApplyLevelProperties(const LevelDiffProperties& properties);

    Ref<ui::Text> levelTitleText;
    Ref<ui::Text> levelText;
    Ref<ui::Box> bg;
    Ref<ui::Box> levelBG;
    Ref<ui::Box> stageLevelBG;
    Ref<LevelProgressBarController> levelProgressBarController;
    /// A difficulty without a look of its own takes that of `Easy`.
    std::map<LevelDifficulty, LevelDiffProperties> levelProperties;

private:
    void OnCreate() override;
};

}  // namespace game
