#pragma once

#include "Prelude.h"
#include "core/sdk/Orvanthe.h"

namespace game {

/// Lets a button open the publisher's privacy settings.
class PrivacySettingsRenderer : public Component {
public:
    Ref<ui::Button> button;

private:
    void Start() override { button->onClick.Add(this, Orvanthe::ShowSettingsView); }
};

}  // namespace game
