/*
 * Loads the settings from their remote JSON value and looks a level up in their list.
 */
#include "mechanics/secret/SecretStickmanConfig.h"

#include "core/config/RemoteValues.h"
#include "core/util/Text.h"

namespace game {

std::shared_ptr<SecretStickmanConfig> RemoteValues::SecretStickmanConfig() {
    return DeserializeJson<game::SecretStickmanConfig>("secret_stickman_config");
}

bool SecretStickmanConfig::HasLevelID(int levelID) const {
    // Whole pieces are compared, so 6 matches "6" but not "61" or "600".
    return std::ranges::count(Split(LevelIDs, ','), std::to_string(levelID)) > 0;
}

}  // namespace game
