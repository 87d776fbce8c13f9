/*
 * Reads the settings of the player boards and of the weekly league from remote JSON values.
 */
#include "social/leaderboard/LeaderboardConfig.h"

#include "core/config/RemoteValues.h"
#include "social/leaderboard/WeeklyLeaderboardConfig.h"

namespace game {

std::shared_ptr<LeaderboardConfig> RemoteValues::LeaderboardConfig() {
    // Inside the class the bare name finds this method, so the type needs game::.
    return DeserializeJson<game::LeaderboardConfig>("leaderboard_config");
}

std::shared_ptr<WeeklyLeaderboardConfig> RemoteValues::WeeklyLeaderboardConfig() {
    return DeserializeJson<game::WeeklyLeaderboardConfig>("weekly_leaderboard_config");
}

}  // namespace game
