#pragma once

#include "Prelude.h"

namespace game {

void InstallCountdown();

}  // namespace game
