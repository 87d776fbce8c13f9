#pragma once

#include "Prelude.h"
#include "core/storage/StoredValue.h"

namespace game {

/// The leaderboards' stored progress. Players' devices hold these keys, odd spellings and all.
class LeaderboardPrefs {
public:
    using Text = std::string_view;

    PREFERENCE(int, LeaderBoardEndGamePlayedLevelCount, "leaderboard_end_game_played_level_count")
    PREFERENCE(bool, WeeklyLeaderboardTutorialShown, "weekly_leaderboard_tutorial_shown_")
    PREFERENCE(DateTime, EndDateMonthlyLeaderboard, "monthly_leaderboard_end_date")
    PREFERENCE_BY(Text /*endDate*/, int, MonthlyLeaderboardLevelPlayed, "{}_monthly_leaderboard_level_played")
};

}  // namespace game
