#pragma once

#include "Prelude.h"
#include "flow/rewards/RewardData.h"
#include "platform/json/Records.h"

namespace game {

/// One prize of a machine and its weight in the draw.
struct LuckySlotRewardConfig {
    /// The name of a `RewardUIType`.
    std::string RewardID;
    int Amount = 0;
    float Probability = 0;
    JSON_FIELDS(RewardID, Amount, Probability)
};

/// One slot machine: the videos that unlock its spin, the bar points the spin adds and its prizes.
struct LuckySlotRewardTierConfig {
    int WatchRewardedCount = 1;
    int EarnBarPoint = 0;
    std::vector<LuckySlotRewardConfig> RewardDatas;
    /// The first cells of the reel, shown while the machine rests.
    std::vector<RewardData> ShowcaseRewardDatas;
    JSON_FIELDS(WatchRewardedCount, EarnBarPoint, RewardDatas, ShowcaseRewardDatas)
};

struct LuckySlotBarCheckpointData {
    int Value = 0;
    RewardWrapperData RewardData;
    JSON_FIELDS(Value, RewardData)
};

struct LuckySlotBarConfig {
    std::vector<LuckySlotBarCheckpointData> CheckPointDatas;
    JSON_FIELDS(CheckPointDatas)

    int MaxValue() const;
};

/// The remote settings of the lucky slot: its machines, left to right, and its points bar.
struct LuckySlotConfig {
    /// The remote record, or these defaults where there is none.
    static std::shared_ptr<LuckySlotConfig> Remote();

    std::vector<LuckySlotRewardTierConfig> TierDatas = {
        {1,
         2,
         {{"Coin", 100, 20}, {"UnlimitedLives", 15, 20}, {"Coin", 15, 20}},
         {{"Coin", 1000},
          {"UnlimitedLives", 300},
          {"Coin", 5000},
          {"PickPassengerBooster", 10},
          {"AddSlotBooster", 20}}},
        {3,
         5,
         {{"UnlimitedLives", 30, 20}, {"PickPassengerBooster", 3, 20}, {"Coin", 300, 20}},
         {{"UnlimitedLives", 300},
          {"Coin", 1000},
          {"PickPassengerBooster", 50},
          {"Coin", 2500},
          {"AddSlotBooster", 20}}},
        {5,
         8,
         {{"UnlimitedLives", 45, 20},
          {"Coin", 1000, 20},
          {"PickPassengerBooster", 3, 20},
          {"UndoBooster", 3, 20},
          {"AddSlotBooster", 3, 20}},
         {{"PickPassengerBooster", 20},
          {"Coin", 3000},
          {"UnlimitedLives", 600},
          {"Coin", 10000},
          {"AddSlotBooster", 20}}},
    };
    LuckySlotBarConfig BarData = {{
        {5, {"Tier1", {{"Coin", 300}, {"UndoBooster", 3}, {"UnlimitedLives", 10}}}},
        {15, {"Tier2", {{"Coin", 600}, {"AddSlotBooster", 3}, {"PickPassengerBooster", 5}}}},
        {30,
         {"Tier3",
          {{"Coin", 1200},
           {"UndoBooster", 3},
           {"AddSlotBooster", 3},
           {"PickPassengerBooster", 3},
           {"UnlimitedLives", 30}}}},
    }};
    /// Hours between two returns of every machine to its start.
    int ResetTiersHour = 12;
    /// The first showing of the home screen in a run may open the panel by itself.
    bool SessionStartForceLand = true;
    JSON_FIELDS(TierDatas, BarData, ResetTiersHour, SessionStartForceLand)

    /// A checkpoint at the bar's start or below it, which would pay without a spin, or a reset period of no hours, is
    /// logged and replaced by the built-in one.
    void KeepSense();
};

}  // namespace game
