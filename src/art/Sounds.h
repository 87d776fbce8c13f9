#pragma once
// The game's sound effects. Each is synthesised at its first use, or by `SynthesiseAll`, and lasts as long as the
// program.

#include "Prelude.h"
#include "engine/audio/Audio.h"

namespace game::sounds {

const AudioClip& LevelComplete();
const AudioClip& Move();
const AudioClip& BusLeave();
const AudioClip& CoinCollect();
const AudioClip& Horn();
const AudioClip& UnlockBarBump();
const AudioClip& UnlockBarPopup();
const AudioClip& BombTick();
const AudioClip& BombHit();
const AudioClip& IceCrack();
const AudioClip& IvyBreak();
const AudioClip& IvySpread();
const AudioClip& WheelTick();
const AudioClip& TunnelPop();
const AudioClip& PinPull();
const AudioClip& BlockSlide();
const AudioClip& BeltTurn();
const AudioClip& LockCount();
const AudioClip& GatesOpen();
const AudioClip& WheelSpinStart();
const AudioClip& WheelSpin();
const AudioClip& WheelPointEarned();
const AudioClip& WheelJackpot();
const AudioClip& WheelMultiplier();
const AudioClip& WheelNotEnough();
const AudioClip& WheelFlyComplete();
const AudioClip& WheelBarFill();

/// Synthesises every sound that is not yet made; another thread may call it, and the first frames that play a sound
/// then wait for no more than that sound.
void SynthesiseAll();

}  // namespace game::sounds
