#pragma once
// The remote settings of the power-ups for wins in a row.

#include "Prelude.h"
#include "aids/powerups/PowerUpsConfig.h"
#include "platform/json/Records.h"

namespace game {

struct ConsecutiveWinConstants {
    static constexpr int MaxConsecutiveWinCount = 3;
};

struct ConsecutiveWinConfig {
    bool IsActive = false;
    /// The first level at which wins in a row count.
    int UnlockLevel = 3;
    /// The extra-time power-up's settings while there is no choice of power-ups before a level.
    std::optional<PowerUpExtraTimeConfig> powerUpExtraTimeConfig;
    /// Power-up ids in the order that the count unlocks them: a count of n gives the first n.
    std::vector<int> PowerUpOrder{3, 2, 3};
    JSON_FIELDS(IsActive, UnlockLevel, powerUpExtraTimeConfig, PowerUpOrder)
};

}  // namespace game
