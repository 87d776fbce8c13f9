#pragma once

#include "Prelude.h"

namespace game {

void InstallCompletion();

}  // namespace game
