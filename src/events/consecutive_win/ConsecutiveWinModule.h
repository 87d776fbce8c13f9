#pragma once

#include "Prelude.h"
#include "core/hub/LiveEventModule.h"

namespace game {

/// The run of consecutive wins: its popups, its settling of a level left unfinished and its warning.
LiveEventModule ConsecutiveWinModule();

}  // namespace game
