/*
 * Plays preset vibrations on the first SDL haptic device that can rumble, and remembers the latest
 * of them. `Open` fills the per-game `Motor`, and until it has found a device `Play` only adds to
 * the history. The `Motor` destructor gives back what `Open` took.
 */
#include "engine/audio/Haptics.h"

#include <SDL.h>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr size_t kRememberedVibrations = 256;

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

Rumble RumbleOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return {0.3f, 15};
        case HapticPreset::Success: return {0.6f, 160};
        case HapticPreset::Warning: return {0.7f, 240};
        case HapticPreset::Failure: return {0.9f, 400};
        case HapticPreset::LightImpact: return {0.35f, 30};
        case HapticPreset::MediumImpact: return {0.6f, 60};
        case HapticPreset::HeavyImpact: return {1.0f, 120};
        case HapticPreset::RigidImpact: return {1.0f, 30};
        case HapticPreset::SoftImpact: return {0.2f, 60};
    }
    return {};
}

struct Motor {
    // The device is closed before its subsystem goes, and `started` ensures that only a successful
    // start is undone.
    ~Motor() {
        if (device) SDL_HapticClose(device);
        if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    bool started = false;
    SDL_Haptic* device = nullptr;
    std::deque<HapticPreset> played;
};

SDL_Haptic* OpenFirstThatRumbles() {
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (!device) continue;
        // A device can open and still be unable to rumble; such a one is closed before the next is
        // tried.
        if (SDL_HapticRumbleInit(device) == 0) return device;
        SDL_HapticClose(device);
    }
    return nullptr;
}

}  // namespace

void Haptics::Open() {
    Motor& motor = PerGame<Motor>();
    // A second call must not start the subsystem again, as the destructor quits it only once.
    if (motor.started) return;
    motor.started = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (motor.started) motor.device = OpenFirstThatRumbles();
}

void Haptics::Play(HapticPreset preset) {
    Motor& motor = PerGame<Motor>();
    if (motor.device) {
        const Rumble rumble = RumbleOf(preset);
        SDL_HapticRumblePlay(motor.device, rumble.strength, rumble.milliseconds);
    }
    motor.played.push_back(preset);
    // One preset is added per call, so dropping one is enough to keep 256.
    if (motor.played.size() > kRememberedVibrations) motor.played.pop_front();
}

const std::deque<HapticPreset>& Haptics::Played() {
    return PerGame<Motor>().played;
}

}  // namespace engine
