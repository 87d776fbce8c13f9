#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// Which levels carry a VIP passenger, and what its offer pays.
struct VIPConfig {
    static std::shared_ptr<VIPConfig> Remote();
    bool IsEnabled = false;
    /// Coins of the regular claim, before any coin doubling.
    int CoinReward = 25;
    /// Seconds before the regular claim can be taken, when a multiplied one is offered.
    int DelayDecline = 2;
    /// Level file ids.
    std::vector<int> LevelIds;
    JSON_FIELDS(IsEnabled, CoinReward, DelayDecline, LevelIds)
};

}  // namespace game
