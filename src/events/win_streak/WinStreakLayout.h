#pragma once

#include "Prelude.h"

namespace game {

class WinStreakLosePopup;

/// The win streak's service, its screen of tiers with the rocket, and its button on the home screen.
void InstallWinStreak();
/// The streak's block of the loss popups.
Ref<WinStreakLosePopup> BuildWinStreakWarning(ui::Node block);

}  // namespace game
