/*
 * Sets out the vibration interface: an implementation supplies the switch and `Play`, and the
 * named shortcuts call that virtual `Play`, so any check it makes on the switch covers them too.
 */
#pragma once

#include "Prelude.h"
#include "engine/audio/Haptics.h"

namespace game {

/// Plays vibrations, once the settings have enabled them.
class IHapticAPI {
public:
    virtual ~IHapticAPI() = default;

    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
    virtual void Play(HapticPreset preset) = 0;

    void PlaySoft() { Play(HapticPreset::SoftImpact); }
    void PlayMedium() { Play(HapticPreset::MediumImpact); }
    void PlayHeavy() { Play(HapticPreset::HeavyImpact); }
    void PlaySuccess() { Play(HapticPreset::Success); }
};

}  // namespace game
