#pragma once

#include "Prelude.h"
#include "board/level/LevelEnums.h"

namespace game {

/// How the settings panel looks when it is opened in a level of one difficulty.
struct LevelDifficultyImages {
    game::LevelDifficulty LevelDifficulty;
    ui::BoxStyle BG;
    /// The outline of the title.
    Color Ribbon;
    ui::BoxStyle SoundBg;
    ui::BoxStyle VibrationBg;
    Color toggleColor;
};

/// The settings panel and the two buttons on the top bar that open it, one at home and one on the board.
class SettingsView : public Component {
public:
    struct Row {
        Ref<ui::Box> background;
        /// The disc behind the row's icon.
        Ref<ui::Box> accent;
        Ref<ui::Toggle> toggle;
    };

    void HandleSettingTapped();
    void HandleSettingTappedInGame();
    void HandleMusicTapped() { OnMusicTapped.Raise(); }
    void HandleHapticTapped() { OnHapticsTapped.Raise(); }
    void HandleColorblindTapped() { OnColorblindTapped.Raise(); }

    /// These switch the buttons, not the panel.
    void Show() { holder->SetActive(true); }
    void Hide() { holder->SetActive(false); }
    void OpenCloseSettings(bool open);

    void EnableDisableMusic(bool enabled) { music.toggle->SetIsOnWithoutNotify(enabled); }
    void EnableDisableHaptics(bool enabled) { haptics.toggle->SetIsOnWithoutNotify(enabled); }
    void EnableDisableColorblind(bool enabled) { colorBlind.toggle->SetIsOnWithoutNotify(enabled); }
    void ChangeStateAssistColorblind(bool shown) { assistColorblind->SetActive(shown); }

    Event<> OnSettingsTapped;
    Event<> OnMusicTapped;
    Event<> OnHapticsTapped;
    Event<> OnColorblindTapped;

    Ref<Object> holder;
    Ref<ui::Button> launchpadButton;
    Ref<ui::Button> gameplayButton;
    /// From its usual place to the one it takes beside the quest bar or the profile: a shift in x, and a height.
    float crowdedShiftX = 0;
    float crowdedY = 0;

    Ref<Object> holderSettingsPopup;
    Ref<ui::Button> closeButton;
    Ref<ui::Box> background;
    Ref<ui::Text> ribbon;
    Row music;
    Row haptics;
    Row colorBlind;
    Ref<Object> assistColorblind;
    Ref<ui::Button> returnHome;
    /// The first is also the home screen's.
    std::vector<LevelDifficultyImages> levelDifficultyImages;

private:
    void OnCreate() override;
    void HandleReturnHomeTapped();
    void Restyle();
    void PlaceHolder();

    bool inGame_ = false;
    bool topBarShown_ = false;
    bool onLaunchpad_ = false;
    Vec2 holderPosition_{0};
};

}  // namespace game
