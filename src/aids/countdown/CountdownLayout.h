#pragma once

#include "Prelude.h"

namespace game {

/// Where the countdown's clock stands, from the top centre of the safe area. The timed level's banner flies to it.
inline constexpr Vec2 kLevelTimerClock{-420, -100};

void InstallCountdown();

}  // namespace game
