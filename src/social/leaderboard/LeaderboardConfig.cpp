#include "social/leaderboard/LeaderboardConfig.h"

#include "core/config/RemoteValues.h"

namespace game {

std::shared_ptr<LeaderboardConfig> RemoteValues::LeaderboardConfig() {
    return DeserializeJson<game::LeaderboardConfig>("leaderboard_config");
}

}  // namespace game
