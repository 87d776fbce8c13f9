#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

struct LeaderBoardTournamentConfig {
    bool IsActive = false;
    /// The backend's board id.
    int TournamentId = 0;
    /// "dd/MM/yyyy HH:mm:ss": the start of the first monthly period.
    std::string FirstMonthlyLeaderboardStartDate = "17/01/2025 14:55:00";
    JSON_FIELDS(IsActive, TournamentId, FirstMonthlyLeaderboardStartDate)
};

/// Remote "leaderboard_config": the all-time board, and the monthly board that replaces it when active.
struct LeaderboardConfig {
    LeaderBoardTournamentConfig GlobalTournamentConfig{.IsActive = true, .TournamentId = 4};
    LeaderBoardTournamentConfig MonthlyTournamentConfig{.IsActive = false, .TournamentId = 5};
    JSON_FIELDS(GlobalTournamentConfig, MonthlyTournamentConfig)
};

}  // namespace game
