#pragma once

#include "Prelude.h"

namespace game {

void InstallBoosters();

}  // namespace game
