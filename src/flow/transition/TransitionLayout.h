#pragma once

#include "Prelude.h"

namespace game {

void InstallTransition();

}  // namespace game
