#pragma once
// Opens every header of the game: the engine's vocabulary, and the platform's, usable without their namespaces.

#include "engine/Engine.h"

namespace platform {}

namespace game {
using namespace engine;
using namespace platform;
}  // namespace game
