#pragma once

#include "Prelude.h"

namespace game {

/// The rating prompt and the compensation popup.
void InstallPrompts();

}  // namespace game
