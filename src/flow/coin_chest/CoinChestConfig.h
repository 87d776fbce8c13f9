#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// One reward inside a coin chest. Only "coin" is paid and shown.
struct CoinChestRewardData {
    std::string ID;
    int Amount = 0;
    JSON_FIELDS(ID, Amount)
};

struct CoinChestData {
    std::vector<CoinChestRewardData> Rewards;
    JSON_FIELDS(Rewards)
};

/// A chest of coins on the home screen every so many levels, in place of the coins of each level.
struct CoinChestConfig {
    /// The remote record, or these defaults where there is none; an active record that cannot be used reads as off.
    static std::shared_ptr<CoinChestConfig> Remote();

    bool IsActive = false;
    int LevelInterval = 3;
    /// After the last chest, the last this-many chests come round again.
    int LoopLastChests = 2;
    /// The amounts from which each coin picture is used.
    std::vector<int> CoinImageLimits{100, 500, 1000};
    std::vector<CoinChestData> ChestDatas{{{{"coin", 100}}}, {{{"coin", 300}}}, {{{"coin", 1000}}}, {{{"coin", 2000}}}};
    JSON_FIELDS(IsActive, LevelInterval, LoopLastChests, CoinImageLimits, ChestDatas)

    /// Whether the chest can work with these values; a record that cannot is logged once and counts as off.
    bool IsValid() const;
    /// The chest earned after `completedLevels`, or -1 when there is none.
    int ChestIndex(int completedLevels) const;
};

}  // namespace game
