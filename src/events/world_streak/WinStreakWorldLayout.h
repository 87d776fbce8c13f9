#pragma once

#include "Prelude.h"

namespace game {

/// The world edition of the win streak: its controller, its world of podiums, the prize screen and its small views.
void InstallWorldStreak();

}  // namespace game
