#include "events/battle_pass/BattlePassRemoteConfigs.h"

#include "core/config/RemoteValues.h"

namespace game {

std::shared_ptr<BattlePassRemoteConfigs> RemoteValues::BattlePassRemoteConfig() {
    return DeserializeJson<game::BattlePassRemoteConfigs>("battle_pass_event_config_v3");
}

}  // namespace game
