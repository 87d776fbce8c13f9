#pragma once

#include "Prelude.h"

namespace game {

class Level;

/// Gives a stage its street, and the park or beach that closes in around its grid once the grid's size is known.
void BuildSurroundings(const Ref<Level>& level, bool isSeaside);

}  // namespace game
