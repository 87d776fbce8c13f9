#pragma once

#include "Prelude.h"

namespace game {

/// The banners that announce a level's difficulty. Needs the board.
void InstallTheming();

}  // namespace game
