#pragma once

#include "Prelude.h"

namespace game {

/// Builds the game's one scene.
void ComposeGameScene();

}  // namespace game
