#pragma once
// The remote records of the screen after a won level.

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// The coins that a won level pays.
struct LevelRewardsConfig {
    static std::shared_ptr<LevelRewardsConfig> Remote();
    bool randomRewardEnabled = false;
    bool oldFormulaRewardEnabled = false;
    bool newFormulaRewardEnabled = false;
    int minValueRandom = 0;
    int maxValueRandom = 0;
    int hardLevelMinReward = 0;
    int hardLevelMaxReward = 0;
    int veryHardLevelMinReward = 0;
    int veryHardLevelMaxReward = 0;
    int stageLevelMinReward = 0;
    int stageLevelMaxReward = 0;
    JSON_FIELDS(randomRewardEnabled, oldFormulaRewardEnabled, newFormulaRewardEnabled, minValueRandom, maxValueRandom,
                hardLevelMinReward, hardLevelMaxReward, veryHardLevelMinReward, veryHardLevelMaxReward,
                stageLevelMinReward, stageLevelMaxReward)

    static constexpr const char* kRemoteKey = "LEVEL_REWARD_RANDOM_4.1";
    static LevelRewardsConfig GetDefaultConfig() {
        return {.newFormulaRewardEnabled = true,
                .hardLevelMinReward = 30,
                .hardLevelMaxReward = 60,
                .veryHardLevelMinReward = 60,
                .veryHardLevelMaxReward = 100,
                .stageLevelMinReward = 10,
                .stageLevelMaxReward = 10};
    }
};

struct LevelCompletedPopupConfig {
    static std::shared_ptr<LevelCompletedPopupConfig> Remote();
    /// The remote record, or the given one while there is none.
    static std::shared_ptr<LevelCompletedPopupConfig> Remote(LevelCompletedPopupConfig builtIn);
    /// The reward multiplier is offered from this level on.
    int ShowSpinnerAfterLevel = 0;
    /// Seconds before the choice to decline is shown.
    int DelayDecline = 3;
    JSON_FIELDS(ShowSpinnerAfterLevel, DelayDecline)

    static constexpr const char* kRemoteKey = "LEVEL_COMPLETED_POPUP";
};

}  // namespace game
