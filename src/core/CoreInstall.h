#pragma once

#include "Prelude.h"

namespace game {

/// The services that every feature stands on. They come first in the scene.
void InstallCore();

}  // namespace game
