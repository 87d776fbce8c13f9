#pragma once

#include "Prelude.h"

namespace game {

/// The board's world and its rules, ready for `GameplayManager::StartLevel`.
void InstallBoard();

}  // namespace game
