#pragma once

#include "Prelude.h"

namespace game {

void InstallHeadsUp();

}  // namespace game
