/*
 * Loads the completion popup's settings by deserializing the JSON remote value under one key.
 */
#include "flow/completion/LevelCompletedConfigs.h"

#include "core/config/RemoteValues.h"

namespace game {

std::shared_ptr<LevelCompletedConfigs> RemoteValues::levelCompletedConfigs() {
    return DeserializeJson<LevelCompletedConfigs>("new_level_completed_configs_v2");
}

}  // namespace game
