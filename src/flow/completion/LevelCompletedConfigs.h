#pragma once

#include "Prelude.h"
#include "board/level/LevelEnums.h"
#include "platform/json/Records.h"

namespace game {

/// How the popup after a win offers to multiply its coins.
struct LevelCompletedConfigs {
    /// The older popup shows a fixed multiplier instead of the moving arrow.
    bool LevelCompletedNewMultipleHolder = false;
    float LevelCompletedNewMultipleValue = 3;
    /// Below zero the decline button stays hidden.
    float LevelCompletedButtonDelay = 2;
    bool NewLevelCompletedPopupIsActive = false;
    JSON_FIELDS(LevelCompletedNewMultipleHolder, LevelCompletedNewMultipleValue, LevelCompletedButtonDelay,
                NewLevelCompletedPopupIsActive)
};

/// What a level-completed popup presents.
struct LevelCompletedPopupViewModel {
    int BaseReward = 0;
    bool IsSpinningRewardMultiplierEnabled = false;
    int DelayDecline = 0;
    /// False for the VIP offer, which borrows the popup.
    bool IsBaseGame = true;
    LevelDifficulty Difficulty = LevelDifficulty::Easy;
};

}  // namespace game
