#pragma once
// The remote settings of the win streak: how high it climbs and which tiers hold a chest.

#include "Prelude.h"
#include "flow/rewards/RewardData.h"
#include "platform/json/Records.h"

namespace game {

/// A tier that holds a chest, and protects the climb up to it.
struct WinStreakNewCheckpointConfig {
    int Index = 0;
    /// "None", or the name of a `RewardUIChestType`.
    std::string ChestTier = "None";
    std::vector<RewardData> Rewards;
    JSON_FIELDS(Index, ChestTier, Rewards)
};

struct WinStreakNewConfig {
    /// The remote record, or these defaults where there is none.
    static std::shared_ptr<WinStreakNewConfig> Remote();

    int MaxStreakCount = 50;
    /// The screen opens by itself once an edition, before the player has looked at it.
    bool FirstTimeForceland = true;
    /// In ascending order of `Index`.
    std::vector<WinStreakNewCheckpointConfig> CheckpointConfigs{
        {3, "Tier1", {{"Coin", 100}, {"UndoBooster", 1}}},
        {7, "Tier2", {{"Coin", 400}, {"PickPassengerBooster", 1}}},
        {20, "Tier3", {{"Coin", 1200}, {"PickPassengerBooster", 1}}},
        {30, "Tier1", {{"UndoBooster", 5}, {"PickPassengerBooster", 5}}},
        {40, "Tier2", {{"Coin", 5000}}},
        {50, "Tier3", {{"UndoBooster", 5}, {"PickPassengerBooster", 5}, {"AddSlotBooster", 5}}},
    };
    JSON_FIELDS(MaxStreakCount, FirstTimeForceland, CheckpointConfigs)

    /// The first checkpoint of that tier, or none.
    const WinStreakNewCheckpointConfig* CheckpointAt(int tier) const;
    /// Where a loss at `tier` falls to: the last checkpoint listed below it, else 0.
    int FallBackTier(int tier) const;
};

}  // namespace game
