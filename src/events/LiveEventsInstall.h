#pragma once

#include "Prelude.h"

namespace game {

void InstallLiveEvents();

}  // namespace game
