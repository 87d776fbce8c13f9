#pragma once

#include "Prelude.h"

namespace game {

/// The win streak's service, its screen of tiers with the rocket, and its button on the home screen.
void InstallWinStreak();

}  // namespace game
