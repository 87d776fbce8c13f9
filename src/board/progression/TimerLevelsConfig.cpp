/*
 * Asks for the countdown settings under the remote key `timer_config` at each call.
 */
#include "board/progression/TimerLevelsConfig.h"

#include "core/config/RemoteValues.h"

namespace game {

std::shared_ptr<TimerLevelsConfig> RemoteValues::TimerConfig() {
    return DeserializeJson<game::TimerLevelsConfig>("timer_config");
}

}  // namespace game
