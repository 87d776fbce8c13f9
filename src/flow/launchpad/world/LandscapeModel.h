#pragma once

#include "Prelude.h"

namespace game {

/// Builds the land on both sides of one road segment. Answers the function that dresses it for a level.
std::function<void(int level)> BuildLandscape(const Target& parent);

}  // namespace game
