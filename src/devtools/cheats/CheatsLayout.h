#pragma once

#include "Prelude.h"

namespace game {

/// The cheat button over the board and the panel that it opens.
void InstallCheats();

}  // namespace game
