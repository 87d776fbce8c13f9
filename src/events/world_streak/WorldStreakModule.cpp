#include "events/world_streak/WorldStreakModule.h"

#include "events/world_streak/WinStreakController.h"
#include "events/world_streak/WinStreakWorldLayout.h"

namespace game {

LiveEventModule WorldStreakModule() {
    // When a new edition or a reached chest opens its own screen, that screen holds the home screen first.
    return {
        .name = "WorldStreak",
        .install = InstallWorldStreak,
        .turn = TurnOf<WinStreakController>,
        // First of all the turns, before the offers.
        .launchpadOrder = 0,
        .leavingQuestion = LeavingQuestion{
            .isDue = [] { return Service<WinStreakController>()->IsEnabledAndInTime(); },
            .ask =
                [](Action onKeepPlaying, Action onLeave) {
                    Service<WinStreakController>()->ShowRestartPopupFromHUD(onKeepPlaying, onLeave);
                },
            .close = [] { Service<WinStreakController>()->HideRestartPopupFromHUD(); },
        },
        .homeButton = "WorldStreakButton",
        .remoteRecords =
            {{"WIN_STREAK_3.8",
              R"({"enabled": true, "unlocksAt": 4, "numberOfPoints": 12, "events": [{"numberOfPoints": 12, "chests": [{"index": 3, "capModel": 1, "color": 2, "hearts": 1,
        "heartsTime": 30, "coins": 20, "tickets": 1, "boostersUndo": 1, "boostersAddSlot": 1,
        "boostersPickPassenger": 1}], "checkpoints": [4, 8, 12]}]})"}},
    };
}

}  // namespace game
