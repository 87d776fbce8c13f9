#pragma once

#include "Prelude.h"
#include "core/storage/StoredValue.h"

namespace game {

/// The win streak's stored progress. Players' devices hold these keys, odd spellings and all.
class WinStreakPrefs {
public:
    PREFERENCE(int, WinStreakCurrentTier, "win_streak_v2_current_tier")
    PREFERENCE(bool, WinStreakFirstTimeForcelanded, "win_streak_v2_first_time_forcelanded")
    PREFERENCE(DateTime, WinStreakEndDate, "win_streak_v2_end_date")
    PREFERENCE(bool, WinStreakShownFinished, "win_streak_v2_shown_finished")
    PREFERENCE_BY(int, bool, WinStreakTierClaimed, "win_streak_v2_tier_claimed_{}")
    /// Once set it stays: a new edition does not clear it.
    static bool GetWinStreakFirstWinForcelanded();
    static void SetWinStreakFirstWinForcelanded();
    static void ResetWinStreakPrefs(int maxStreakCount);
};

}  // namespace game
