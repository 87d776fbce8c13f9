#pragma once

#include "engine/base/Standard.h"

namespace engine {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// The running game's vibration motor. It is still until it is opened.
class Haptics {
public:
    /// Takes the first device that can rumble, if there is one, until the game is torn down.
    static void Open();
    static void Play(HapticPreset preset);
    /// The latest vibrations, oldest first, whether or not a device was there to play them.
    static const std::deque<HapticPreset>& Played();
};

}  // namespace engine
