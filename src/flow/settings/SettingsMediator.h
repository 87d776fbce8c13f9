#pragma once

#include "Prelude.h"

namespace game {

class SettingsView;

/// Keeps the sound, haptics and colour-blind switches, and opens and closes their panel.
class SettingsMediator : public Component {
public:
    /// Toggles the panel as its button does, but without raising `OnSettingsVisibilityChanged`.
    void SettingsTapped();

    Event<bool /*open*/> OnSettingsVisibilityChanged;

    Ref<SettingsView> settingsView;

private:
    void OnCreate() override;
    void Start() override;
    void HandleSettingsTapped();
    void HandleMusicTapped();
    void HandleHapticsTapped();
    void HandleColorblindTapped();
    void ApplyMusic();
    void ApplyHaptics();

    bool settingsOpened_ = false;
    bool musicEnabled_ = true;
    bool hapticsEnabled_ = false;
    bool colorBlindEnabled_ = false;
};

}  // namespace game
