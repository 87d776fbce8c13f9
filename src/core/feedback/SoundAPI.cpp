/*
 * Plays one-shot effects by looking up the requested type in a fixed table, after a check that
 * drops quick repeats. The mute switch lives in storage rather than in a field, so it is read
 * again for each sound that gets that far and outlasts the session.
 */
#include "core/feedback/SoundAPI.h"

#include "art/Sounds.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/StoredValue.h"

namespace game {
namespace {

constexpr const char* kMutedKey = "muted";
constexpr double kMinRepeatSeconds = 0.1;

struct SoundEffect {
    SoundType type;
    // A function rather than a clip, which lets the table be a compile-time constant and fetches a
    // clip only when it is about to play.
    const AudioClip& (*clip)();
};

// Searched by type, so the order of rows is free, but a new `SoundType` stays silent until it has
// a row here.
constexpr SoundEffect kSoundEffects[] = {
    {SoundType::LevelComplete, sounds::LevelComplete},
    {SoundType::Move, sounds::Move},
    {SoundType::BusLeave, sounds::BusLeave},
    {SoundType::CoinCollect, sounds::CoinCollect},
    {SoundType::Horn, sounds::Horn},
    {SoundType::UnlockBarBump, sounds::UnlockBarBump},
    {SoundType::UnlockBarPopup, sounds::UnlockBarPopup},
    {SoundType::BombTick, sounds::BombTick},
    {SoundType::BombHit, sounds::BombHit},
    {SoundType::IceCrack, sounds::IceCrack},
    {SoundType::IvyBreak, sounds::IvyBreak},
    {SoundType::IvySpread, sounds::IvySpread},
    {SoundType::TunnelPop, sounds::TunnelPop},
    {SoundType::PinPull, sounds::PinPull},
    {SoundType::BlockSlide, sounds::BlockSlide},
    {SoundType::BeltTurn, sounds::BeltTurn},
    {SoundType::LockCount, sounds::LockCount},
    {SoundType::GatesOpen, sounds::GatesOpen},
    {SoundType::WheelSpinStart, sounds::WheelSpinStart},
    {SoundType::WheelSpin, sounds::WheelSpin},
    {SoundType::WheelTick, sounds::WheelTick},
    {SoundType::WheelPointEarned, sounds::WheelPointEarned},
    {SoundType::WheelJackpot, sounds::WheelJackpot},
    {SoundType::WheelMultiplier, sounds::WheelMultiplier},
    {SoundType::WheelNotEnough, sounds::WheelNotEnough},
    {SoundType::WheelFlyComplete, sounds::WheelFlyComplete},
    {SoundType::WheelBarFill, sounds::WheelBarFill},
};

}  // namespace

void SoundAPI::OnCreate() {
    ServiceLocator::Add<ISoundAPI>(this);
}

bool SoundAPI::Muted() const {
    return ReadStored(kMutedKey, false);
}

void SoundAPI::MuteAudio(bool mute) {
    WriteStored(kMutedKey, mute);
}

void SoundAPI::PlaySFX(SoundType type, float volume) {
    // A reference, so that the assignment below updates the stored time for this type alone;
    // different sounds do not hold each other back.
    double& playedAt = playedAtTime_[type];
    // A dropped request leaves the time as it was. With requests at 5.00, 5.06 and 5.12 seconds,
    // the second is dropped and the third plays, being 0.12 after the first.
    if (Time::Real() - playedAt < kMinRepeatSeconds) return;
    // Set before the mute check, so a request made while muted also starts the interval.
    playedAt = Time::Real();

    const auto* effect = std::ranges::find(kSoundEffects, type, &SoundEffect::type);
    if (effect == std::end(kSoundEffects)) {
        Log::Info("The sound type {} is not recognized.", int(type));
    } else if (!Muted()) {
        Audio::PlayOneShot(effect->clip(), volume);
    }
}

}  // namespace game
