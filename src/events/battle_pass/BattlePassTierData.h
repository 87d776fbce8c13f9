#pragma once

#include "Prelude.h"
#include "events/battle_pass/BattlePassRemoteConfigs.h"

namespace game {

/// One track's reward of one tier, as the pass screen draws it.
struct BattlePassRewardData {
    std::string RewardId;
    std::string Name;
    std::string Description;
    /// Mirrors the stored claim; set when it is claimed.
    bool IsCollected = false;
    BattlePassTierConfig RewardPack;
};

struct BattlePassTierData {
    int TierIndex = 0;
    BattlePassRewardData FreeRewardData;
    BattlePassRewardData PremiumRewardData;
};

}  // namespace game
