#pragma once

#include "Prelude.h"
#include "core/hub/LiveEventModule.h"

namespace game {

/// The battle pass: its service and screens, its turn and its developer rows.
LiveEventModule BattlePassModule();

}  // namespace game
