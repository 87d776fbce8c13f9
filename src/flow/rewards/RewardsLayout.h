#pragma once

#include "Prelude.h"

namespace game {

void InstallRewards();

}  // namespace game
