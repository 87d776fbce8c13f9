#pragma once

#include "Prelude.h"
#include "core/storage/StoredValue.h"

namespace game {

/// When the multiplied rewards end. Players' devices hold this key as it is.
class MultiplyRewardsPrefs {
public:
    PREFERENCE(DateTime, MultiplyRewardsEndDate, "multiply_rewards_end_date")
};

}  // namespace game
