#pragma once

#include "Prelude.h"
#include "flow/rewards/RewardData.h"

namespace game {

/// What the last spin of one tier won.
struct LuckySlotTierLastRewardData {
    std::vector<RewardData> LastRewards;
    JSON_FIELDS(LastRewards)
};

}  // namespace game
