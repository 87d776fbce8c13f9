/*
 * Plays short sounds through SDL_mixer and remembers the latest ones. PlayOneShot passes a clip to
 * the Mixer, which copies its samples on first use and picks a voice. Without an open device
 * nothing sounds, yet plays are still recorded; while muted they are neither played nor recorded.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr int kVoices = 24;
constexpr int kBufferSamples = 512;
constexpr size_t kRememberedSounds = 256;

class Mixer {
public:
    ~Mixer() {
        if (!open_) return;
        // Closed before the members go, since the mixer's thread may still be reading samples in
        // `clips_`.
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Open() {
        if (open_) return;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            // Allowing no change of format makes SDL convert for the device, so clips are mixed as they are.
            open_ = Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) == 0;
            // Gives back the subsystem, so a later Open can start afresh.
            if (!open_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        if (open_) {
            Mix_AllocateChannels(kVoices);
        } else {
            Log::Info("Playing without sound: {}", SDL_GetError());
        }
    }

    void Play(const AudioClip& clip, float volume) {
        if (!open_ || clip.samples.empty()) return;
        int voice = Mix_GroupAvailable(kAnyGroup);
        // With every voice busy, the one that has played longest is cut off. Passing -1 on to
        // Mix_Volume would change all voices.
        if (voice < 0) voice = Mix_GroupOldest(kAnyGroup);
        Mix_Volume(voice, int(volume * MIX_MAX_VOLUME));
        Mix_PlayChannel(voice, &Load(clip), 0);
    }

private:
    static constexpr int kAnyGroup = -1;

    /// The mixer's thread reads a copy of the samples, so a clip may go away while it sounds.
    struct LoadedClip {
        std::vector<float> samples;
        Mix_Chunk chunk{};
    };

    Mix_Chunk& Load(const AudioClip& clip) {
        LoadedClip& loaded = clips_[clip.name];
        // Empty means newly inserted, as Play turns away clips without samples. Later plays under
        // that name reuse this copy, whose address must hold while a voice reads it; map entries
        // do not move.
        if (loaded.samples.empty()) {
            loaded.samples = clip.samples;
            loaded.chunk.abuf = reinterpret_cast<Uint8*>(loaded.samples.data());
            loaded.chunk.alen = Uint32(loaded.samples.size() * sizeof(float));
            loaded.chunk.volume = MIX_MAX_VOLUME;
        }
        return loaded.chunk;
    }

    bool open_ = false;
    std::map<std::string, LoadedClip> clips_;
};

struct Output {
    Mixer mixer;
    bool muted = false;
    std::deque<Audio::Playback> played;
};

}  // namespace

void Audio::Open() {
    PerGame<Output>().mixer.Open();
}

void Audio::PlayOneShot(const AudioClip& clip, float volume) {
    Output& output = PerGame<Output>();
    if (output.muted) return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    output.mixer.Play(clip, volume);
    output.played.push_back({clip.name, volume});
    // The 257th entry pushes out the oldest.
    if (output.played.size() > kRememberedSounds) output.played.pop_front();
}

void Audio::SetMuted(bool muted) {
    PerGame<Output>().muted = muted;
}

const std::deque<Audio::Playback>& Audio::Played() {
    return PerGame<Output>().played;
}

}  // namespace engine
