#pragma once

#include "Prelude.h"

namespace game {

/// Marks the root of the interface that lies over the board.
class GameplayView : public Component {};

}  // namespace game
