#pragma once

#include "Prelude.h"

namespace game {

void InstallDevTools();

}  // namespace game
