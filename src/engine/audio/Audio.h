#pragma once

#include "engine/base/Standard.h"

namespace engine {

/// A mono sound, as samples from -1 to 1. Its name identifies it.
struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::string name;
    std::vector<float> samples;

    float Length() const { return float(samples.size()) / kSampleRate; }
};

/// The running game's sound output. It is silent until it is opened, so tests and tools never touch a device.
class Audio {
public:
    struct Playback {
        std::string clip;
        float volume = 1;
    };

    /// Takes the default sound device until the game is torn down. Without one the game stays silent.
    static void Open();
    /// Plays the clip once, over whatever else is playing; `volume` runs from 0 to 1.
    static void PlayOneShot(const AudioClip& clip, float volume = 1);
    /// Drops later sounds; those already playing run to their end.
    static void SetMuted(bool muted);
    /// The latest sounds, oldest first, whether or not a device was there to play them.
    static const std::deque<Playback>& Played();
};

}  // namespace engine
