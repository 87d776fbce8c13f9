#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// Which rewards a multiplier period doubles.
struct MultiplyRewardsConfig {
    bool IsActive = false;
    bool MultiplyCoin = true;
    bool MultiplyDynamicQuest = true;
    bool MultiplyBattlepass = true;
    JSON_FIELDS(IsActive, MultiplyCoin, MultiplyDynamicQuest, MultiplyBattlepass)
};

}  // namespace game
