#pragma once

#include "Prelude.h"

namespace game {

void InstallTutorials();

}  // namespace game
