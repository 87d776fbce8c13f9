#pragma once

#include "Prelude.h"

namespace game {

void InstallProgression();

}  // namespace game
