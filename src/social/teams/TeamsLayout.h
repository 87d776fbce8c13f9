#pragma once

#include "Prelude.h"

namespace game {

void InstallTeams();

}  // namespace game
