#pragma once

#include "Prelude.h"
#include "core/storage/StoredValue.h"

namespace game {

/// Typed access to the preferences that several features read. Players' devices hold these keys, odd spellings and all.
class PlayerPrefsManager {
public:
    // Start-up and settings.
    PREFERENCE(DateTime, D0InterDatetimeFirstTime, kFirstStartKey)
    static bool D0InterDatetimeHaskey();
    PREFERENCE(int, ColorBlindSetting, "SETTINGS_COLORBLIND")

    // Levels.
    PREFERENCE(int, LifeTimeFailCount, "life_time_fail_count")
    PREFERENCE_BY(int /*levelID*/, int, LevelFailCount, "level_fail_count_{}")
    PREFERENCE_BY(int /*levelIndex*/, int, LevelTryCount, "level_try_count_{}")
    PREFERENCE(int, LevelFirstTryWin, "level_first_try_win ")
    PREFERENCE(int, LevelConsecutiveWinCountGiveUp, "consecutive_win_count_giveup")
    PREFERENCE(bool, WasLevelOnGoing, "was_level_ongoing")
    static int GetLevelConsecutiveCount();
    /// Adds one.
    static void SetLevelConsecutiveCount();
    static void ResetLevelConsecutiveCount();
    static int GetConsecutiveWinCount();
    /// Kept between zero and the highest step.
    static void SetConsecutiveWinCount(int winCount);

    // Aids.
    PREFERENCE(int, MultipleBusBoosterShown, "multiple_bus_shown")

    // The clock's shift: the clock reads it, the developer tools set it.
    PREFERENCE(int, SRTimeExtraMinute, "sr_options_extra_time")

private:
    static constexpr std::string_view kFirstStartKey = "d0_inter_data_time_first";
};

}  // namespace game
