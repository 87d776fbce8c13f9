#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// The remote settings of the level countdown.
struct TimerLevelsConfig {
    bool IsEnabled = false;
    bool IsEasyEnabled = false;
    bool IsMediumEnabled = false;
    bool IsHardEnabled = false;
    bool IsVeryHardEnabled = false;
    bool IsStageLevelEnabled = false;
    /// The seconds that a continue gives, and the coins that it costs.
    int ExtraTime = 30;
    int Cost = 60;
    /// The first level that may have a countdown.
    int Level = 2;
    JSON_FIELDS(IsEnabled, IsEasyEnabled, IsMediumEnabled, IsHardEnabled, IsVeryHardEnabled, IsStageLevelEnabled,
                ExtraTime, Cost, Level)
};

}  // namespace game
