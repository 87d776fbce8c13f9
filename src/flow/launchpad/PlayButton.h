#pragma once

#include "Prelude.h"
#include "board/level/LevelEnums.h"
#include "core/widgets/SimpleButtonView.h"

namespace game {

/// The home screen's Play button, which shows the next level's number and difficulty.
class PlayButton : public SimpleButtonView {
public:
    void SetLevelDifficultyViews();
    void RenderThemeDifficulty(LevelDifficulty difficulty);
    void ControlShadow(bool shown) { playButtonShadow->SetActive(shown); }
    /// Faded while the home screen's steps run and a tap would go unheard, full again once it is heard.
    void ShowReady(bool ready);

    Ref<Object> levelText;
    Ref<ui::Text> difficultyText;
    /// How far the level's label rises to make room for the difficulty.
    float raisedLabelY = 0;
    /// `Medium` shares the badge of `Easy`.
    std::map<LevelDifficulty, Ref<Object>> badges;
    Ref<ui::Box> image;
    ui::BoxStyle defaultPlayButtonSprite;
    ui::BoxStyle endGamePlayButtonSprite;
    /// The two looks that are used while no difficulty configuration is enabled.
    Ref<Object> easyTheme;
    Ref<Object> mediumHardVeryHardTheme;
    Ref<Object> playButtonShadow;

private:
    void OnCreate() override;
    void Bounce();
};

}  // namespace game
