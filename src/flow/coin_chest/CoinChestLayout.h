#pragma once

#include "Prelude.h"

namespace game {

/// The coin chest's button on the home screen, its info popup and its opening.
void InstallCoinChest();

}  // namespace game
