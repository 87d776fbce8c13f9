#include "social/leaderboard/WeeklyLeaderboardModule.h"

#include "core/storage/PlayerPrefsManager.h"

namespace game {

LiveEventModule WeeklyLeaderboardModule() {
    return {.name = "WeeklyLeaderboard", .rewardTitleIcon = "trophy", .skipTutorial = [] {
                PlayerPrefsManager::SetWeeklyLeaderboardTutorialShown(true);
            }};
}

}  // namespace game
