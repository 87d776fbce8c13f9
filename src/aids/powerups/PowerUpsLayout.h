#pragma once

#include "Prelude.h"

namespace game {

void InstallPowerUps();

}  // namespace game
