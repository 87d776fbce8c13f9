#pragma once

#include "Prelude.h"
#include "core/feedback/IHapticAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {

/// Passes vibrations on to the device. It stores nothing: the settings screen tells it the player's choice.
class HapticAPI : public Component, public IHapticAPI {
public:
    bool IsEnabled() const override { return isEnabled_; }
    void SetIsEnabled(bool enabled) override { isEnabled_ = enabled; }
    void Play(HapticPreset preset) override {
        if (isEnabled_) Haptics::Play(preset);
    }

protected:
    void OnCreate() override { ServiceLocator::Add<IHapticAPI>(this); }

private:
    bool isEnabled_ = false;
};

}  // namespace game
