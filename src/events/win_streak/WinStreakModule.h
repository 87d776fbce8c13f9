#pragma once

#include "Prelude.h"
#include "core/hub/LiveEventModule.h"

namespace game {

/// The win streak: its service and screens, its turn, its warning, its reward title and its developer rows.
LiveEventModule WinStreakModule();

}  // namespace game
