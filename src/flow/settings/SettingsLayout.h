#pragma once

#include "Prelude.h"

namespace game {

void InstallSettings();

}  // namespace game
