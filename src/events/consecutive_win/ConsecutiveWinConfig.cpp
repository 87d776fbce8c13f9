/*
 * Reads the settings of the win run from their remote record.
 */
#include "events/consecutive_win/ConsecutiveWinConfig.h"

#include "core/config/RemoteValues.h"

namespace game {

std::shared_ptr<ConsecutiveWinConfig> RemoteValues::ConsecutiveWinConfig() {
    // The game:: is needed, as the bare name means this method here.
    return DeserializeJson<game::ConsecutiveWinConfig>("consecutive_win_config");
}

}  // namespace game
