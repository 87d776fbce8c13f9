/*
 * Checks that a spin of the slot machine is stored and paid when its video ends, while the reel
 * and the panel only show the result afterwards. Points from spins fill a bar whose checkpoints
 * pay chests, and a stored checkpoint index keeps a chest from being paid twice. The fixture
 * writes the state of a running edition before the start, so each test can begin from chosen
 * points, tier and coins. Tests that loop shut the game down and store that state again before the
 * next pass, most of them in a new data folder.
 */
#include "core/registry/ServiceLocator.h"
#include "events/lucky_slot/LuckySlotManager.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "play/BoardTest.h"

namespace game {
namespace {

// A week from Monday to Sunday, open from level 2; the tests start at level 5.
constexpr const char* kCalendar = R"({"events_config_v3": {"Events": [{"EventType": "LuckySlot", "IsActive": true,
    "TimeType": "Weekly", "StartDay": "Monday", "EndDay": "Sunday", "StartHour": 0, "EndHour": 23, "StartLevel": 2}]}})";
/// Every machine pays 100 coins.
constexpr const char* kCoinMachines = R"({"lucky_slot_config": {"TierDatas": [
    {"WatchRewardedCount": 1, "EarnBarPoint": 2, "RewardDatas": [{"RewardID": "Coin", "Amount": 100, "Probability": 1}]},
    {"WatchRewardedCount": 3, "EarnBarPoint": 5, "RewardDatas": [{"RewardID": "Coin", "Amount": 100, "Probability": 1}]}]}})";
// The Sunday of the running week at the calendar's EndHour. It has to agree with the calendar for
// the stored values to belong to the running edition.
constexpr const char* kThisEditionEnd = "12/27/2026 23:00:00";
/// Noon on the 26th: the machines next return at midnight.
constexpr const char* kNextTierReset = "12/27/2026 00:00:00";

class LuckySlotTest : public BoardTest {
protected:
    LuckySlotTest() {
        Config(kCalendar);
        Config(kCoinMachines);
        StoreThisEdition();
    }

    // The bar maximum of 30 is that of the built-in bar; a test with a shorter bar stores its own.
    // Coins start at 0, so the wallet later shows exactly what was paid.
    void StoreThisEdition() {
        options.preferences["lucky_slot_end_date"] = kThisEditionEnd;
        options.preferences["lucky_slot_reset_tiers_date_"] = kNextTierReset;
        options.preferences["lucky_slot_bar_max_value_"] = 30;
        options.preferences["KX_MONEY"] = 0;
        options.preferences["lucky_slot_current_tier_"] = 0;
        options.preferences["lucky_slot_tier_rw_count0"] = 0;
        options.preferences["lucky_slot_total_point_"] = 0;
    }

    /// Boots at that level; the panel opens by itself at the first showing of the home screen.
    void OpenPanel(int level) {
        BootAt(level);
        WaitForText("LUCKY SLOT");
    }

    /// Taps the watch button of that machine, counted from 1.
    void Watch(int machine) {
        TapButton(WatchOf(machine));
        WaitForText("Rewarded video");
    }

    static std::string WatchOf(int machine) { return fmt::format("LuckySlotWatch{}", machine); }
};

// A remote bar whose checkpoint stands at or below its start would pay that checkpoint without a spin: such a bar, and
// a reset period of no hours, are logged and the built-in ones used.
TEST_F(LuckySlotTest, ACheckpointAtTheBarsStartPaysNothingWithoutASpin) {
    // With 0 points stored, a checkpoint at -1 or 0 would already count as reached.
    for (const int value : {-1, 0}) {
        SCOPED_TRACE(value);
        // The first pass has nothing running; later ones must stop the game before the state for
        // the next start is written.
        if (IsBooted()) ShutDown();
        StoreThisEdition();
        Config(fmt::format(R"({{"lucky_slot_config": {{"ResetTiersHour": 0, "TierDatas": [{{"WatchRewardedCount": 1,
            "EarnBarPoint": 2, "RewardDatas": [{{"RewardID": "Coin", "Amount": 100, "Probability": 1}}]}}],
            "BarData": {{"CheckPointDatas": [{{"Value": {}, "RewardData": {{"ChestType": "Tier1",
            "Rewards": [{{"ID": "Coin", "Amount": 5000}}]}}}}]}}}}}})",
                           value));
        OpenPanel(5);
        TapButton("CloseButton");
        WaitForHomeSteps();
        // The 5000 coins of the configured chest must not appear.
        EXPECT_EQ(Get("KX_MONEY"), 0);
        EXPECT_EQ(Service<LuckySlotManager>()->Config()->BarData.MaxValue(), 30) << "the built-in bar";
        EXPECT_EQ(Service<LuckySlotManager>()->Config()->ResetTiersHour, 12);
        EXPECT_GT(Logged("lucky slot's bar has a checkpoint at its start"), 0);
    }
}

// Reading the events uses them up, so the empty list after the win shows that coming home again in
// the same run opens nothing.
TEST_F(LuckySlotTest, ThePanelOpensByItselfOnceARun) {
    OpenPanel(5);
    EXPECT_EQ(EventsNamed("lucky_slot_popup_shown").size(), 1u);
    TapButton("CloseButton");
    WaitForHomeSteps();

    WinOnHomeRoad();
    EXPECT_FALSE(Sees("LUCKY SLOT"));
    EXPECT_TRUE(EventsNamed("lucky_slot_popup_shown").empty());

    Restart();
    WaitForText("LUCKY SLOT");
    EXPECT_EQ(EventsNamed("lucky_slot_popup_shown").size(), 1u);
}

TEST_F(LuckySlotTest, OneVideoSpinsTheFirstMachineWhosePrizeAndPointsAreStoredAsTheVideoEndsWhateverFrameTheGameDies) {
    // -1 lets the spin play to its end; the other values kill the game that many frames after the
    // spin was stored.
    for (const int frames : {-1, 0, 1, 45, 200}) {
        SCOPED_TRACE(frames);
        StoreThisEdition();
        OpenPanel(5);
        Watch(1);
        // The tier moves on as the spin is stored, so the checks that follow look at the values
        // before the reel has played out.
        ASSERT_TRUE(WaitUntil([&] { return Get("lucky_slot_current_tier_") == 1; }));
        EXPECT_EQ(Get("KX_MONEY"), 100) << "the prize is granted with the stored spin";
        EXPECT_EQ(Get("lucky_slot_total_point_"), 2);
        if (frames < 0) {
            // Played out: the reel stops, the prize floats and the second machine opens.
            ASSERT_TRUE(WaitUntil([&] { return CanTap(WatchOf(2)); })) << Screen();
            TapButton("CloseButton");
            Restart();
        } else {
            for (int frame = 0; frame < frames; ++frame) Step();
            Kill();
            Restart();
        }
        // Whichever way the first run ended, the new one must hold one spin: 100 coins, tier 1 and
        // 2 points, neither lost nor paid again.
        WaitForText("LUCKY SLOT");
        EXPECT_EQ(Get("KX_MONEY"), 100);
        EXPECT_EQ(Get("lucky_slot_current_tier_"), 1);
        EXPECT_EQ(Get("lucky_slot_total_point_"), 2);
        ASSERT_TRUE(WaitUntil([&] { return CanTap(WatchOf(2)); })) << Screen();
        ShutDown();
        // Adding 1 turns the -1 of the first pass into a plain 0 in the folder's name.
        options.dataFolder = folder / fmt::format("data{}", frames + 1);
    }
}

TEST_F(LuckySlotTest, AFailedVideoStoresNothingAndTheButtonCanBeTappedAgain) {
    OpenPanel(5);
    Watch(1);
    // Closes the video before its end, which counts as failed.
    TapButton("CloseButton");
    ASSERT_TRUE(WaitUntil([&] { return !EventsNamed("lucky_slot_rw_failed").empty(); }));
    EXPECT_EQ(Get("lucky_slot_current_tier_"), 0);
    EXPECT_EQ(Get("lucky_slot_tier_rw_count0"), 0);
    EXPECT_EQ(Get("lucky_slot_total_point_"), 0);
    EXPECT_EQ(Get("KX_MONEY"), 0);
    // The check is in the helper: it passes only if the button takes the tap and a video comes up
    // again.
    Watch(1);
}

TEST_F(LuckySlotTest, AMachineOfThreeVideosCountsThemDownAndSpinsAtTheThird) {
    options.preferences["lucky_slot_current_tier_"] = 1;
    OpenPanel(5);
    // The label gives the videos still needed out of three and is read before each one is watched.
    for (const char* left : {"3/3", "2/3", "1/3"}) {
        WaitForText(left);
        Watch(2);
    }
    ASSERT_TRUE(WaitUntil([&] { return Get("lucky_slot_current_tier_") == 2; }));
    EXPECT_EQ(Get("lucky_slot_total_point_"), 5);
    // The machine's 5 points reach the first checkpoint of the built-in bar, whose chest pays 300
    // on top of the prize of 100.
    EXPECT_EQ(Get("KX_MONEY"), 100 + 300) << "the prize and the five-point chest";
    // The panel stays while the reel turns.
    ASSERT_TRUE(WaitUntil([] { return !Service<LuckySlotManager>()->CanClosePanel(); }));
    // This tap must have no effect, because the panel refuses to close until the spin is over.
    TapButton("CloseButton");
    EXPECT_TRUE(Sees("LUCKY SLOT"));
    ASSERT_TRUE(WaitUntil([] { return Service<LuckySlotManager>()->CanClosePanel(); }));
    TapButton("CloseButton");
    EXPECT_FALSE(Sees("LUCKY SLOT"));
}

TEST_F(LuckySlotTest, ChestsThatThePointsReachedAndThatWereNeverPaidArePaidAtTheNextStart) {
    options.preferences["lucky_slot_total_point_"] = 16;
    // -1 says that no chest has been paid yet. With 16 points two checkpoints are passed, so both
    // chests are due at once.
    options.preferences["lucky_slot_current_checkpoint_tier_"] = -1;
    BootAt(5);
    WaitForText("REWARDS");
    EXPECT_EQ(Get("KX_MONEY"), 300 + 600);
    // The index of the last chest paid. It is stored together with the coins, which is why the
    // restart below adds nothing.
    EXPECT_EQ(Get("lucky_slot_current_checkpoint_tier_"), 1);
    Kill();
    Restart();
    WaitForText("LUCKY SLOT");
    EXPECT_EQ(Get("KX_MONEY"), 300 + 600);
}

TEST_F(LuckySlotTest, EveryTwelveHoursTheMachinesReturnToTheirStartAndTheBarKeepsItsPoints) {
    // stored is the boundary found at the start and tierAfter the tier expected from it: 0 after a
    // reset, the stored 2 without one.
    struct Case {
        const char* stored;
        int tierAfter;
    };
    // The stored boundary is the one before now, or the next one.
    for (const Case& test : {Case{"12/26/2026 12:00:00", 0}, Case{kNextTierReset, 2}}) {
        SCOPED_TRACE(test.stored);
        StoreThisEdition();
        options.preferences["lucky_slot_reset_tiers_date_"] = test.stored;
        options.preferences["lucky_slot_current_tier_"] = 2;
        options.preferences["lucky_slot_tier_rw_count0"] = 1;
        options.preferences["lucky_slot_total_point_"] = 7;
        // The 7 points are past the first checkpoint at 5; marking its chest as paid keeps the
        // start from paying it here.
        options.preferences["lucky_slot_current_checkpoint_tier_"] = 0;
        BootAt(5);
        ASSERT_TRUE(WaitUntil([] { return Service<LuckySlotManager>()->IsInitialized(); }));
        EXPECT_EQ(Get("lucky_slot_current_tier_"), test.tierAfter);
        // The videos already watched go back to 0 with the tier, or stay at 1 with it.
        EXPECT_EQ(Get("lucky_slot_tier_rw_count0"), test.tierAfter == 0 ? 0 : 1);
        // Holds in both cases: noon plus twelve hours is midnight, the same boundary the other
        // case already has stored.
        EXPECT_EQ(Get("lucky_slot_reset_tiers_date_"), kNextTierReset);
        EXPECT_EQ(Get("lucky_slot_total_point_"), 7);
        ShutDown();
        options.dataFolder = folder / fmt::format("tier{}", test.tierAfter);
    }
}

// Gems, Stars and Rubies name no reward. The spin therefore pays nothing itself, but its 5 points
// still count and reach the chest at 5.
TEST_F(LuckySlotTest, UnknownRewardNamesAreSkippedAndTheRestStillBuildsAndPays) {
    Config(R"({"lucky_slot_config": {"TierDatas": [{"WatchRewardedCount": 1, "EarnBarPoint": 5,
        "RewardDatas": [{"RewardID": "Gems", "Amount": 9, "Probability": 1}],
        "ShowcaseRewardDatas": [{"ID": "Stars", "Amount": 1}]}],
        "BarData": {"CheckPointDatas": [{"Value": 5, "RewardData": {"ChestType": "Tier1",
            "Rewards": [{"ID": "Rubies", "Amount": 3}, {"ID": "Coin", "Amount": 40}]}}]}}})");
    // Matches the configured bar, whose only checkpoint and therefore maximum is 5.
    options.preferences["lucky_slot_bar_max_value_"] = 5;
    OpenPanel(5);
    Watch(1);
    ASSERT_TRUE(WaitUntil([&] { return Get("lucky_slot_current_tier_") == 1; }));
    EXPECT_EQ(Get("KX_MONEY"), 40) << "only the chest's coins name a reward";
    EXPECT_EQ(Get("lucky_slot_current_checkpoint_tier_"), 0);
    // The single checkpoint is also the last, so reaching it completes the bar.
    EXPECT_EQ(EventsNamed("lucky_slot_bar_completed").size(), 1u);
}

}  // namespace
}  // namespace game
