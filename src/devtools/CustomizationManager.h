#pragma once

#include "Prelude.h"

namespace game {

/// The tools for capturing videos of the game.
/// TODO(devtools): always switched off.
class CustomizationManager {
public:
    static bool IsCustomCameraActive() { return false; }
};

}  // namespace game
