#pragma once

#include "Prelude.h"
#include "core/storage/ProfileData.h"
#include "core/storage/StoredValue.h"

namespace game {

/// Typed access to the features' preferences. Players' devices hold these keys, odd spellings and all.
class PlayerPrefsManager {
public:
    using Text = std::string_view;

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

    // Aids and rewards.
    PREFERENCE(bool, LifeTimerHasUnlimitedChecked, "life_timer_has_unlimited_checked_")
    PREFERENCE(int, MultipleBusBoosterShown, "multiple_bus_shown")
    PREFERENCE(int, LastLevelOpenedCoinChest, "last_level_opened_coin_chest")
    PREFERENCE(DateTime, MultiplyRewardsEndDate, "multiply_rewards_end_date")

    // Offers.
    PREFERENCE_BY(Text, bool, StarterBundleProductBought, "iap_starter_bundle_purchases_{}")
    PREFERENCE(int, StarterBundleBuyCount, "iap_starter_bundle_purchase_count")
    PREFERENCE_BY(Text, int, IAPOfferPurchasedCount, "iap_offer_purchased_count{}")
    PREFERENCE_BY(Text, int, IAPOfferPurchasedDay, "iap_offer_purchased_day{}")

    // Leaderboards and the profile.
    PREFERENCE(bool, LeaderBoardEditProfileShown, "leaderboard_edit_profile_shown")
    PREFERENCE(int, LeaderBoardEndGamePlayedLevelCount, "leaderboard_end_game_played_level_count")
    PREFERENCE(bool, EditProfileShown, "edit_profile_shown")
    PREFERENCE(bool, WeeklyLeaderboardTutorialShown, "weekly_leaderboard_tutorial_shown_")
    PREFERENCE(DateTime, EndDateMonthlyLeaderboard, "monthly_leaderboard_end_date")
    PREFERENCE_BY(Text /*endDate*/, int, MonthlyLeaderboardLevelPlayed, "{}_monthly_leaderboard_level_played")
    /// Until one is stored, every read has another name.
    static ProfileData GetProfileData();
    static void SetProfileData(const ProfileData& data);
    // Unlike the rest, the owned frames are part of the cloud save.
    static bool GetHasProfileFrame(int frameID);
    static void SetHasProfileFrame(int frameID, bool value);

    // Developer tools.
    PREFERENCE(int, SRTimeExtraMinute, "sr_options_extra_time")
    PREFERENCE(bool, ShowSessionStartPopupsSR, "show_session_start_popups_sr", true)

private:
    static constexpr Text kFirstStartKey = "d0_inter_data_time_first";

    static int KeyPart(int id) { return id; }
    static Text KeyPart(Text id) { return id; }
};

}  // namespace game
