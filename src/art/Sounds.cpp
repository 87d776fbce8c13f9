/*
 * Synthesises the game's sound effects from short lists of notes, so no audio files are read here.
 * `Synthesise` has `MixIn` add each note to one buffer, using `Wave` for the tone or filtered
 * random values for noise, and `Envelope` for the loudness, and then scales the whole to a set
 * peak. Each public function keeps its clip in a local static that is filled on the first call and
 * returned by reference afterwards. `SynthesiseAll` makes those first calls ahead of time.
 */
#include "art/Sounds.h"

#include <numbers>

namespace game::sounds {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
constexpr double kTurn = 2 * std::numbers::pi;
// Even a struck note still has exp(-5), about 0.7%, of its level at its end, and a held one has
// all of it. This last ramp takes either down to zero.
constexpr float kReleaseSeconds = 0.012f;

constexpr float kC5 = 523.25f, kE5 = 659.26f, kG5 = 783.99f, kA5 = 880.0f, kB5 = 987.77f;
constexpr float kC6 = 1046.5f, kD6 = 1174.66f, kE6 = 1318.51f, kG6 = 1567.98f, kA6 = 1760.0f, kC7 = 2093.0f;

// `Noise` never reaches `Wave`: `MixIn` makes it from random values.
enum class Timbre { Pure, Mallet, Bell, Reed, Noise };
using enum Timbre;

/// One voice of a sound. Times are in seconds and pitches in hertz; the pitch of noise is its brightness.
struct Note {
    // The clips below name these fields in designated initialisers, which must follow the order of
    // declaration, so moving a field breaks them.
    Timbre timbre = Pure;
    float at = 0;
    float length = 0;
    // Must be set above zero, since `MixIn` divides by it to find the glide.
    float pitch = 0;
    // The pitch at the note's end; when unset, the pitch stays constant.
    std::optional<float> glideTo{};
    // Counts only against the other notes of the same clip, because the finished mix is scaled to
    // its peak. On a clip's single note it changes nothing.
    float gain = 1;
    // Must be above zero, since `Envelope` divides by it.
    float attack = 0.003f;
    /// How fast it dies away: 0 holds it to its end, 5 is a struck note.
    float decay = 5;
};

/// The wave at that angle of its fundamental. Struck timbres lose their overtones as they ring out.
double Wave(Timbre timbre, double angle, float progress) {
    // Bells use multiples that are not whole, so the angle has to keep growing: wrapped back after
    // a full turn, those partials would jump.
    const auto partial = [angle](double multiple) { return std::sin(angle * multiple); };
    // Falls from 1 to about 0.05 halfway through the note and to 0.002 at its end.
    const double fresh = std::exp(-6 * progress);
    switch (timbre) {
        case Mallet: return partial(1) + fresh * (0.25 * partial(2) + 0.3 * partial(4));
        // The partials at 1 and 2 last as long as the note; the ones at 2.76 and 5.4 do not fit
        // the harmonic series and give the metallic strike.
        case Bell: return partial(1) + 0.3 * partial(2) + fresh * (0.25 * partial(2.76) + 0.1 * partial(5.4));
        // The overtones are not multiplied by `fresh`, so the tone stays equally rich to its end.
        // The sum can go beyond 1, which the final scaling evens out.
        case Reed: return partial(1) + 0.6 * partial(2) + 0.45 * partial(3) + 0.2 * partial(4) + 0.12 * partial(5);
        default: return partial(1);
    }
}

/// Every note rises from silence and returns to it, so none of them clicks.
float Envelope(const Note& note, float time) {
    const float rise = std::min(time / note.attack, 1.0f);
    // Stays at 1 until the last 12 ms: a note of 0.35 s begins this ramp at 0.338 s.
    const float fall = std::min((note.length - time) / kReleaseSeconds, 1.0f);
    // The decay is relative to the note's length, so with a decay of 5 a note is at about 8%
    // halfway through, be it long or short.
    return note.gain * rise * fall * std::exp(-note.decay * time / note.length);
}

void MixIn(std::vector<float>& samples, const Note& note, Random& random) {
    const auto first = size_t(note.at * kRate);
    const auto count = size_t(note.length * kRate);
    // Only ever grows the buffer, filling it with silence. Notes may therefore come in any order
    // and overlap, and a gap between two notes stays silent.
    samples.resize(std::max(samples.size(), first + count));

    // The ratio of end to start pitch. Raised to the progress, it moves the pitch by equal musical
    // intervals in equal times: from 380 to 980 Hz the midpoint is about 610, not 680.
    const float glide = note.glideTo.value_or(note.pitch) / note.pitch;
    double angle = 0;
    double hiss = 0;
    double softHiss = 0;
    for (size_t i = 0; i < count; ++i) {
        const float time = float(i) / kRate;
        const float progress = time / note.length;
        const double step = kTurn * note.pitch * std::pow(glide, progress) / kRate;
        // Adding up the steps keeps the wave continuous while the pitch glides. Multiplying the
        // current pitch by the time would shift the phase and bend the pitch wrongly.
        angle += step;
        if (note.timbre == Noise) {
            // Two low-pass stages, with the level that they take away put back.
            const double openness = 1 - std::exp(-step);
            // `openness` lies between 0 and 1 and grows with the pitch, which acts as the cutoff
            // of the filter. The narrower the filter, the louder its input: at an openness of 0.04
            // the random value is multiplied by 5.
            hiss += openness * (random.Range(-1.0f, 1.0f) / std::sqrt(openness) - hiss);
            // Smooths the first stage's output again for a steeper cut above the pitch. Both
            // levels carry over from sample to sample, so they are declared outside the loop.
            softHiss += openness * (hiss - softHiss);
        }
        const double wave = note.timbre == Noise ? softHiss : Wave(note.timbre, angle, progress);
        // Adds to what earlier notes left there, which is what makes chords.
        samples[first + i] += float(wave) * Envelope(note, time);
    }
}

/// Mixes the notes and scales them so that the loudest sample is `peak`.
AudioClip Synthesise(std::string name, float peak, std::initializer_list<Note> notes) {
    AudioClip clip{std::move(name), {}};
    // One generator serves all notes of the clip, so two noise notes draw different values.
    Random random;
    for (const Note& note : notes) MixIn(clip.samples, note, random);

    // Needs at least one sample, and the scaling below one that is not zero, so a clip must have
    // an audible note.
    const auto [lowest, highest] = std::ranges::minmax(clip.samples);
    // The larger swing of the two counts: a mix from -1.5 to 1.2 with a peak of 0.6 is scaled by
    // 0.4 and ends up from -0.6 to 0.48.
    const float scale = peak / std::max(-lowest, highest);
    for (float& sample : clip.samples) sample *= scale;
    return clip;
}

}  // namespace

// clang-format off

const AudioClip& LevelComplete() {
    // A climb through C, E, G and C whose notes overlap, as they start 0.11 s apart and last 0.35
    // s. The closing chord enters at 0.66 s, its bells 0.02 s apart, over a reed at half of C5's
    // pitch, an octave below it.
    static const AudioClip fanfare = Synthesise("LevelComplete", 0.6f, {
        {.timbre = Mallet, .at = 0.00f, .length = 0.35f, .pitch = kC5},
        {.timbre = Mallet, .at = 0.11f, .length = 0.35f, .pitch = kE5},
        {.timbre = Mallet, .at = 0.22f, .length = 0.35f, .pitch = kG5},
        {.timbre = Mallet, .at = 0.33f, .length = 0.35f, .pitch = kC6},
        {.timbre = Mallet, .at = 0.55f, .length = 0.25f, .pitch = kG5},
        {.timbre = Bell, .at = 0.66f, .length = 1.0f, .pitch = kC6, .gain = 0.7f},
        {.timbre = Bell, .at = 0.68f, .length = 1.0f, .pitch = kE6, .gain = 0.4f},
        {.timbre = Bell, .at = 0.70f, .length = 1.0f, .pitch = kG6, .gain = 0.3f},
        {.timbre = Reed, .at = 0.66f, .length = 1.0f, .pitch = kC5 / 2, .gain = 0.35f, .attack = 0.03f},
    });
    return fanfare;
}

const AudioClip& Move() {
    static const AudioClip bubble = Synthesise("Move", 0.4f, {
        {.length = 0.11f, .pitch = 380, .glideTo = 980, .decay = 4},
    });
    return bubble;
}

const AudioClip& BusLeave() {
    // The second reed enters at 0.28 s, before the first ends at 0.35 s, so the engine seems to
    // change gear without a gap. The noise swells for 0.4 s beneath both.
    static const AudioClip revving = Synthesise("BusLeave", 0.35f, {
        {.timbre = Reed, .length = 0.35f, .pitch = 85, .glideTo = 170, .attack = 0.06f, .decay = 1},
        {.timbre = Reed, .at = 0.28f, .length = 0.6f, .pitch = 120, .glideTo = 260, .attack = 0.08f, .decay = 4},
        {.timbre = Noise, .length = 0.85f, .pitch = 400, .glideTo = 1800, .gain = 1.2f, .attack = 0.4f, .decay = 3},
    });
    return revving;
}

const AudioClip& CoinCollect() {
    static const AudioClip chime = Synthesise("CoinCollect", 0.3f, {
        {.timbre = Bell, .length = 0.1f, .pitch = kG6, .gain = 0.7f, .decay = 3},
        {.timbre = Bell, .at = 0.055f, .length = 0.3f, .pitch = kC7},
    });
    return chime;
}

const AudioClip& Horn() {
    // Two pitches sound together in each toot. The first pair ends at 0.11 s and the second starts
    // at 0.16 s, which leaves 0.05 s of silence between them. The low decay keeps the short toots
    // at about two thirds of their level until the release.
    static const AudioClip twoToots = Synthesise("Horn", 0.35f, {
        {.timbre = Reed, .length = 0.11f, .pitch = 349, .attack = 0.012f, .decay = 0.4f},
        {.timbre = Reed, .length = 0.11f, .pitch = 440, .attack = 0.012f, .decay = 0.4f},
        {.timbre = Reed, .at = 0.16f, .length = 0.24f, .pitch = 349, .attack = 0.012f, .decay = 1},
        {.timbre = Reed, .at = 0.16f, .length = 0.24f, .pitch = 440, .attack = 0.012f, .decay = 1},
    });
    return twoToots;
}

const AudioClip& UnlockBarBump() {
    static const AudioClip bump = Synthesise("UnlockBarBump", 0.45f, {
        {.length = 0.12f, .pitch = 260, .glideTo = 150},
        {.timbre = Mallet, .at = 0.02f, .length = 0.24f, .pitch = kE5, .gain = 0.8f},
    });
    return bump;
}

const AudioClip& UnlockBarPopup() {
    // The bells enter 0.06 to 0.08 s apart but ring for at least 0.5 s, so they pile up into a
    // chord. The last ends at 1.18 s, which is the clip's length.
    static const AudioClip shimmer = Synthesise("UnlockBarPopup", 0.5f, {
        {.length = 0.25f, .pitch = 300, .glideTo = 900, .gain = 0.6f, .attack = 0.05f, .decay = 2},
        {.timbre = Bell, .at = 0.12f, .length = 0.5f, .pitch = kG5},
        {.timbre = Bell, .at = 0.18f, .length = 0.5f, .pitch = kB5},
        {.timbre = Bell, .at = 0.24f, .length = 0.6f, .pitch = kD6},
        {.timbre = Bell, .at = 0.30f, .length = 0.7f, .pitch = kA6, .gain = 0.6f},
        {.timbre = Bell, .at = 0.38f, .length = 0.8f, .pitch = kG6},
    });
    return shimmer;
}

const AudioClip& BombTick() {
    static const AudioClip tickTock = Synthesise("BombTick", 0.4f, {
        {.timbre = Mallet, .length = 0.05f, .pitch = kD6, .attack = 0.001f},
        {.timbre = Mallet, .at = 0.11f, .length = 0.06f, .pitch = kA5, .gain = 0.7f, .attack = 0.001f},
    });
    return tickTock;
}

const AudioClip& BombHit() {
    // The noise's gain of 2 sets it against the falling tone and does not make the clip louder
    // than 0.7. It outlasts that tone by 0.3 s.
    static const AudioClip boom = Synthesise("BombHit", 0.7f, {
        {.length = 0.6f, .pitch = 150, .glideTo = 35},
        {.timbre = Noise, .length = 0.9f, .pitch = 2200, .glideTo = 90, .gain = 2},
    });
    return boom;
}

const AudioClip& IceCrack() {
    // The short attack matters here: the default of 3 ms would soften a burst that lasts only 40
    // ms.
    static const AudioClip shards = Synthesise("IceCrack", 0.4f, {
        {.timbre = Noise, .length = 0.04f, .pitch = 7000, .gain = 2, .attack = 0.001f},
        {.timbre = Noise, .at = 0.045f, .length = 0.09f, .pitch = 5000, .gain = 1.5f, .attack = 0.001f},
        {.timbre = Bell, .at = 0.03f, .length = 0.16f, .pitch = 2900, .gain = 0.35f},
        {.timbre = Bell, .at = 0.09f, .length = 0.18f, .pitch = 3550, .gain = 0.25f},
        {.timbre = Bell, .at = 0.15f, .length = 0.22f, .pitch = 2450, .gain = 0.2f},
    });
    return shards;
}

const AudioClip& IvyBreak() {
    static const AudioClip snap = Synthesise("IvyBreak", 0.45f, {
        {.timbre = Mallet, .length = 0.07f, .pitch = 620, .glideTo = 240, .attack = 0.001f},
        {.timbre = Noise, .length = 0.05f, .pitch = 3000, .attack = 0.001f},
        {.timbre = Noise, .at = 0.05f, .length = 0.24f, .pitch = 4000, .glideTo = 1500, .gain = 0.8f, .attack = 0.03f},
    });
    return snap;
}

const AudioClip& IvySpread() {
    // Three rising notes start 0.11 s apart and overlap by 0.03 s, each beginning higher than the
    // one before, over noise that brightens.
    static const AudioClip creeping = Synthesise("IvySpread", 0.35f, {
        {.timbre = Noise, .length = 0.45f, .pitch = 900, .glideTo = 3200, .attack = 0.2f, .decay = 3},
        {.timbre = Mallet, .at = 0.00f, .length = 0.14f, .pitch = 196, .glideTo = 247, .attack = 0.02f, .decay = 3},
        {.timbre = Mallet, .at = 0.11f, .length = 0.14f, .pitch = 233, .glideTo = 294, .attack = 0.02f, .decay = 3},
        {.timbre = Mallet, .at = 0.22f, .length = 0.22f, .pitch = 277, .glideTo = 370, .attack = 0.02f, .decay = 4},
    });
    return creeping;
}

const AudioClip& WheelTick() {
    // The noise lasts 20 ms, of which the release takes the last 12, so little of it is heard at
    // full level.
    static const AudioClip peg = Synthesise("WheelTick", 0.3f, {
        {.timbre = Mallet, .length = 0.035f, .pitch = 1500, .glideTo = 1100, .attack = 0.001f},
        {.timbre = Noise, .length = 0.02f, .pitch = 4000, .gain = 0.6f, .attack = 0.001f},
    });
    return peg;
}

const AudioClip& TunnelPop() {
    static const AudioClip pop = Synthesise("TunnelPop", 0.35f, {
        {.length = 0.09f, .pitch = 300, .glideTo = 760, .decay = 3},
        {.timbre = Mallet, .at = 0.05f, .length = 0.16f, .pitch = kG5, .gain = 0.5f},
    });
    return pop;
}

const AudioClip& PinPull() {
    static const AudioClip zip = Synthesise("PinPull", 0.4f, {
        {.timbre = Noise, .length = 0.22f, .pitch = 1200, .glideTo = 5200, .attack = 0.02f, .decay = 3},
        {.timbre = Mallet, .at = 0.16f, .length = 0.2f, .pitch = kC6, .glideTo = kE6},
    });
    return zip;
}

const AudioClip& BlockSlide() {
    // The knock at 0.45 s falls in the last moments of the scrape, like a block coming to rest.
    static const AudioClip scrape = Synthesise("BlockSlide", 0.35f, {
        {.timbre = Noise, .length = 0.5f, .pitch = 500, .glideTo = 260, .attack = 0.05f, .decay = 2},
        {.timbre = Reed, .length = 0.4f, .pitch = 70, .glideTo = 55, .gain = 0.4f, .attack = 0.04f, .decay = 3},
        {.timbre = Mallet, .at = 0.45f, .length = 0.15f, .pitch = 140, .attack = 0.001f},
    });
    return scrape;
}

const AudioClip& BeltTurn() {
    // Three knocks, each 30 Hz lower than the last, 0.1 s apart over one continuous rattle.
    static const AudioClip clatter = Synthesise("BeltTurn", 0.3f, {
        {.timbre = Mallet, .length = 0.05f, .pitch = 420, .attack = 0.001f},
        {.timbre = Mallet, .at = 0.1f, .length = 0.05f, .pitch = 390, .attack = 0.001f},
        {.timbre = Mallet, .at = 0.2f, .length = 0.05f, .pitch = 360, .attack = 0.001f},
        {.timbre = Noise, .length = 0.3f, .pitch = 700, .gain = 0.5f, .attack = 0.03f, .decay = 2},
    });
    return clatter;
}

const AudioClip& LockCount() {
    static const AudioClip click = Synthesise("LockCount", 0.35f, {
        {.timbre = Mallet, .length = 0.04f, .pitch = 2000, .attack = 0.001f},
        {.timbre = Bell, .at = 0.03f, .length = 0.2f, .pitch = kE6, .gain = 0.5f},
    });
    return click;
}

const AudioClip& GatesOpen() {
    // The bells climb through C, E and G while the noise is still opening up, and ring on to 1.1 s
    // after it ends at 0.6 s.
    static const AudioClip fanfare = Synthesise("GatesOpen", 0.5f, {
        {.timbre = Noise, .length = 0.6f, .pitch = 300, .glideTo = 1400, .attack = 0.1f, .decay = 2},
        {.timbre = Bell, .at = 0.2f, .length = 0.5f, .pitch = kC6},
        {.timbre = Bell, .at = 0.3f, .length = 0.5f, .pitch = kE6},
        {.timbre = Bell, .at = 0.4f, .length = 0.7f, .pitch = kG6},
    });
    return fanfare;
}

// The wonder wheel.

const AudioClip& WheelSpinStart() {
    static const AudioClip whoosh = Synthesise("WheelSpinStart", 0.4f, {
        {.timbre = Noise, .length = 0.5f, .pitch = 500, .glideTo = 2600, .attack = 0.05f, .decay = 3},
        {.timbre = Reed, .length = 0.3f, .pitch = 220, .glideTo = 440, .gain = 0.4f, .attack = 0.02f},
    });
    return whoosh;
}

const AudioClip& WheelSpin() {
    // Both voices last 3.2 s and fall in pitch, so the wheel seems to slow down. At a decay of 2
    // they still have about 14% of their level at the end, which the release fades out.
    static const AudioClip whirr = Synthesise("WheelSpin", 0.3f, {
        {.timbre = Noise, .length = 3.2f, .pitch = 1800, .glideTo = 500, .attack = 0.2f, .decay = 2},
        {.timbre = Reed, .length = 3.2f, .pitch = 110, .glideTo = 70, .gain = 0.25f, .attack = 0.2f, .decay = 2},
    });
    return whirr;
}

const AudioClip& WheelPointEarned() {
    static const AudioClip chime = Synthesise("WheelPointEarned", 0.45f, {
        {.timbre = Bell, .length = 0.3f, .pitch = kG5},
        {.timbre = Bell, .at = 0.08f, .length = 0.45f, .pitch = kC6},
    });
    return chime;
}

const AudioClip& WheelJackpot() {
    // The bell and the noise enter together at 0.3 s, just as the last of the three quick notes
    // fades.
    static const AudioClip fanfare = Synthesise("WheelJackpot", 0.6f, {
        {.timbre = Mallet, .length = 0.2f, .pitch = kC6},
        {.timbre = Mallet, .at = 0.1f, .length = 0.2f, .pitch = kE6},
        {.timbre = Mallet, .at = 0.2f, .length = 0.2f, .pitch = kG6},
        {.timbre = Bell, .at = 0.3f, .length = 1.1f, .pitch = kC7, .gain = 0.6f},
        {.timbre = Noise, .at = 0.3f, .length = 0.8f, .pitch = 5000, .gain = 0.3f, .decay = 3},
    });
    return fanfare;
}

const AudioClip& WheelMultiplier() {
    static const AudioClip click = Synthesise("WheelMultiplier", 0.4f, {
        {.timbre = Mallet, .length = 0.08f, .pitch = kA5, .attack = 0.001f},
        {.timbre = Mallet, .at = 0.06f, .length = 0.12f, .pitch = kE6, .attack = 0.001f},
    });
    return click;
}

const AudioClip& WheelNotEnough() {
    // Two falling buzzes with 0.02 s of silence between them.
    static const AudioClip buzz = Synthesise("WheelNotEnough", 0.35f, {
        {.timbre = Reed, .length = 0.14f, .pitch = 180, .attack = 0.005f, .decay = 1},
        {.timbre = Reed, .at = 0.16f, .length = 0.2f, .pitch = 140, .attack = 0.005f, .decay = 2},
    });
    return buzz;
}

const AudioClip& WheelFlyComplete() {
    static const AudioClip pop = Synthesise("WheelFlyComplete", 0.4f, {
        {.length = 0.12f, .pitch = 600, .glideTo = 1400, .decay = 4},
        {.timbre = Bell, .at = 0.05f, .length = 0.3f, .pitch = kD6, .gain = 0.5f},
    });
    return pop;
}

const AudioClip& WheelBarFill() {
    // Glides up exactly one octave, from C5 to C6; the bell joins 0.05 s before the glide ends.
    static const AudioClip rise = Synthesise("WheelBarFill", 0.35f, {
        {.timbre = Pure, .length = 0.35f, .pitch = kC5, .glideTo = kC6, .attack = 0.02f, .decay = 2},
        {.timbre = Bell, .at = 0.3f, .length = 0.3f, .pitch = kB5, .gain = 0.5f},
    });
    return rise;
}

// clang-format on

void SynthesiseAll() {
    // The returned references are ignored, as the call itself fills each static. A sound left off
    // this list still works, but is synthesised when it is first asked for, which delays that
    // moment; add new sounds here too.
    for (const auto sound : {&LevelComplete,  &Move,
                             &BusLeave,       &CoinCollect,
                             &Horn,           &UnlockBarBump,
                             &UnlockBarPopup, &BombTick,
                             &BombHit,        &IceCrack,
                             &IvyBreak,       &IvySpread,
                             &WheelTick,      &TunnelPop,
                             &PinPull,        &BlockSlide,
                             &BeltTurn,       &LockCount,
                             &GatesOpen,      &WheelSpinStart,
                             &WheelSpin,      &WheelPointEarned,
                             &WheelJackpot,   &WheelMultiplier,
                             &WheelNotEnough, &WheelFlyComplete,
                             &WheelBarFill})
        sound();
}

}  // namespace game::sounds
