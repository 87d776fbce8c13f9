#pragma once

#include "Prelude.h"

namespace game {

void InstallSplash();

}  // namespace game
