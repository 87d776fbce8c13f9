#pragma once
// Opens every header of the game: the engine's vocabulary, usable without its namespace.

#include "engine/Engine.h"

namespace game {
using namespace engine;
}
