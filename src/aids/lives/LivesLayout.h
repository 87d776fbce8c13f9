#pragma once

#include "Prelude.h"

namespace game {

void InstallLives();

}  // namespace game
