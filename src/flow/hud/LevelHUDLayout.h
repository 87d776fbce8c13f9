#pragma once

#include "Prelude.h"

namespace game {

void InstallLevelHUD();

}  // namespace game
