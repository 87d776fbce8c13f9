#pragma once

#include "Prelude.h"
#include "platform/Device.h"

namespace game {

/// Writes the game's version into a label.
class AppVersionRenderer : public Component {
public:
    Ref<ui::Text> label;

private:
    void Start() override { label->SetText(fmt::format("Version {}", Device::AppVersion())); }
};

}  // namespace game
