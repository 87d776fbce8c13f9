#pragma once
// One module for each mechanic. A module says when the mechanic is first taught and how to place it; it stays off
// until the game plays the mechanic.

#include "Mechanics.h"

namespace levels::modules {

std::vector<std::unique_ptr<Mechanic>> MakeAll();

}  // namespace levels::modules
