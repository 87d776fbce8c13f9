/*
 * Builds the weekly tournament's event descriptor, whose skip action marks the tutorial as shown
 * in LeaderboardPrefs.
 */
#include "social/leaderboard/WeeklyLeaderboardModule.h"

#include "social/leaderboard/LeaderboardPrefs.h"

namespace game {

LiveEventModule WeeklyLeaderboardModule() {
    return {.name = "WeeklyLeaderboard", .rewardTitleIcon = "trophy", .skipTutorial = [] {
                LeaderboardPrefs::SetWeeklyLeaderboardTutorialShown(true);
            }};
}

}  // namespace game
