#pragma once

#include "Prelude.h"

namespace game {

enum class SoundType {
    LevelComplete,
    Move,
    BusLeave,
    CoinCollect,
    Horn,
    UnlockBarBump,
    UnlockBarPopup,
    BombTick,
    BombHit,
    IceCrack,
    IvyBreak,
    IvySpread,
    // The board's obstacles.
    TunnelPop,
    PinPull,
    BlockSlide,
    BeltTurn,
    LockCount,
    GatesOpen,
    // The wonder wheel.
    WheelSpinStart,
    WheelSpin,
    WheelTick,
    WheelPointEarned,
    WheelJackpot,
    WheelMultiplier,
    WheelNotEnough,
    WheelFlyComplete,
    WheelBarFill,
};

/// Plays one-shot sound effects and keeps the mute switch.
class ISoundAPI {
public:
    virtual ~ISoundAPI() = default;

    virtual bool Muted() const = 0;
    virtual void SwitchMuted() = 0;
    virtual void MuteAudio(bool mute) = 0;
    /// The same sound never starts twice within a tenth of a second.
    virtual void PlaySFX(SoundType type, float volume = 1) = 0;
};

}  // namespace game
