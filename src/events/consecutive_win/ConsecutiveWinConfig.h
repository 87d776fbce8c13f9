#pragma once
// The remote settings of the power-ups for wins in a row.

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

struct ConsecutiveWinConstants {
    static constexpr int MaxConsecutiveWinCount = 3;
};

/// TODO(consecutive win): the settings of its extra-time power-up.
struct ConsecutiveWinConfig {
    bool IsActive = false;
    int UnlockLevel = 3;
    std::vector<int> PowerUpOrder{3, 2, 3};
    JSON_FIELDS(IsActive, UnlockLevel, PowerUpOrder)
};

}  // namespace game
