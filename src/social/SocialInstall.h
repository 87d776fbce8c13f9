#pragma once

#include "Prelude.h"

namespace game {

void InstallSocial();

}  // namespace game
