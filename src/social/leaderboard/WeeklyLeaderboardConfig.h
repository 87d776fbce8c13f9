#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

struct WeeklyLeaderboardRewardConfig {
    /// A reward kind's name; a name that is none is skipped.
    std::string ID;
    int Amount = 0;
    JSON_FIELDS(ID, Amount)
};

struct WeeklyLeaderboardWrapperConfig {
    std::string ChestType = "None";
    std::vector<WeeklyLeaderboardRewardConfig> Rewards;
    JSON_FIELDS(ChestType, Rewards)
};

/// Remote "weekly_leaderboard_config": the weekly tournament and what its best places win.
struct WeeklyLeaderboardConfig {
    bool IsActive = false;
    int WeeklyTournamentId = 0;
    std::string FirstWeeklyLeaderboardStartDate;
    /// The first level at which the tournament is offered.
    int WeeklyTournamentStartLevel = 0;
    std::vector<WeeklyLeaderboardWrapperConfig> RewardList = {
        {.ChestType = "Tier2", .Rewards = {{"Coin", 500}, {"Lives", 5}}},
        {.ChestType = "Tier2", .Rewards = {{"Coin", 500}, {"Lives", 5}}},
    };
    JSON_FIELDS(IsActive, WeeklyTournamentId, FirstWeeklyLeaderboardStartDate, WeeklyTournamentStartLevel, RewardList)
};

}  // namespace game
