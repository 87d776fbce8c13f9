/*
 * Gives features a named getter for each remote value, so that its key and default stand in one
 * place. Switches and numbers are asked of `RemoteConfig` at every call, and nothing here keeps
 * the answer. Records take another path: `DeserializeJson` parses the key's JSON into a per-game
 * cache and hands the same object to its readers.
 */
#pragma once

#include "Prelude.h"
#include "core/config/RemoteRecordCache.h"

namespace game {

// Declarations are enough here, because a function may be declared to return a `shared_ptr` to an
// incomplete type. Code that reads a record's fields has to include that record's own header, and
// this one need not depend on them all.
struct ConsecutiveWinConfig;
struct EGOConfig;
struct FullHealthLocalNotificationConfig;
struct HalloweenConfig;
struct IAPOfferConfig;
struct IAPSegmentationConfig;
struct LeaderboardConfig;
struct LevelCompletedConfigs;
struct LevelFailedCostByFail;
struct LevelsDifficultyConfig;
struct LevelsDifficultyConfigNew;
struct MultipleBusHeadsUpConfig;
struct MultiplyRewardsConfig;
struct NoAdsLimitedConfig;
struct ProfileEditFramesConfig;
struct ProfileTabConfig;
struct RemoteActiveEventsConfig;
struct RewardedAdRemotes;
struct RewardsCoinSpritesConfig;
struct SecretStickmanConfig;
struct TimerLevelsConfig;
struct WeeklyLeaderboardConfig;

/// The remote values that features read by name, each with its built-in default.
class RemoteValues {
public:
    // Read afresh at each call, and the session-start popups follow it that way.
    // `SpecialUtils::IsDevEnabled` keeps its first answer instead, so use that one where the
    // answer must not change during a game.
    static bool IsDevToolsActive() { return GetBool("ENABLE_DEV_TOOLS", false); }
    static bool TutorialSystemActive() { return GetBool("tutorial_system_active", false); }
    static bool ChristmasSplashActive() { return GetBool("christmas_splash_active", false); }
    // Gives its number whether or not `ChristmasSplashActive` is on; the caller has to ask the
    // switch itself.
    static float ChristmasSplashDuration() { return GetFloat("christmas_splash_duration", 3.0f); }
    static bool NewColorsActive() { return GetBool("new_colors_active", false); }
    static bool ColorBlindActive() { return GetBool("colorblind_active", false); }
    static bool IsMothersDayOfferActive() { return GetBool("mothers_day_offer_active", false); }
    // On by default, so it takes a remote false to turn it off. The suffix is part of the key: a
    // value stored under the name without "_v2" has no effect here.
    static bool SleightOfHandFree() { return GetBool("sleight_of_hand_free_v2", true); }
    // Easily confused with `SingleUseExtratileBoosterIsActive`, which reads a key with "booster"
    // in it. Each of the two has a count of its own below, and setting one pair leaves the other
    // at its defaults.
    static bool SingleUseExtratileIsActive() { return GetBool("single_use_extratile_is_active", false); }
    static bool IsShowFAQActive() { return GetBool("is_show_faq_active", true); }
    static bool SingleUseExtratileBoosterIsActive() { return GetBool("single_use_booster_extratile_is_active", false); }
    static bool fourthOfJulyIsActive() { return GetBool("fourth_of_july_is_active", false); }
    static bool adjustBusPositionByScreenWidth() { return GetBool("adjust_bus_position_by_screen_width", false); }
    static bool cloakPassengerMoveReasonByTap() { return GetBool("cloak_passenger_move_reason_by_tap", false); }
    // The rule that a negative number is read as its default belongs to the record cache. This
    // count and the other plain numbers do not pass through it.
    static int SingleUseExtratileCount() { return GetInt("single_use_extratile_count", 3); }
    static int SingleUseBoosterExtratileCount() { return GetInt("single_use_booster_extratile_count", 3); }
    static int StartingCoin() { return GetInt("starting_coin", 0); }
    static bool NewInputSystem() { return GetBool("new_input_system_active", false); }
    static int StarterBundleMaxBuyCount() { return GetInt("starter_bundle_max_buy_count", 1); }
    static bool ProfileIsActive() { return GetBool("profile_is_active", false); }
    static bool IsShopAnimationActive() { return GetBool("is_shop_animation_active", true); }
    static bool ThanksgivingActive() { return GetBool("thanksgiving_active", false); }
    static bool IsLeaderBoardActive() { return GetBool("is_leaderboard_active", false); }
    // This switch and the two after it have separate keys and are all on by default, so turning
    // the feature off everywhere takes three remote values.
    static bool LeaderBoardEditProfileForceland() { return GetBool("leaderboard_editprofile_forceland", true); }
    static bool EditProfileForceland() { return GetBool("editprofile_forceland", true); }
    static bool EditProfileForcelandOnText() { return GetBool("editprofile_forceland_ontext", true); }
    // Only the number: no switch above takes it into account, so the comparison with the player's
    // level is left to the caller.
    static int EditProfileForcelandLevel() { return GetInt("editprofile_forceland_min_level", 2); }
    // Each pass has a key of its own, and nothing here makes the passes exclude one another: with
    // two keys set to true, both getters return true.
    static bool IsWinterPassActive() { return GetBool("winter_pass_active", false); }
    static bool IsSkyPassActive() { return GetBool("sky_pass_active", false); }
    static bool IsTreasurePassActive() { return GetBool("treasure_pass_active", false); }
    static bool IsPiratePassActive() { return GetBool("pirate_pass_active", false); }
    static bool IsSeaPassActive() { return GetBool("sea_pass_active", false); }
    static bool IsSummerPassActive() { return GetBool("summer_pass_active", false); }
    static bool IsNewEnvironmentActive() { return GetBool("new_environment_active", false); }
    static bool RecurringEndgameJoinTournamentActive() {
        return GetBool("recurring_endgame_join_tournament_active", false);
    }
    static bool IsColorChangeOnFailActive() { return GetBool("color_change_on_fail", false); }
    // Independent of `IsNewEnvironmentActive`; code that needs both has to ask both.
    static bool IsNewEnvironmentColorsActive() { return GetBool("new_environment_colors_active", false); }

    // Records are never null. Each getter is defined beside its record:
    //
    //     std::shared_ptr<EGOConfig> RemoteValues::EGOOfferConfig() {
    //         return DeserializeJson<EGOConfig>("ego_config_v3");
    //     }
    static std::shared_ptr<game::NoAdsLimitedConfig> NoAdsLimitedConfig();
    // Inside the class a getter with the same name as its record hides the type, hence `game::` in
    // such declarations and in their definitions. Getters named differently, such as
    // `EGOOfferConfig`, do without it.
    static std::shared_ptr<game::IAPSegmentationConfig> IAPSegmentationConfig();
    static std::shared_ptr<game::HalloweenConfig> HalloweenConfig();
    static std::shared_ptr<EGOConfig> EGOOfferConfig();
    static std::shared_ptr<game::LevelsDifficultyConfig> LevelsDifficultyConfig();
    static std::shared_ptr<game::LevelsDifficultyConfigNew> LevelsDifficultyConfigNew();
    static std::shared_ptr<game::ConsecutiveWinConfig> ConsecutiveWinConfig();
    static std::shared_ptr<game::RewardedAdRemotes> RewardedAdRemotes();
    static std::shared_ptr<game::IAPOfferConfig> IAPOfferConfig();
    // While the key has no usable value, each call builds a new record from the defaults, so two
    // calls can return different pointers with equal contents.
    static std::shared_ptr<RemoteActiveEventsConfig> EventsConfig();
    static std::shared_ptr<LevelFailedCostByFail> LevelFailedCostByFailConfig();
    static std::shared_ptr<LevelCompletedConfigs> levelCompletedConfigs();
    static std::shared_ptr<TimerLevelsConfig> TimerConfig();
    static std::shared_ptr<MultiplyRewardsConfig> MultiplyRewardConfig();
    static std::shared_ptr<game::WeeklyLeaderboardConfig> WeeklyLeaderboardConfig();
    static std::shared_ptr<game::ProfileTabConfig> ProfileTabConfig();
    static std::shared_ptr<game::LeaderboardConfig> LeaderboardConfig();
    static std::shared_ptr<game::FullHealthLocalNotificationConfig> FullHealthLocalNotificationConfig();
    static std::shared_ptr<game::ProfileEditFramesConfig> ProfileEditFramesConfig();
    static std::shared_ptr<game::MultipleBusHeadsUpConfig> MultipleBusHeadsUpConfig();
    static std::shared_ptr<game::SecretStickmanConfig> SecretStickmanConfig();
    static std::shared_ptr<RewardsCoinSpritesConfig> RewardCoinSpritesConfig();

    /// Like `IConfigAPI`'s, but with records of its own.
    template <class T>
    static std::shared_ptr<T> DeserializeJson(const std::string& key, T defaultValue = T()) {
        // This cache is separate from the one inside an `IConfigAPI`, so a key read through both
        // is parsed twice and gives two objects. A default is not cached: once a valid value
        // arrives, the next call returns its record, and later calls keep to that one even if the
        // remote text changes.
        return PerGame<RemoteRecordCache>().FindOr(key, std::move(defaultValue));
    }
    /// The integers of a list such as "3,1,2". Throws `std::invalid_argument` for a piece that is not one.
    static std::vector<int> GetIntSplit(std::string_view list, char separator = ',');

    /// A remote switch, for a feature whose switches are its own.
    static bool GetBool(std::string_view key, bool defaultValue);

private:
    // Private, unlike `GetBool`, so a new number needs a named getter above, which fixes its key
    // and default for all callers.
    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
};

}  // namespace game
