#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// The levels whose farthest rows hide their plain passengers.
struct SecretStickmanConfig {
    bool IsActive = false;
    /// The share of the grid's rows.
    float SecretPercentage = 30;
    /// Level file ids, separated by commas alone. Built in: the shipped levels deep enough to spare their back rows.
    std::string LevelIDs = "6,7,10,61,73,501,600";
    JSON_FIELDS(IsActive, SecretPercentage, LevelIDs)

    bool HasLevelID(int levelID) const;
};

}  // namespace game
