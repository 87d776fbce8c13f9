#pragma once

#include "Prelude.h"

namespace game {

void InstallWarnings();

}  // namespace game
