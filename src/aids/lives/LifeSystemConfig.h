#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// The remote settings of the lives.
struct LifeSystemConfig {
    /// Reads the remote record; a field that is missing, not a number or not above zero keeps its default.
    static LifeSystemConfig FromRemote();

    int MaxLives = 5;
    /// Coins for a full refill.
    int RefillCost = 450;
    /// Coins to carry on with a full bench.
    int KeepPlayingCost = 600;
    /// Seconds for each life that comes back.
    int LifeCooldown = 1800;
};

/// The continue price can rise with each loss of one attempt.
struct LevelFailedCostByFail {
    bool IsActive = false;
    /// Coins by the number of fail popups already shown in this attempt.
    std::string CostByFailCount = "500,1000,1500";
    JSON_FIELDS(IsActive, CostByFailCount)
};

/// The reminder that the lives are full again.
struct FullHealthLocalNotificationConfig {
    bool IsActive = false;
    std::string Title = "You're Fully Charged!";
    std::string Text = "Your life is full. Ready for your next puzzle?";
    JSON_FIELDS(IsActive, Title, Text)
};

}  // namespace game
