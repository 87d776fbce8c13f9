#pragma once

#include "Prelude.h"
#include "core/hub/LiveEventModule.h"

namespace game {

/// The weekly tournament, as the live events' loops see it: its reward title and its introduction. Its boards and
/// its turn belong to the leaderboards.
LiveEventModule WeeklyLeaderboardModule();

}  // namespace game
