#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// One span of levels that leads up to the level that introduces a mechanic.
struct UnlocksConfigs {
    /// Also the key of the mechanic's picture.
    std::string keyName;
    int startLevel = 0;
    /// The span ends before it.
    int unlockLevel = 0;
    int unlockLevelID = 0;
    JSON_FIELDS(keyName, startLevel, unlockLevel, unlockLevelID)
};

/// The order in which the mechanics are introduced.
struct UnlockProgressBarConfig {
    static std::shared_ptr<UnlockProgressBarConfig> Remote();
    std::vector<UnlocksConfigs> configs;
    JSON_FIELDS(configs)

    static UnlockProgressBarConfig BuiltIn();
};

/// The picture of a mechanic, by the key of its span.
struct UnlockProgressDetails {
    std::string key;
    std::string sprite;
};

/// Every mechanic that a span can name, with its icon.
const std::vector<UnlockProgressDetails>& UnlockProgressBarData();

}  // namespace game
