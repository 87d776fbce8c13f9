/*
 * Owns the state of the three switches and of the panel, and passes each change on to the view,
 * the storage and the services. The view's events carry no value: a handler flips its own flag and
 * then writes that back to the switch. Start loads the stored choices and applies them, so view
 * and services begin in step with the flags.
 */
#include "flow/settings/SettingsMediator.h"

#include "core/analytics/ITrackAPI.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/PlayerPrefsManager.h"
#include "engine/audio/Audio.h"
#include "flow/settings/SettingsView.h"

namespace game {

namespace {

constexpr std::string_view kStorageMusic = "SETTINGS_MUSIC";
constexpr std::string_view kStorageHaptics = "SETTINGS_HAPTICS";

}  // namespace

void SettingsMediator::OnCreate() {
    ServiceLocator::Add<SettingsMediator>(this);
    // A request to leave the level toggles this panel, since its footer holds the button that
    // really leaves.
    Hub().OnLeaveLevelAsked.Add(this, &SettingsMediator::SettingsTapped);
}

void SettingsMediator::Start() {
    settingsView->OnSettingsTapped.Add(this, &SettingsMediator::HandleSettingsTapped);
    settingsView->OnMusicTapped.Add(this, &SettingsMediator::HandleMusicTapped);
    settingsView->OnHapticsTapped.Add(this, &SettingsMediator::HandleHapticsTapped);
    settingsView->OnColorblindTapped.Add(this, &SettingsMediator::HandleColorblindTapped);

    settingsView->OpenCloseSettings(false);
    // With nothing stored, music starts on and haptics off; a stored number other than 1 counts as
    // off.
    musicEnabled_ = ReadStored(kStorageMusic, 1) == 1;
    hapticsEnabled_ = ReadStored(kStorageHaptics, 0) == 1;
    colorBlindEnabled_ = PlayerPrefsManager::GetColorBlindSetting() == 1;
    ApplyMusic();
    ApplyHaptics();
    settingsView->EnableDisableColorblind(colorBlindEnabled_);
    Hub().OnChangedColorBlind.Raise();
}

void SettingsMediator::SettingsTapped() {
    settingsOpened_ = !settingsOpened_;
    settingsView->OpenCloseSettings(settingsOpened_);
    // The flag goes out as it is: true on opening blocks the board's rays, false on closing frees
    // them.
    Hub().OnBlockUnblockGameplayRays.Raise(settingsOpened_);
}

void SettingsMediator::HandleSettingsTapped() {
    SettingsTapped();
    OnSettingsVisibilityChanged.Raise(settingsOpened_);
}

void SettingsMediator::HandleMusicTapped() {
    musicEnabled_ = !musicEnabled_;
    ApplyMusic();
    WriteStored(kStorageMusic, musicEnabled_);
}

void SettingsMediator::HandleHapticsTapped() {
    hapticsEnabled_ = !hapticsEnabled_;
    ApplyHaptics();
    WriteStored(kStorageHaptics, hapticsEnabled_);
}

void SettingsMediator::HandleColorblindTapped() {
    colorBlindEnabled_ = !colorBlindEnabled_;
    settingsView->EnableDisableColorblind(colorBlindEnabled_);
    // The hint comes up whether the mode was turned on or off, and stays until
    // SettingsPopupController sees the next press.
    settingsView->ChangeStateAssistColorblind(true);
    // Stored before the event goes out, so a listener that reads the setting back finds the new
    // value.
    PlayerPrefsManager::SetColorBlindSetting(colorBlindEnabled_);
    Service<ITrackAPI>()->TrackColorBlindActivated(colorBlindEnabled_ ? "true" : "false");
    Hub().OnChangedColorBlind.Raise();
}

void SettingsMediator::ApplyMusic() {
    settingsView->EnableDisableMusic(musicEnabled_);
    Audio::SetMuted(!musicEnabled_);
}

void SettingsMediator::ApplyHaptics() {
    settingsView->EnableDisableHaptics(hapticsEnabled_);
    Service<IHapticAPI>()->SetIsEnabled(hapticsEnabled_);
}

}  // namespace game
