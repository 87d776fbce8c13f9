#pragma once

#include "Prelude.h"
#include "flow/settings/SettingsView.h"

namespace game {

/// Puts the colour-blind hint away at the next press, wherever that lands.
class SettingsPopupController : public Component {
public:
    Ref<SettingsView> settingsView;

private:
    void Update() override {
        if (Input::GetPointer().wentDown) settingsView->ChangeStateAssistColorblind(false);
    }
};

}  // namespace game
