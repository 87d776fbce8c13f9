#pragma once
// The ids of the level files in the order they are played, when no remote value says otherwise.

#include "Prelude.h"

namespace game::orders {

/// The 800 levels that a player meets first.
std::vector<int> Main();
/// The 250 levels after those.
std::vector<int> NewLevels();
/// The 598 levels that then repeat for ever.
std::vector<int> EndGameLoop();

// Shorter orders over the same files, for the progressions that are off by default.
std::vector<int> Old();
std::vector<int> New();
std::vector<int> NewLoop();

}  // namespace game::orders
