#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// The levels whose farthest rows hide their plain passengers.
struct SecretStickmanConfig {
    bool IsActive = false;
    /// The share of the grid's rows.
    float SecretPercentage = 30;
    /// Level file ids, separated by commas alone.
    /// TODO(secret): the built-in list.
    std::string LevelIDs;
    JSON_FIELDS(IsActive, SecretPercentage, LevelIDs)

    bool HasLevelID(int levelID) const;
};

}  // namespace game
