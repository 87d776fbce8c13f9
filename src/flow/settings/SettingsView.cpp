/*
 * Turns clicks on the settings widgets into events for the mediator, and styles and places those
 * widgets. The gear that was tapped sets a flag, which Restyle reads when the mediator opens the
 * panel in answer. Signals from the hub decide where the gears sit and whether the leave button
 * shows.
 */
#include "flow/settings/SettingsView.h"

#include "board/gameplay/GameplayManager.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"

namespace game {

void SettingsView::OnCreate() {
    // Taken before PlaceHolder can run; read later, it might be the crowded place, and the shift
    // would add up.
    holderPosition_ = holder->AnchoredPosition();
    colorBlind.background->SetActive(RemoteValues::ColorBlindActive());
    ChangeStateAssistColorblind(false);
    returnHome->SetActive(false);

    launchpadButton->onClick.Add(this, &SettingsView::HandleSettingTapped);
    gameplayButton->onClick.Add(this, &SettingsView::HandleSettingTappedInGame);
    // Closing raises the same event as the gears, as the mediator simply toggles.
    closeButton->onClick.Add(this, [this] { OnSettingsTapped.Raise(); });
    music.toggle->onChanged.Add(this, &SettingsView::HandleMusicTapped);
    haptics.toggle->onChanged.Add(this, &SettingsView::HandleHapticTapped);
    colorBlind.toggle->onChanged.Add(this, &SettingsView::HandleColorblindTapped);
    returnHome->onClick.Add(this, &SettingsView::HandleReturnHomeTapped);

    Hub().OnLaunchPadVisible.Add(this, [this](bool isVisible) { returnHome->SetActive(!isVisible); });
    Hub().OnTopBarShown.Add(this, [this](bool isShown) {
        topBarShown_ = isShown;
        PlaceHolder();
    });
    Hub().UpdateTopBarByMainMenu.Add(this, [this](bool isHomeLayout) {
        onLaunchpad_ = isHomeLayout;
        PlaceHolder();
    });
}

void SettingsView::HandleSettingTapped() {
    // Set before the event, because the handler may open and restyle the panel within the same
    // call.
    inGame_ = false;
    OnSettingsTapped.Raise();
}

void SettingsView::HandleSettingTappedInGame() {
    inGame_ = true;
    OnSettingsTapped.Raise();
}

void SettingsView::HandleReturnHomeTapped() {
    Service<GameplayManager>()->HandleExitButtonTapped();
}

void SettingsView::OpenCloseSettings(bool open) {
    // Styled before it is shown, so the look of the last opening doesn't flash up.
    if (open) Restyle();
    holderSettingsPopup->SetActive(open);
}

void SettingsView::Restyle() {
    const auto levels = Service<ILevelBasedGameplayAPI>();
    const auto match = std::ranges::find(levelDifficultyImages, levels->GetLevelDifficulty(levels->CurrentLevel()),
                                         &LevelDifficultyImages::LevelDifficulty);
    // A panel opened from the home gear takes the first look even if the current level is hard,
    // and so does a difficulty without an entry. The list must not be empty, or at(0) throws.
    const LevelDifficultyImages& images =
        inGame_ && match != levelDifficultyImages.end() ? *match : levelDifficultyImages.at(0);

    background->style = images.BG;
    ribbon->style.outline = images.Ribbon;
    for (const Row* row : {&music, &haptics, &colorBlind}) {
        row->background->style = row == &music ? images.SoundBg : images.VibrationBg;
        row->accent->color = images.toggleColor;
    }
}

void SettingsView::PlaceHolder() {
    // Away from the home layout the usual place is kept, whatever the top bar or profile does.
    const bool isCrowded = onLaunchpad_ && (topBarShown_ || RemoteValues::ProfileIsActive());
    holder->SetAnchoredPosition(isCrowded ? Vec2(holderPosition_.x + crowdedShiftX, crowdedY) : holderPosition_);
}

}  // namespace game
