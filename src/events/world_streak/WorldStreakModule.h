#pragma once

#include "Prelude.h"
#include "core/hub/LiveEventModule.h"

namespace game {

/// The world streak: its service, its screens and its turn, which holds the home screen before the others.
LiveEventModule WorldStreakModule();

}  // namespace game
