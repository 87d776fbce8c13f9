/*
 * Plays the wheel event from the home screen to its rewards and checks what it leaves in the saved
 * preferences, the logged events and the screen. Remote records passed to Config and values put in
 * options.preferences come first, since the boot in OpenHome or BootAt starts from them; the wheel
 * is then opened by its home button and spun. Records add up over Config calls, so the calendar
 * from the fixture's constructor still holds after a test adds its own wheel. Tests that loop over
 * cases call ShutDown and then move options.dataFolder, so that no pass starts from the save of
 * the one before.
 */
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/PlayerPrefsManager.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Inspection.h"
#include "events/progress_bar/EventBar.h"
#include "events/wonder_wheel/WonderWheelManager.h"
#include "events/wonder_wheel/WonderWheelViews.h"
#include "flow/rewards/RewardUI.h"
#include "play/BoardTest.h"

namespace game {
namespace {

// The window runs from Monday 0:00 to Sunday 23:00, and its end is what identifies an edition in
// the save. StartLevel 2 lies below the level 5 that the tests boot at, so the level does not keep
// the event shut.
constexpr const char* kCalendar = R"({"events_config_v3": {"Events": [{"EventType": "WonderWheel", "IsActive": true,
    "TimeType": "Weekly", "StartDay": "Monday", "EndDay": "Sunday", "StartHour": 0, "EndHour": 23, "StartLevel": 2}]}})";
/// Every part is worth 15, so that any spin scores the same.
constexpr const char* kEvenWheel = R"({"wonder_wheel_config_v2": {"PartDatas": [
    {"Value": 15, "Probability": 1}, {"Value": 15, "Probability": 1}, {"Value": 15, "Probability": 1},
    {"Value": 15, "Probability": 1}, {"Value": 15, "Probability": 1}, {"Value": 15, "Probability": 1},
    {"Value": 15, "Probability": 1}, {"Value": 15, "Probability": 1}],
    "Tiers": [{"UnlockValue": 10, "Reward": {"ChestType": "None", "Rewards": [{"ID": "Coin", "Amount": 100}]}},
              {"UnlockValue": 20, "Reward": {"ChestType": "None", "Rewards": [{"ID": "Coin", "Amount": 50}]}}]}})";
// The Sunday 23:00 that closes kCalendar's window in the week of the test clock. Tests compare it
// as text with the stored wonder_wheel_end_date, so its format has to match the saved one exactly.
constexpr const char* kThisEditionEnd = "12/27/2026 23:00:00";

// Keeps the calendar and the starting save that the tests share. A test that needs a new edition
// erases or backdates wonder_wheel_end_date before it boots.
class WonderWheelTest : public BoardTest {
protected:
    WonderWheelTest() {
        Config(kCalendar);
        // The edition is already under way, so no introduction stands in the way.
        options.preferences["wonder_wheel_end_date"] = kThisEditionEnd;
        // Starting from nothing lets a test read KX_MONEY as the sum of the rewards paid.
        options.preferences["KX_MONEY"] = 0;
    }

    /// Boots at that level of the home road, where it and the next four are each won with two taps.
    void OpenHome(int level) { BoardTest::OpenHome(level, 4); }

    // Needs the home screen with the wheel closed, as it begins at the home button. The wait for
    // SPIN keeps later taps from coming before the panel is there.
    void OpenWheel() {
        TapButton("WonderWheelButton");
        WaitForText("SPIN");
    }

    /// Taps spin and lets the wheel come to rest with its points shown.
    void Spin(std::string_view shown) {
        // The score text appears before the wheel is at rest, so both are awaited; a tap on the
        // spin button in between would meet a wheel that still counts as spinning. A failed ASSERT
        // leaves only this helper, and the calling test runs on.
        TapButton("WheelSpinButton");
        WaitForText(shown);
        ASSERT_TRUE(WaitUntil([] { return !Wheel()->IsSpinning(); }));
    }

    // Looked up on each call, so no reference is held over a restart and lambdas can use it
    // without a capture.
    static Ref<WonderWheelManager> Wheel() { return Service<WonderWheelManager>(); }
};

// A negative count of a remote record is logged and read as its default: a new edition starts with the built-in tokens.
TEST_F(WonderWheelTest, ANegativeStartOfTokensIsLoggedAndTheBuiltInOneUsed) {
    Config(R"({"wonder_wheel_config_v2": {"StartTokenCount": -3}})");
    // An end a week before the current one makes the save belong to a past edition, so the boot
    // begins a new one and hands out the start tokens. With kThisEditionEnd the start count would
    // not be applied.
    options.preferences["wonder_wheel_end_date"] = "12/20/2026 23:00:00";
    OpenHome(5);
    EXPECT_EQ(Wheel()->Config()->StartTokenCount, 10);
    EXPECT_EQ(Logged(R"(The remote value "wonder_wheel_config_v2" holds -3 at StartTokenCount)"), 1);
    // The wheel may already stand open after the boot into a new edition; it is closed then,
    // because OpenWheel needs the home button.
    if (Sees("SPIN")) TapButton("CloseButton");
    OpenWheel();
    EXPECT_TRUE(Sees("10 Tokens Left"));
    EXPECT_FALSE(Sees("-3 Tokens Left"));
}

// The streak is both the multiplier of the tokens a win brings and the thing a loss takes away;
// tokens already earned are kept.
TEST_F(WonderWheelTest, WinsInARowEarnMoreTokensAndALossEndsTheStreak) {
    OpenHome(5);
    OpenWheel();
    EXPECT_TRUE(Sees("10 Tokens Left"));
    TapButton("CloseButton");

    for (int win = 0; win < 4; ++win) WinOnHomeRoad();
    const Json::Array claims = EventsNamed("wonder_wheel_token_claimed");
    ASSERT_EQ(claims.size(), 4u);
    EXPECT_EQ(claims[3]["params"]["source"], "level");
    EXPECT_EQ(claims[3]["params"]["amount"], 5);
    // The fourth win in a row brings 5 tokens. With 18 expected in the end, the three before it
    // bring 3 together: 10 + 3 + 5 = 18.
    EXPECT_EQ(claims[3]["params"]["consecutive_win_multiplier"], 5);
    OpenWheel();
    EXPECT_TRUE(Sees("18 Tokens Left"));
    TapButton("CloseButton");

    TapButton("PlayButton");
    ASSERT_TRUE(WaitUntil([&] { return State() == "playing" && CanTap("GameplaySettingsButton"); }));
    Settle();
    Leave();
    // The wheel's warning asks once more.
    WaitForText("Give up now and the wheel's multiplier is lost!");
    TapButton("LeaveButton");
    // The reset is awaited, as it need not be saved in the frame of the tap.
    ASSERT_TRUE(WaitUntil([&] { return Get("current_wonder_wheel_consecutive_win_") == 0; })) << Screen();
    EXPECT_EQ(Get("current_wonder_wheel_token_"), 18) << "a loss takes no tokens";
}

// The save must hold the whole result of a spin at the tap, and the animation only shows it. A
// kill at any of the tried frames therefore has to leave the same save as a spin that is played
// out.
TEST_F(WonderWheelTest, ASpinIsChargedScoredAndPaidInTheFrameOfTheTapWhateverFrameTheGameIsKilledIn) {
    Config(kEvenWheel);
    // -1 plays the spin out; the others are the frames stepped between the tap and the kill, with
    // 0 killing the game before a single frame has run.
    for (const int frames : {-1, 0, 1, 30, 120, 400}) {
        SCOPED_TRACE(frames);
        options.preferences["wonder_wheel_end_date"] = kThisEditionEnd;
        options.preferences["KX_MONEY"] = 0;
        OpenHome(5);
        OpenWheel();
        if (frames < 0) {
            // Played out: the points fly to the bar and the tier's reward is shown when the wheel closes.
            Spin("+15");
            EXPECT_TRUE(Sees("9 Tokens Left"));
            TapButton("CloseButton");
            WaitForText("REWARDS");
        } else {
            TapButton("WheelSpinButton");
            EXPECT_EQ(Get("current_wonder_wheel_token_"), 9) << "charged at the tap";
            for (int frame = 0; frame < frames; ++frame) Step();
            Kill();
        }
        // The second start must neither pay the tier again nor lose it, so the same four values
        // are expected on both branches.
        Restart();
        WaitForHomeSteps();
        EXPECT_EQ(Get("KX_MONEY"), 100) << "the first tier pays once";
        EXPECT_EQ(Get("current_wonder_wheel_tier_"), 1);
        // One spin scores 15, the first tier takes 10 of it and 5 are carried towards the second,
        // which needs 20.
        EXPECT_EQ(Get("current_wonder_wheel_collectable_"), 5);
        EXPECT_EQ(Get("current_wonder_wheel_token_"), 9);
        ShutDown();
        // The added 1 turns the -1 pass into data0, so each pass gets a folder of its own.
        options.dataFolder = folder / fmt::format("data{}", frames + 1);
    }
}

TEST_F(WonderWheelTest, ASpinScoresWithTheMultiplierItWasChargedEvenWhenAutoSpinIsStoppedMidSpin) {
    Config(kEvenWheel);
    // These tokens survive the boot because the stored end is that of the current edition; a new
    // edition would overwrite them with its start count.
    options.preferences["current_wonder_wheel_token_"] = 30;
    OpenHome(5);
    OpenWheel();
    TapButton("WheelMultiplierButton");
    WaitForText("x5");
    Wheel()->AutoSpinWheel();
    // Read with no frame stepped since the call: 30 less the 5 of the chosen multiplier. The score
    // is 15 x 5 = 75, which covers the tiers' 10 + 20, so both are paid here as well.
    EXPECT_EQ(Get("current_wonder_wheel_token_"), 25);
    EXPECT_EQ(Get("current_wonder_wheel_tier_"), 2) << "75 points pay both tiers at once";
    // Stopping the automatic spins gives no multiplier choice back while the wheel still turns.
    TapButton("WheelSpinButton");
    EXPECT_FALSE(CanTap("WheelMultiplierButton"));
    // Calls the handler directly, past the button that cannot be tapped, to show that the handler
    // itself leaves the multiplier alone. Were it to change, the spin would not show +75.
    Wheel()->OnTokenMultiplierButtonClicked();
    WaitForText("+75");
    ASSERT_TRUE(WaitUntil([] { return !Wheel()->IsSpinning() && !Wheel()->IsAutoSpinning(); }));
    // A second automatic spin would have taken the tokens down to 20. The money below is the two
    // tiers' 100 + 50.
    EXPECT_EQ(Get("current_wonder_wheel_token_"), 25) << "one spin only";
    EXPECT_EQ(Get("KX_MONEY"), 150);
    EXPECT_TRUE(CanTap("WheelMultiplierButton"));
}

TEST_F(WonderWheelTest, ASpinThatCannotBePaidIsRefusedAndUnknownRewardsAreSkipped) {
    struct Case {
        const char* name;
        const char* config;
        int tokens;
        bool refused;
    };
    // In the first case 3 tokens do not cover the smallest multiplier, 5. In the last, 15 points
    // pass the first tier with 10 and the second with exactly the 5 left over. Gems and Nothing
    // pay nothing, yet neither stops the Coin beside it nor holds its tier back.
    const Case cases[] = {
        {"no multiplier affordable", R"({"SpinTokenMultipliers": [5, 10]})", 3, true},
        {"no multiplier at all", R"({"SpinTokenMultipliers": []})", 10, true},
        {"an unknown reward among known ones",
         R"({"PartDatas": [{"Value": 15, "Probability": 1}],
             "Tiers": [{"UnlockValue": 10, "Reward": {"ChestType": "Tier1",
                 "Rewards": [{"ID": "Gems", "Amount": 9}, {"ID": "Coin", "Amount": 70}]}},
                       {"UnlockValue": 5, "Reward": {"ChestType": "None", "Rewards": [{"ID": "Nothing", "Amount": 1}]}}]})",
         10, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The doubled braces are fmt's escape for single ones. Those inside test.config need none,
        // since an argument's text is not parsed as a format.
        Config(fmt::format(R"({{"wonder_wheel_config_v2": {}}})", test.config));
        options.preferences["wonder_wheel_end_date"] = kThisEditionEnd;
        options.preferences["KX_MONEY"] = 0;
        options.preferences["current_wonder_wheel_token_"] = test.tokens;
        OpenHome(5);
        OpenWheel();
        TapButton("WheelSpinButton");
        if (test.refused) {
            EXPECT_TRUE(Sees("Not enough tokens!"));
            EXPECT_FALSE(Wheel()->IsSpinning());
            EXPECT_EQ(Get("current_wonder_wheel_token_"), test.tokens);
        } else {
            ASSERT_TRUE(WaitUntil([] { return !Wheel()->IsSpinning(); }));
            EXPECT_EQ(Get("KX_MONEY"), 70);
            // The second tier holds nothing but an unknown reward and still counts as passed,
            // which is why the wheel can report completion below.
            EXPECT_EQ(Get("current_wonder_wheel_tier_"), 2);
            TapButton("CloseButton");
            WaitForText("COMPLETED!");
        }
        ShutDown();
        options.dataFolder = folder / test.name;
    }
}

// With IsNewBarActive the unlock values are totals on one bar, where the plain tiers each use up
// their own points. The checkpoints here stand at 5, 12 and 40.
TEST_F(WonderWheelTest, TheCheckpointBarPaysEveryCheckpointReachedAndItsButtonIsFullOnceComplete) {
    Config(R"({"wonder_wheel_config_v2": {"IsNewBarActive": true, "PartDatas": [{"Value": 15, "Probability": 1}],
        "Tiers": [{"UnlockValue": 5, "Reward": {"ChestType": "Tier1", "Rewards": [{"ID": "Coin", "Amount": 10},
                                                                               {"ID": "UndoBooster", "Amount": 1}]}},
                  {"UnlockValue": 12, "Reward": {"ChestType": "None", "Rewards": [{"ID": "Coin", "Amount": 20}]}},
                  {"UnlockValue": 40, "Reward": {"ChestType": "None", "Rewards": [{"ID": "Coin", "Amount": 40}]}}]}})");
    OpenHome(5);
    OpenWheel();
    Spin("+15");
    // 15 points pass both 5 and 12, so one spin pays 10 + 20. The saved index is that of the last
    // checkpoint claimed, counted from 0.
    EXPECT_EQ(Get("KX_MONEY"), 30);
    EXPECT_EQ(Get("wonder_wheel_bar_last_claim_checkpoint_index_"), 1);
    TapName("Checkpoint2");
    // The panel counts from the current total: 40 - 15 = 25.
    WaitForText("25 points to");
    Spin("+15");
    Spin("+15");
    // Two more spins make 45 points, past the last checkpoint at 40, which adds its 40 coins to
    // the 30. The fill stays at 1 although the points exceed the bar's largest value.
    EXPECT_EQ(Get("KX_MONEY"), 70);
    EXPECT_TRUE(Wheel()->IsBarCompleted());
    EXPECT_EQ(Wheel()->GetFillAmount(), 1.f);

    // A completed bar refuses the next spin.
    TapButton("WheelSpinButton");
    EXPECT_FALSE(Wheel()->IsSpinning());
    // Ten start tokens less three spins; the refused fourth is not charged.
    EXPECT_EQ(Get("current_wonder_wheel_token_"), 7);
    TapButton("CloseButton");
    WaitForText("COMPLETED!");
}

TEST_F(WonderWheelTest, TheBarFillsFromJustPastEachCheckpointToJustShortOfTheNextAndTheFirstOnesOpenInwards) {
    // A track of 740 units, 7.4 a point; every spin scores 15.
    Config(R"({"wonder_wheel_config_v2": {"IsNewBarActive": true, "PartDatas": [{"Value": 15, "Probability": 1}],
        "Tiers": [{"UnlockValue": 30, "Reward": {"ChestType": "Tier1", "Rewards": [{"ID": "Coin", "Amount": 10},
                                                                                {"ID": "UndoBooster", "Amount": 1}]}},
                  {"UnlockValue": 60, "Reward": {"ChestType": "None", "Rewards": [{"ID": "Coin", "Amount": 20}]}},
                  {"UnlockValue": 100, "Reward": {"ChestType": "None", "Rewards": [{"ID": "Coin", "Amount": 40}]}}]}})");
    OpenHome(5);
    OpenWheel();
    const Ref<EventBar> bar = Wheel()->eventBar;
    const auto width = [&] { return bar->fill->Size().x; };
    EXPECT_EQ(width(), 0);
    // A checkpoint is claimable from its exact value on: 29 points miss the one at 30, while 60
    // include the one at 60.
    EXPECT_TRUE(bar->ClaimableCheckpoints(29).empty());
    EXPECT_THAT(bar->ClaimableCheckpoints(60), testing::ElementsAre(bar->Checkpoints()[0], bar->Checkpoints()[1]));
    // A checkpoint at up to three tenths of the largest value opens its panel towards the bar's inside.
    const auto reversed = [&](int index) { return bar->Checkpoints()[size_t(index)]->infoPanel->LocalScale().x < 0; };
    // The limit is inclusive, as 30 is exactly three tenths of 100.
    EXPECT_TRUE(reversed(0));
    EXPECT_FALSE(reversed(1));
    EXPECT_FALSE(reversed(2));
    // Whichever way it opens, the panel lies towards the bar's middle, on the screen.
    for (const auto& [index, rightwards] : {std::pair{0, true}, std::pair{2, false}}) {
        SCOPED_TRACE(index);
        const std::string name = fmt::format("Checkpoint{}", index);
        TapName(name);
        Step();
        const std::optional<Rect> info = ui::FindVisible("Info");
        ASSERT_TRUE(info) << Screen();
        EXPECT_EQ(info->Center().x > ui::FindVisible(name)->Center().x, rightwards);
        EXPECT_GE(info->min.x, 0);
        EXPECT_LE(info->max.x, 540);
        TapName(name);
        Step();
    }

    // The fill's width before and after one spin, and the index of the last checkpoint claimed by
    // then, -1 for none. The targets come to 101, 247, 320.5 and 469, and each pass starts from
    // the width where the one before it ended.
    struct Fill {
        float from;
        float to;
        int reached;
    };
    // 15 points: the start offset, 30, then half of the way to 50 short of the first checkpoint at 222. 30 points:
    // 25 past it. 45 points: half of the way from there to 50 short of the second at 444. 60 points: 25 past that.
    for (const auto& [from, to, reached] : {Fill{0, 30 + 0.5f * (172 - 30), -1}, Fill{101, 222 + 25, 0},
                                            Fill{247, 247 + 0.5f * (394 - 247), 0}, Fill{320.5f, 444 + 25, 1}}) {
        SCOPED_TRACE(to);
        TapButton("WheelSpinButton");
        // Returns at the first frame in which the fill moves, which makes it the first frame of
        // the tween. The from value must equal the resting width exactly, or the wait ends at once
        // and the samples below are taken too early.
        ASSERT_TRUE(WaitUntil([&] { return width() != from; }, 20));
        // Half a second with the tween's usual ease.
        std::vector<float> widths{width()};
        for (int frame = 0; frame < 40; ++frame) {
            Step();
            widths.push_back(width());
        }
        // widths[0] is the tween's first frame, so widths[14] is its fifteenth of 30. OutQuad is
        // at 0.75 halfway: in the first pass 101 x 0.75 = 75.75. The 40 frames outlast the tween,
        // so the last sample is at rest.
        EXPECT_NEAR(widths[14], from + (to - from) * Eased(Ease::OutQuad, 15.f / 30), 4);
        EXPECT_NEAR(widths.back(), to, 0.01f);
        // Two passes expect checkpoint 0 as the last claimed; the start at 101 picks the one that
        // has just reached it, when its chest is not open yet.
        if (reached == 0 && from == 101) {
            EXPECT_TRUE(bar->Checkpoints()[0]->IsClaimed());
            EXPECT_FALSE(bar->Checkpoints()[0]->completedIcon->IsActive()) << "the chest opens first";
        }
        // Before the first claim the preference is absent and not 0, since 0 already means the
        // first checkpoint.
        EXPECT_EQ(Get("wonder_wheel_bar_last_claim_checkpoint_index_"), reached < 0 ? Json() : Json(reached));
        ASSERT_TRUE(WaitUntil([] { return !Wheel()->IsSpinning(); }));
    }

    // A checkpoint reached claims itself and its reward gives way to the tick once the chest is open.
    ASSERT_TRUE(WaitUntil([&] { return bar->Checkpoints()[0]->completedIcon->IsActive(); }, 5));
    Wait(1);
    EXPECT_NEAR(bar->Checkpoints()[0]->completedIcon->LocalScale().x, 1, 1e-3);
    EXPECT_FALSE(bar->Checkpoints()[0]->reward->SceneObject()->IsActive());
    EXPECT_THAT(bar->ClaimableCheckpoints(100), testing::ElementsAre(bar->Checkpoints()[2]))
        << "the claimed are left out";
    TapName("Checkpoint2");
    WaitForText("40 points to");
}

// A start that finds was_level_ongoing set counts the level as lost, so closing the game mid-level
// does not save the streak.
TEST_F(WonderWheelTest, ALevelLeftUnfinishedEndsTheStreak) {
    options.preferences["current_wonder_wheel_consecutive_win_"] = 3;
    options.preferences["was_level_ongoing"] = 1;
    OpenHome(5);
    EXPECT_EQ(Get("current_wonder_wheel_consecutive_win_"), 0);
}

// Tokens left from before do not carry over: the 99 in the save are replaced by the start count,
// not added to it.
TEST_F(WonderWheelTest, ANewEditionStartsWithTheStartTokensAndTheButtonOpensTheWheelOnlyAfterTheHomeSteps) {
    options.preferences.erase("wonder_wheel_end_date");
    options.preferences["current_wonder_wheel_token_"] = 99;
    OpenHome(5);
    EXPECT_EQ(Get("current_wonder_wheel_token_"), 10);
    EXPECT_EQ(Get("wonder_wheel_end_date"), kThisEditionEnd);

    // While the steps of a showing of the home screen run, the button does nothing.
    Hub().OnLaunchPadVisible.Raise(true);
    TapButton("WonderWheelButton");
    EXPECT_FALSE(Wheel()->IsMainPanelOpen());
    Hub().OnAllLaunchpadStepsCompleted.Raise();
    OpenWheel();
}

// An edition that ended is finished once: when the next one starts, or when its window is found closed.
TEST_F(WonderWheelTest, AnEditionThatEndedIsTrackedAsFinishedOnceWhetherTheNextStartsOrTheWindowHasClosed) {
    struct Case {
        const char* name;
        const char* calendar;
        const char* storedEnd;
        const char* endAfter;
    };
    // In the second case the window shuts on Tuesday while the test clock stands later in the
    // week, so no edition follows and the stored end falls back to the earliest date. In the
    // first, the end of the new edition takes its place.
    const Case kCases[] = {
        {"next edition", kCalendar, "12/20/2026 23:00:00", kThisEditionEnd},
        {"window closed",
         R"({"events_config_v3": {"Events": [{"EventType": "WonderWheel", "IsActive": true, "TimeType": "Weekly",
            "StartDay": "Monday", "EndDay": "Tuesday", "StartHour": 0, "EndHour": 23, "StartLevel": 2}]}})",
         kThisEditionEnd, "01/01/0001 00:00:00"},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        Config(test.calendar);
        options.preferences["wonder_wheel_end_date"] = test.storedEnd;
        OpenHome(5);
        EXPECT_EQ(Get("wonder_wheel_end_date"), test.endAfter);
        EXPECT_EQ(EventsNamed("wonder_wheel_finished").size(), 1u);
        // A kill gives the game no orderly exit, so the finish must already be in the save when it
        // is logged. After the restart only events of the new run are seen, and none may be a
        // second finish.
        Kill();
        Restart();
        WaitForHomeSteps();
        EXPECT_TRUE(EventsNamed("wonder_wheel_finished").empty());
        ShutDown();
        options.dataFolder = folder / test.name;
    }
}

TEST_F(WonderWheelTest, ADeveloperMeetsTheWheelThroughItsStartPanelOrItsTutorialOnceAnEdition) {
    Config(R"({"ENABLE_DEV_TOOLS": true})");
    // With the tutorial switched off the start panel introduces the wheel, with it on the guided
    // walk does. Both must leave the same mark in the save and log a single start.
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial);
        Config(fmt::format(R"({{"tutorial_system_active": {}}})", tutorial));
        options.preferences.erase("wonder_wheel_end_date");
        options.preferences["KX_MONEY"] = 0;
        Config(kEvenWheel);
        BootAt(5);
        if (!tutorial) {
            TapButton("WheelLetsGo");
            WaitForText("10 Tokens Left");
            TapButton("CloseButton");
        } else {
            TapButton("WonderWheelButton");
            TapButton("WheelInfoButton");
            TapButton("WheelInfoClose");
            // Called directly, since during the walk the panel must stay open even when its close
            // handler runs.
            Wheel()->OnCloseButtonClicked();
            EXPECT_TRUE(Wheel()->IsMainPanelOpen()) << "the walk goes on";
            TapButton("WheelSpinButton");
            WaitForText("+15");
            WaitForText("Collect more points to get rewards");
            TapButton("TutorialBackground");
            WaitForText(
                "Beat consecutive levels on your first try to collect more Wonder Tokens. If you fail, "
                "Multiplier will reset!");
            TapButton("TutorialBackground");
            WaitForText("Multiply your Wonder Tokens to get more points.");
            TapButton("WheelMultiplierButton");
            ASSERT_TRUE(WaitUntil([] { return !Wheel()->IsTutorialRunning(); }));
            EXPECT_EQ(Get("wonder_wheel_tutorial_shown_"), 1);
            EXPECT_EQ(Get("KX_MONEY"), 100) << "the walk's spin pays as any other";
            TapButton("CloseButton");
            // The tier paid by the walk's spin is already in the balance; its reward is only shown
            // once the wheel closes and has to be dismissed before the home steps can finish.
            TapButton("ClaimButton");
        }
        WaitForHomeSteps();
        EXPECT_EQ(Get("wonder_wheel_shown_introduction_"), 1);
        EXPECT_EQ(EventsNamed("wonder_wheel_started").size(), 1u);
        Restart();
        WaitForHomeSteps();
        EXPECT_TRUE(EventsNamed("wonder_wheel_started").empty()) << "once an edition";
        ShutDown();
        options.dataFolder = folder / fmt::format("data{}", tutorial);
    }
}

TEST_F(WonderWheelTest, TheSeasonsSwitchesDressTheWheelAndItsFailPopupBlockValentinesDayFirst) {
    struct Case {
        const char* switches;
        const char* face;
    };
    // Switches stay set from one pass to the next, so the cases only ever add to them and the
    // undecorated one has to come first. The last has both on and expects the valentine face.
    const Case cases[] = {
        {R"({})", "wheel_face"},
        {R"({"wonder_wheel_4th_of_july_active": true})", "wheel_face_july"},
        {R"({"wonder_wheel_4th_of_july_active": true, "wonder_wheel_valentines_day_active": true})",
         "wheel_face_valentine"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.switches);
        Config(test.switches);
        OpenHome(5);
        const Ref<Object> block = FindNamed(Scene::Current().Root(), "WonderWheelWarning");
        ASSERT_TRUE(block);
        EXPECT_EQ(block->Find<WonderWheelFailPopupView>()->background->sprite, test.face);
        OpenWheel();
        // An image with the right sprite on an inactive object does not count, as a face may be
        // present in the wheel without being the one shown.
        const auto shown = [&](const std::string& face) {
            for (const Ref<ui::Image>& image : Wheel()->wheel->FindAll<ui::Image>()) {
                if (image->sprite == face && image->SceneObject()->IsActive()) return true;
            }
            return false;
        };
        EXPECT_TRUE(shown(test.face));
        ShutDown();
        options.dataFolder = folder / test.face;
    }
}

}  // namespace
}  // namespace game
