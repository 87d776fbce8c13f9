#pragma once

#include "Prelude.h"

namespace game {

void InstallShop();

}  // namespace game
