#pragma once

#include "Prelude.h"
#include "core/feedback/ISoundAPI.h"

namespace game {

/// Plays the game's synthesised effects unless the player has muted them.
class SoundAPI : public Component, public ISoundAPI {
public:
    bool Muted() const override;
    void SwitchMuted() override { MuteAudio(!Muted()); }
    void MuteAudio(bool mute) override;
    void PlaySFX(SoundType type, float volume) override;

protected:
    void OnCreate() override;

private:
    std::map<SoundType, double> playedAtTime_;
};

}  // namespace game
