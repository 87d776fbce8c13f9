#include "core/CoreTest.h"
#include "core/storage/IStorageAPI.h"
#include "core/storage/PlayerPrefsManager.h"
#include "core/storage/StoredValue.h"
#include "devtools/DevToolsPrefs.h"
#include "events/lucky_slot/LuckySlotPrefs.h"
#include "events/lucky_slot/LuckySlotTierLastRewardData.h"
#include "events/task_event/TaskEventConfig.h"
#include "events/task_event/TaskEventPrefs.h"
#include "events/win_streak/WinStreakPrefs.h"
#include "shop/offers/LadderOfferPrefs.h"
#include "social/leaderboard/LeaderboardPrefs.h"
#include "social/profile/ProfilePrefs.h"

namespace game {
namespace {

using StorageTest = CoreTest;
using Stored = PlayerPrefsManager;

TEST_F(StorageTest, RecordKeysHaveTheirOwnDefaultsButOnlyInTheirOwnType) {
    const auto storage = Service<IStorageAPI>();
    EXPECT_EQ(storage->GetInt("LEVEL", 0), 1);
    EXPECT_EQ(storage->GetInt("LivesUnlimitedCooldown", 90), 0);
    EXPECT_EQ(storage->GetString("NoAds_Limited", "x"), "01/01/0001 00:00:00");
    EXPECT_EQ(storage->GetInt("win_rate_stat", 7), 7);
    EXPECT_EQ(storage->GetInt("TICKETS", 3), 3);
    EXPECT_FALSE(storage->HasKey("LEVEL"));

    storage->SetInt("LEVEL", 9);
    storage->SetInt("TICKETS", 4);
    EXPECT_EQ(Prefs().GetInt("LEVEL"), 9);
    storage->ResetStorage();
    EXPECT_EQ(storage->GetInt("LEVEL"), 1);
    EXPECT_FALSE(storage->HasKey("TICKETS"));
}

TEST_F(StorageTest, SeenCountsComeFromTheirSourceWhateverIsSet) {
    const auto storage = Service<IStorageAPI>();
    storage->SetString("level_seen_count", "1-1");
    EXPECT_FALSE(storage->HasKey("level_seen_count"));
    storage->SetLevelSeenCountSource([] { return "12-3_15-1"; });
    storage->SetString("level_seen_count", "");
    EXPECT_EQ(storage->GetString("level_seen_count"), "12-3_15-1");
}

TEST_F(StorageTest, PreferencesKeepTheirStoredForms) {
    Stored::SetLevelFirstTryWin(8);
    Stored::SetConsecutiveWinCount(5);
    LadderOfferPrefs::SetLadderOfferEndDate(RemoteEventType::LadderOffer_ZigZag, {2026, 3, 4, 5, 6, 7});
    LeaderboardPrefs::SetMonthlyLeaderboardLevelPlayed("march", 2);
    EXPECT_EQ(Get("level_first_try_win "), 8);
    EXPECT_EQ(Get("consecutive_win_count"), 3);
    EXPECT_EQ(Get("ladder_offer_end_dateLadderOffer_ZigZag"), "03/04/2026 05:06:07");
    EXPECT_EQ(Get("march_monthly_leaderboard_level_played"), 2);
    EXPECT_TRUE(DevToolsPrefs::GetShowSessionStartPopupsSR());
    EXPECT_EQ(LuckySlotPrefs::GetLuckySlotCurrentCheckpointTier(), -1);
}

TEST_F(StorageTest, AStoredValueReadsBackOnlyInItsOwnTypeAndATextIsNeverAFlag) {
    WriteStored("probe", 2.5f);
    EXPECT_FLOAT_EQ(ReadStored("probe", 0.f), 2.5f);
    EXPECT_EQ(ReadStored("probe", 7), 7);
    EXPECT_EQ(ReadStored("probe", "fallback"), "fallback");

    WriteStored("probe", "text");
    EXPECT_EQ(Prefs().GetString("probe"), "text");
    EXPECT_EQ(ReadStoredValue("probe"), Preferences::Value(std::string("text")));
    EXPECT_TRUE(IsStored("probe"));
    DeleteStored("probe");
    EXPECT_FALSE(IsStored("probe"));
    EXPECT_EQ(ReadStored("probe", std::string()), "");
}

TEST_F(StorageTest, DamagedPreferencesReadAsNeverSet) {
    Prefs().SetInt("was_level_ongoing", 2);
    Prefs().SetString("win_streak_v2_end_date", "not a date");
    Prefs().SetString("profile_data", "{\"name\":");
    Prefs().SetString("lucky_slot_last_reward_datas_0", "[1]");
    EXPECT_FALSE(Stored::GetWasLevelOnGoing());
    EXPECT_EQ(WinStreakPrefs::GetWinStreakEndDate(), DateTime::MinValue());
    EXPECT_THAT(ProfilePrefs::GetProfileData().name, testing::StartsWith("User_"));
    EXPECT_TRUE(LuckySlotPrefs::GetLuckySlotTierLastRewardDatas(0).LastRewards.empty());
    EXPECT_EQ(Logged("reads as never set"), 2);
}

TEST_F(StorageTest, ProfileFramesAreAddedOnceAndRemoved) {
    ProfilePrefs::SetHasProfileFrame(17, true);
    ProfilePrefs::SetHasProfileFrame(2, false);
    ProfilePrefs::SetHasProfileFrame(17, true);
    EXPECT_EQ(Get("has-profile-frame_"), "has-profile-frame_0_3_4_17");
    EXPECT_TRUE(ProfilePrefs::GetHasProfileFrame(17));
    EXPECT_FALSE(ProfilePrefs::GetHasProfileFrame(7));
}

TEST_F(StorageTest, ResetsReachEveryTierAndQualifiedTask) {
    WinStreakPrefs::SetWinStreakTierClaimed(50, true);
    WinStreakPrefs::SetWinStreakFirstWinForcelanded();
    WinStreakPrefs::ResetWinStreakPrefs(50);
    EXPECT_FALSE(WinStreakPrefs::GetWinStreakTierClaimed(50));
    EXPECT_TRUE(WinStreakPrefs::GetWinStreakFirstWinForcelanded());

    LuckySlotPrefs::SetLuckySlotTierLastRewardDatas(9, {{{"Coin", 5}}});
    LuckySlotPrefs::ResetLuckySlotPrefs();
    EXPECT_TRUE(LuckySlotPrefs::GetLuckySlotTierLastRewardDatas(9).LastRewards.empty());

    for (const char* task : {"BusFilled_White", "UseBooster_Undo", "SpinWonderWheel_x25", "WinLevel"}) {
        TaskEventPrefs::SetTaskEventCurrentTaskProgress(task, 3);
        ResetTaskEventPrefs({"SpinWonderWheel_x1", "SpinWonderWheel_x25"});
        EXPECT_EQ(TaskEventPrefs::GetTaskEventCurrentTaskProgress(task), 0) << task;
    }
}

}  // namespace
}  // namespace game
