/*
 * Builds the record that describes the win streak to the hub: its installer, turn, loss warning,
 * cheats, home button name and a default remote record. The functions are handed over uncalled, so
 * building the record changes no progress. The two cheat actions work straight on the stored
 * values in WinStreakPrefs and do not go through the manager.
 */
#include "events/win_streak/WinStreakModule.h"

#include "core/config/RemoteValues.h"
#include "events/win_streak/WinStreakConfig.h"
#include "events/win_streak/WinStreakLayout.h"
#include "events/win_streak/WinStreakLosePopup.h"
#include "events/win_streak/WinStreakManager.h"
#include "events/win_streak/WinStreakPrefs.h"

namespace game {

LiveEventModule WinStreakModule() {
    return {
        .name = "WinStreak",
        .cheatCategory = "Win Streak",
        .install = InstallWinStreak,
        .turn = TurnOf<WinStreakManager>,
        .launchpadOrder = 2,
        .turnMayLeaveHome = true,
        .settleUnfinishedLevel = UnfinishedLevelOf<WinStreakManager>,
        .lossWarning = LossWarningLook{.order = 3,
                                       .name = "WinStreakWarning",
                                       .icon = "flame",
                                       .text = "Give up now and your win streak ends!",
                                       .build = BuildWinStreakWarning},
        .rewardTitleIcon = "flame",
        .cheats = {{"WinStreak"},
                   {"AddWinStreak",
                    [](const CheatNumbers& number) {
                        // Only the stored tier is written. The claimed flags stay as they are, so
                        // a chest that was already opened is not offered again when this cheat
                        // passes its tier.
                        WinStreakPrefs::SetWinStreakCurrentTier(
                            CheatCountPlus(WinStreakPrefs::GetWinStreakCurrentTier(), number("WinStreak")));
                    }},
                   {"ResetWinStreak",
                    [](const CheatNumbers&) {
                        // The remote record is asked for when the cheat runs, and its top tier
                        // bounds the claimed flags that are cleared.
                        WinStreakPrefs::ResetWinStreakPrefs(WinStreakNewConfig::Remote()->MaxStreakCount);
                    }}},
        .homeButton = "WinStreakButton",
        .remoteRecords = {{"win_streak_config_v2",
                           R"({"MaxStreakCount": 50, "CheckpointConfigs": [{"Index": 3, "ChestTier": "Tier1",
        "Rewards": [{"ID": "Coin", "Amount": 100}]}, {"Index": 50, "ChestTier": "Tier3",
        "Rewards": [{"ID": "AddSlotBooster", "Amount": 5}]}]})"}},
    };
}

}  // namespace game
