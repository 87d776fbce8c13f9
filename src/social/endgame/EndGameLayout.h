#pragma once

#include "Prelude.h"

namespace game {

class EndGameLeaderboardController;

/// Builds the end game's home buttons, its home look and its screens, hidden, and hands them to the controller.
void InstallEndGame(Ref<EndGameLeaderboardController> controller);

}  // namespace game
