#include "events/world_streak/WorldStreakModule.h"

#include "events/world_streak/WinStreakController.h"
#include "events/world_streak/WinStreakWorldLayout.h"

namespace game {

LiveEventModule WorldStreakModule() {
    // When a new edition or a reached chest opens its own screen, that screen holds the home screen first.
    return {.name = "WorldStreak", .install = InstallWorldStreak, .turn = TurnOf<WinStreakController>};
}

}  // namespace game
