/*
 * Starts the game under chosen remote values, saved preferences and clock, and checks what a first
 * start, a restart and a start on unreadable records lead to. Each case prepares its settings,
 * boots, lets time run with Wait, and then reads stored values, reported events or the scene. The
 * last suite runs one body per remote key, so that a failure points at a single record.
 */
#include "play/PlayTest.h"

namespace game {
namespace {

using FirstStartTest = PlayTest;

TEST_F(FirstStartTest, StartingCoinsAreGrantedAndReportedOnce) {
    Config(R"({"starting_coin": 500})");
    Boot();
    Wait(2);
    EXPECT_EQ(Get("KX_MONEY"), 500);
    // The coins come with exactly one reported event, so a grant that goes unreported fails here
    // even when the balance is right.
    EXPECT_EQ(EventsNamed("transaction").size(), 1u);

    // The second start finds the coins already stored. Granting them again would make 1000 and
    // report another transaction; the expected 0 counts only what the new run reports.
    Restart();
    Wait(2);
    EXPECT_EQ(Get("KX_MONEY"), 500);
    EXPECT_EQ(EventsNamed("transaction").size(), 0u);
}

TEST_F(FirstStartTest, TheFirstSessionIsStampedInOffsetTime) {
    options.clock.start = DateTime(2026, 12, 18, 8, 30, 34);
    Boot();
    Wait(2);
    // The restart comes an hour later, so a stamp rewritten at each start would show 09:30:34 in
    // place of the first start's 08:30:34.
    Restart(TimeSpan::FromHours(1));
    Step();
    EXPECT_EQ(Get("FIRST_SESSION_AT"), "1_12/18/0004 08:30:34");
}

TEST_F(FirstStartTest, TheSplashStaysForAsLongAsItsSeasonSays) {
    // Each remote record is paired with the seconds that its splash is expected to last; the empty
    // record gives the plain length.
    const std::pair<const char*, double> seasons[] = {
        {"{}", 1.45},
        {R"({"christmas_splash_active": true})", 3.5},
        {R"({"halloween_config": {"SplashScreenHalloweenActive": true}})", 2.5},
    };
    // This first boot is not measured. It lets every pass below set its record and then restart
    // into it.
    Boot();
    for (const auto& [config, seconds] : seasons) {
        Config(config);
        Restart();
        // The two waits bracket the end of the splash: for 1.45 it must still show at 1.05 seconds
        // and be gone at 1.55.
        Wait(seconds - 0.4);
        EXPECT_TRUE(Sees("ABOARD")) << config;
        Wait(0.5);
        EXPECT_FALSE(Scene::Current().Root().FindChild("Splash")->IsActive()) << config;
    }
}

// Keys must match exactly what the game asks for, because a key that nothing reads makes its case
// pass without trying anything.
constexpr const char* kRecordKeys[] = {"wonder_wheel_config_v2",
                                       "no_ads_limited_config",
                                       "iap_segmentation_config_v2",
                                       "halloween_config",
                                       "ego_config_v3",
                                       "LEVELS_DIFFICULTY_3.6",
                                       "LEVELS_DIFFICULTY_22.0",
                                       "consecutive_win_config",
                                       "rewarded_ad_remotes",
                                       "coin_chest_config",
                                       "iap_offer_config_v6",
                                       "dynamic_quest_config_v2",
                                       "events_config_v3",
                                       "level_failed_cost_by_fail",
                                       "new_level_completed_configs_v2",
                                       "ladder_offer_config_v2",
                                       "win_streak_config_v2",
                                       "timer_config",
                                       "battle_pass_event_config_v3",
                                       "shark_chase_event_config_v2",
                                       "multiply_rewards_config",
                                       "lucky_slot_config",
                                       "weekly_leaderboard_config",
                                       "task_event_config",
                                       "profile_tab_config",
                                       "leaderboard_config",
                                       "fullhealth_local_notification_config",
                                       "profile_edit_frames_config",
                                       "multiple_bus_headsup_config",
                                       "secret_stickman_config",
                                       "reward_coin_sprites_config",
                                       "PROGRESSION_3.8",
                                       "NEW_LEVEL_PROGRESSION",
                                       "STAGE_LEVEL_PROGRESSION",
                                       "ENDGAME_LEVEL_PROGRESSION",
                                       "LEVEL_REWARD_RANDOM_4.1",
                                       "LEVEL_COMPLETED_POPUP",
                                       "SHOP_CONFIG_V3",
                                       "VIP_CONFIG_3.4",
                                       "SKIN_OFFER",
                                       "SKIN_COSTS",
                                       "INTER_CONFIG",
                                       "INTER_CONFIG_D0_v2",
                                       "LIVES_CONFIG_3.3",
                                       "WIN_STREAK_3.8",
                                       "New_Unlock_Progress_Bar",
                                       "SpinningReward",
                                       "CHEAT_PROGRESS_CONFIG",
                                       "POWER_UP_CONFIG_4.2",
                                       "TIMER_LEVELS_OVERRIDE_3.8.1"};

class GarbageConfigTest : public PlayTest, public testing::WithParamInterface<const char*> {};

TEST_P(GarbageConfigTest, TheGameBootsAndStartsALevel) {
    // The opened brace is never closed, so the record fails to parse as a whole and no field of it
    // can be used.
    options.remote[GetParam()] = "{garbage";
    options.preferences["LEVEL"] = 12;
    Boot();
    Wait(0.5);
    StartLevel();
    Wait(0.5);
    EXPECT_EQ(Board()["state"], "playing");
    // Reaching the level is not enough: an error counted on the way fails the case too.
    EXPECT_EQ(Stats().errors, 0);
}

// Without a name generator the cases are numbered by position, halloween_config being 3, so a key
// inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(EachRecord, GarbageConfigTest, testing::ValuesIn(kRecordKeys));

}  // namespace
}  // namespace game
