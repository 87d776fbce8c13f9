/*
 * Plays levels to a win in the composed game and checks what is stored, paid and reported on the
 * way from the cleared board to the home screen. A test boots at a level, clears it, answers the
 * popup with one of its buttons and waits for home, then reads the preferences, the screen, the
 * log and the events. The kill tests cut that path short at a chosen moment, restart on the same
 * save and expect the win there once. The last fixture leaves the path out and renders the older
 * popup directly, noting which claim it calls.
 */
#include "app/GameScene.h"
#include "art/Kit.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/time/TamsikTime.h"
#include "core/wallet/IWalletAPI.h"
#include "flow/completion/CompletionLayout.h"
#include "flow/completion/LevelCompletedPopupView.h"
#include "flow/completion/LevelCompletedPopupViewV2.h"
#include "flow/completion/LevelCompletionMediator.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "flow/multiply_rewards/MultiplyRewardsPrefs.h"
#include "play/BoardTest.h"
#include "social/profile/ProfileStatType.h"

namespace game {
namespace {

using testing::ElementsAre;

class CompletionTest : public BoardTest {
protected:
    // Level 1 would start straight from the boot, while later levels are started from the home
    // screen once its steps are over. The method returns as soon as the passengers are sent,
    // before the popup is up, so callers wait for the button or text they need. A failed ASSERT in
    // here ends only this method, not the test that called it.
    void WinAt(int level) {
        BootAt(level);
        if (level > 1) {
            WaitForSteps();
            StartLevel();
        }
        ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton"); }));
        Settle();
        Send({{0, 0}, {1, 0}});
    }

    void WaitForSteps() {
        // The log counts over the whole test, so this only waits for the first round of steps. For
        // a later round, compare with a higher number or with a count taken beforehand.
        ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad steps completed") > 0; }));
    }

    bool IsHome() const { return Service<LaunchpadMediator>()->IsActive() && State() != "playing"; }
    static std::string Counter() { return Popup()->coinText->GetText(); }
    static Ref<LevelCompletedPopupViewV2> Popup() { return Service<LevelCompletionMediator>()->view; }

    /// The sources of the coin changes that the won levels reported since the last call, with "won" for each win.
    std::vector<std::string> Wins() {
        std::vector<std::string> wins;
        for (const Json& event : Events()) {
            if (event["name"] == "level_completed") wins.push_back("won");
            // The transaction that gives the starting money is left out, so that the list holds
            // only what came after it.
            if (event["name"] == "transaction" && event["params"]["source"] != "started_money") {
                wins.push_back(event["params"]["source"].AsString());
            }
        }
        return wins;
    }
};

TEST_F(CompletionTest, AFreshInstallWinsItsFirstLevelAndComesHomeWithItsCoins) {
    Boot();
    ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton"); }));
    Settle();
    Send({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}});

    // The counter climbs to the level's coins.
    std::set<int> counted;
    // Each value that the counter shows goes into a set. More than two different ones prove that
    // it climbed to 5 instead of jumping there.
    ASSERT_TRUE(WaitUntil([&] {
        if (Popup()->IsActive() && !Counter().empty()) counted.insert(std::stoi(Counter()));
        return CanTap("MultiplierButton") && Counter() == "5";
    }));
    EXPECT_GT(counted.size(), 2u);
    EXPECT_TRUE(Sees("Continue"));
    EXPECT_TRUE(Sees("x3"));
    // The level has already moved on while the popup still waits for its claim.
    EXPECT_EQ(Get("LEVEL"), 2);

    TapButton("Continue");
    ASSERT_TRUE(WaitUntil([&] { return IsHome() && CanTap("PlayButton"); }));
    EXPECT_TRUE(Sees("Level 2"));
    EXPECT_EQ(Get("KX_MONEY"), 5);
    EXPECT_EQ(Get("GoldenLevels"), "1,");
    EXPECT_THAT(Wins(), ElementsAre("won", "base_regular"));

    // The second start reads the save alone, so a balance of 5 shows both that the coins were
    // stored and that they are not paid again.
    Restart();
    ASSERT_TRUE(WaitUntil([&] { return IsHome() && CanTap("PlayButton"); }));
    EXPECT_EQ(State(), "none");
    EXPECT_EQ(Get("KX_MONEY"), 5);
}

// Every feature that stores from a level's end hears of it, even after one that throws there: that one is logged and
// counted, and the win is stored whole.
TEST_F(CompletionTest, AListenerThatThrowsAtALevelsEndKeepsNoOtherFromStoringTheWin) {
    options.compose = [] {
        // The first in the hub's list, ahead of every feature of the scene.
        const Ref<Object> faulty = Object::Create("FaultyListener");
        Hub().OnLevelFinished.Add(faulty, [](bool) { throw std::runtime_error("a faulty listener of a level's end"); });
        ComposeGameScene();
    };
    ExpectFailedSteps(1);
    WinAt(3);
    ASSERT_TRUE(WaitUntil([&] { return CanTap("Continue"); }));
    // These three values are stored by listeners that come after the one that throws.
    EXPECT_EQ(Get("LEVEL"), 4);
    EXPECT_EQ(Get("game_total_win_count"), 1);
    EXPECT_EQ(Get("GoldenLevels"), "3,");
    TapButton("Continue");
    ASSERT_TRUE(WaitUntil([&] { return IsHome() && CanTap("PlayButton"); }));
    EXPECT_TRUE(Sees("Level 4"));
    EXPECT_THAT(Wins(), ElementsAre("won", "base_regular"));
    EXPECT_EQ(Logged("a faulty listener of a level's end"), 1);
}

TEST_F(CompletionTest, OneShowingPaysOneClaimEvenWhenContinueIsTappedBeforeTheOfferAppears) {
    WinAt(5);
    ASSERT_TRUE(WaitUntil([&] { return CanTap("Continue"); }));
    TapName("Continue");
    Wait(1);
    EXPECT_FALSE(CanTap("MultiplierButton"));
    // This tap goes to a button that was just found closed to taps. Were it taken, a video, more
    // than 12 coins or a second source would show below.
    TapName("MultiplierButton");
    ASSERT_TRUE(WaitUntil([&] { return IsHome(); }));
    EXPECT_FALSE(Sees("Rewarded video"));
    EXPECT_EQ(Get("KX_MONEY"), 12);
    EXPECT_THAT(Wins(), ElementsAre("won", "base_regular"));
}

TEST_F(CompletionTest, TheMultiplierPaysThreefoldForAWatchedVideoAndTheBaseForAClosedOne) {
    WinAt(5);
    TapButton("MultiplierButton");
    WaitForText("Rewarded video");
    ASSERT_TRUE(WaitUntil([&] { return IsHome() && CanTap("PlayButton"); }));
    EXPECT_EQ(Get("KX_MONEY"), 3 * 12);

    // This is the second round of steps, the one after the first claim. Play is tapped only when
    // it has ended.
    ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad steps completed") > 1; }));
    TapButton("PlayButton");
    ASSERT_TRUE(WaitUntil([&] { return State() == "playing"; }));
    Settle();
    Send({{0, 0}, {1, 0}});
    TapButton("MultiplierButton");
    WaitForText("Rewarded video");
    TapButton("CloseButton");
    ASSERT_TRUE(WaitUntil([&] { return IsHome(); }));
    // The first win paid 36, three times the 12 of level 5. The closed video leaves the plain 13
    // of level 6, which makes 49. Its source is "base_claim", unlike the "base_regular" of a tap
    // on Continue.
    EXPECT_EQ(Get("KX_MONEY"), 3 * 12 + 13);
    EXPECT_THAT(Wins(), ElementsAre("won", "base_claim_rv", "won", "base_claim"));
}

TEST_F(CompletionTest, ATicketPaysForTheMultiplierWithoutAVideo) {
    WinAt(5);
    ASSERT_TRUE(WaitUntil([&] { return CanTap("MultiplierButton"); }));
    // The ticket arrives when the popup is already up, so the test passes only if the popup takes
    // notice of a balance that changes after it appeared.
    Service<IWalletAPI>()->Earn(Currency::Tickets, 1, WalletUpdateReason::cheat);
    // The result is dropped on purpose: the call empties the list of what was reported so far, the
    // win included, and leaves only the claim for the last check.
    Wins();
    TapButton("MultiplierButton");
    ASSERT_TRUE(WaitUntil([&] { return IsHome(); }));
    EXPECT_FALSE(Sees("Rewarded video"));
    EXPECT_EQ(Get("KX_MONEY"), 3 * 12);
    EXPECT_EQ(Service<IWalletAPI>()->GetBalance(Currency::Tickets), 0);
    EXPECT_THAT(Wins(), ElementsAre("base_claim_ticket"));
}

TEST_F(CompletionTest, TheLastLevelBeforeAMechanicFillsTheBarAndAnnouncesItBeforeTheClaimEnds) {
    WinAt(4);
    WaitForText("3/4");
    WaitForText("4/4");
    TapButton("Continue");
    WaitForText("Tunnels");
    EXPECT_TRUE(Sees("New mechanic!"));
    // Two seconds pass without a tap to show that the announcement holds the claim open. Only the
    // tap below lets the game go home.
    Wait(2);
    EXPECT_FALSE(IsHome());

    TapButton("UnlockTapArea");
    ASSERT_TRUE(WaitUntil([&] { return IsHome(); }));
    EXPECT_EQ(Get("KX_MONEY"), 11);
}

TEST_F(CompletionTest, ADoublingPeriodPaysTwiceWhatThePopupShows) {
    Config(R"({"multiply_rewards_config": {"IsActive": true}})");
    BootAt(5);
    WaitForSteps();
    EXPECT_FALSE(Sees("x2"));
    // The time is taken before the first grant. Two grants of 30 minutes must end 60 minutes after
    // it; a second grant that started over from the present would end after about 30.
    const DateTime now = TamsikTime::Instance()->NowTime(true);
    Hub().OnAddMultiplyRewardsTime.Raise(30);
    EXPECT_FALSE(Sees("x2")) << "a grant shows at the next update";
    Hub().OnAddMultiplyRewardsTime.Raise(30);
    EXPECT_NEAR((MultiplyRewardsPrefs::GetMultiplyRewardsEndDate() - now).TotalMinutes(), 60, 0.1)
        << "time granted during a period lengthens it";
    Hub().OnUpdateMultiplyRewardPlayButtonUI.Raise();
    Step();
    EXPECT_TRUE(Sees("x2"));

    StartLevel();
    ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton"); }));
    Settle();
    Send({{0, 0}, {1, 0}});
    // The popup keeps showing the undoubled 12. The doubling shows only in the stored balance,
    // which is 24 after the claim.
    ASSERT_TRUE(WaitUntil([&] { return CanTap("MultiplierButton") && Counter() == "12"; }));
    TapButton("Continue");
    ASSERT_TRUE(WaitUntil([&] { return IsHome(); }));
    EXPECT_EQ(Get("KX_MONEY"), 24);
}

TEST_F(CompletionTest, WithoutTheDoublingFeatureAGrantStoresNothingAndPaysOnce) {
    WinAt(5);
    // Nothing in this test switches the feature on, so both calls must pass without effect: no end
    // date is stored and level 5 pays its plain 12.
    Hub().OnAddMultiplyRewardsTime.Raise(30);
    Hub().OnUpdateMultiplyRewardPlayButtonUI.Raise();
    TapButton("Continue");
    ASSERT_TRUE(WaitUntil([&] { return IsHome(); }));
    EXPECT_TRUE(Get("multiply_rewards_end_date").IsNull());
    EXPECT_EQ(Get("KX_MONEY"), 12);
}

// However soon after the board is cleared the game is killed, it comes back with the win stored once: the next level,
// the coins that the popup shows or the claim decided, the gold of a first try, and no failed attempt on the next
// start.
TEST_F(CompletionTest, AKillAfterTheWinLosesNothingOfItAndPaysNothingTwice) {
    struct Case {
        const char* moment;
        // Runs between the clearing of the board and the kill, and so decides how far the win has
        // come by then.
        std::function<void()> before;
        int coins;
    };
    const Case cases[] = {
        {"as the level advances", [&] { ASSERT_TRUE(WaitUntil([&] { return Get("LEVEL") == 4; })); }, 9},
        {"with the popup up", [&] { Wait(3); }, 9},
        {"as the coins fly", [&] { TapButton("Continue"); }, 9},
        {"as three times the coins fly for a ticket", [&] { TapButton("MultiplierButton"); }, 27},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& test = cases[i];
        if (IsBooted()) ShutDown();
        // Each case gets a data folder of its own, so that no win or coin of the case before it
        // can be counted here.
        options.dataFolder = folder / fmt::format("data-{}", i);
        // Each case holds a ticket, but only the last one spends it: three times the 9 coins of
        // level 3 are 27.
        options.preferences["TICKETS"] = 1;
        WinAt(3);
        test.before();
        Kill();
        // The log goes on across a restart, so the count is taken first and the wait below looks
        // for a round of steps beyond it.
        const int steps = Logged("launchpad steps completed");
        Restart();
        ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad steps completed") > steps; })) << test.moment;
        EXPECT_FALSE(Sees("Continue")) << test.moment;
        // The next level is started before the checks, because an attempt wrongly taken as failed
        // would be counted at that start.
        StartLevel();
        Wait(1);
        EXPECT_EQ(Get("LEVEL"), 4) << test.moment;
        EXPECT_EQ(Get("KX_MONEY"), test.coins) << test.moment;
        EXPECT_EQ(Get("GoldenLevels"), "3,") << test.moment;
        EXPECT_EQ(Get("current_win_streak_"), 1) << test.moment;
        // A null means that the key was never written, which is stricter than a count of 0.
        EXPECT_EQ(Get("game_total_fail_count"), nullptr) << test.moment;
    }
}

// Every place outside the events that pays coins, with the double-coins period running and without it: a won level's
// coins are doubled once whichever claim pays them, and the other places' coins never.
TEST_F(CompletionTest, TheDoubleCoinsPeriodDoublesALevelsCoinsOnceAndNoOtherPlacesCoins) {
    struct Case {
        const char* place;
        const char* config;
        std::function<void()> pay;
        // The coins paid without a doubling period. The check at the end of the loop doubles them
        // itself where "doubled" is set.
        int coins;
        bool doubled;
    };
    // A won level's claim, by the button that pays it; a ticket in hand pays the multiplier without a video.
    const auto claim = [&](const char* button, bool ticket) {
        // The button and the ticket are copied because they are parameters of the outer function,
        // which has returned by the time a case runs. What is captured by reference belongs to the
        // test and outlives the cases.
        return [&, button, ticket] {
            if (ticket) options.preferences["TICKETS"] = 1;
            WinAt(5);
            TapButton(button);
            // The view makes this a comparison of the characters; two plain pointers would be
            // compared by address.
            if (std::string_view(button) == "MultiplierButton" && !ticket) WaitForText("Rewarded video");
            ASSERT_TRUE(WaitUntil([&] { return IsHome(); }));
        };
    };
    const Case cases[] = {
        {"the level's base claim", "{}", claim("Continue", false), 12, true},
        {"the level's claim for a video", "{}", claim("MultiplierButton", false), 3 * 12, true},
        {"the level's claim for a ticket", "{}", claim("MultiplierButton", true), 3 * 12, true},
        {"the coin chest", R"({"coin_chest_config": {"IsActive": true}})",
         [&] {
             WinAt(3);
             TapButton("Continue");
             WaitForText("Coin Chest!");
         },
         100, false},
        {"the double bus's refund", R"({"multiple_bus_headsup_config": {"IsActive": true}})",
         [&] {
             options.preferences["multiple_bus_shown"] = 1;
             BootAt(5);
             TapButton("ContinueButton");
         },
         1200, false},
    };
    // Numbers the data folders over both loops: 5 places, each without and with the period, use
    // data-0 to data-9.
    int run = 0;
    for (const Case& test : cases) {
        for (const bool running : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", test.place, running ? "doubling" : "not doubling"));
            if (IsBooted()) ShutDown();
            options.dataFolder = folder / fmt::format("data-{}", run++);
            // This sets the chest and the bus refund back to off, since the place before may have
            // turned one of them on. The place's own record has to follow it, or it would be
            // switched off again.
            Config(R"({"multiply_rewards_config": {"IsActive": true},
                       "coin_chest_config": {"IsActive": false},
                       "multiple_bus_headsup_config": {"IsActive": false}})");
            Config(test.config);
            // A stored end date that is still ahead makes the period run from the boot on, without
            // any grant during play.
            if (running) options.preferences["multiply_rewards_end_date"] = "12/27/2026 12:00:00";
            test.pay();
            // The claim for a ticket, for example, gives 36 without the period and 72 with it,
            // while the chest gives 100 both times.
            EXPECT_EQ(Get("KX_MONEY"), running && test.doubled ? 2 * test.coins : test.coins);
        }
    }
}

/// A home road whose levels each seat three purple passengers, then three red ones, while the weekly tasks, a red
/// quest, the pass and the win streak run: each of them counts something of a win.
class PendingWinTest : public CompletionTest {
protected:
    PendingWinTest() {
        Config(R"({"events_config_v3": {"Events": [
            {"EventType": "TaskEvent", "IsActive": true, "TimeType": "Monthly", "StartHour": 0, "EndHour": 23,
             "StartLevel": 1},
            {"EventType": "DynamicQuest_Red", "IsActive": true, "TimeType": "Monthly", "StartHour": 0, "EndHour": 23,
             "StartLevel": 1},
            {"EventType": "BattlePass", "IsActive": true, "TimeType": "Monthly", "StartHour": 0, "EndHour": 23,
             "StartLevel": 1},
            {"EventType": "WinStreak", "IsActive": true, "TimeType": "Weekly", "UseLocalTime": true,
             "StartDay": "Monday", "EndDay": "Monday", "StartHour": 0, "EndHour": 0, "StartLevel": 2}]},
            "battle_pass_event_config_v3": {"IsActive": true, "EasyLevelCompleteTicketAmount": 3},
            "task_event_config": {"SessionStartForceLand": false, "Tasks": [{"TaskDatas": [
                {"ID": "SeatPassenger_Purple_9", "TaskCollectibleReward": 1},
                {"ID": "SeatPassenger_Red_9", "TaskCollectibleReward": 1},
                {"ID": "BusFilled_Purple_9", "TaskCollectibleReward": 1},
                {"ID": "BusFilled_Red_9", "TaskCollectibleReward": 1},
                {"ID": "WinLevel_Any_9", "TaskCollectibleReward": 1}]}]}})");
        levelNumber = 5;
        Provide({TestLevel({"PPPRRR"}, "P R")});
    }

    /// The next boot starts at level 3 with full lives, on a data folder of its own.
    void FreshSave(std::string_view name) {
        // These are only options for the next boot, so call this after the last game was shut down
        // and before Boot.
        options.dataFolder = folder / name;
        options.preferences["LEVEL"] = 3;
        options.preferences["Lives"] = 5;
        for (int booster = 0; booster < 4; ++booster) {
            options.preferences[fmt::format("TUTORIAL_BOOSTER_{}", booster)] = 1;
        }
    }

    /// Runs the home screen's steps to their end, closing what they open. It looks for a button every few frames only,
    /// as a look at every frame would take most of the test's time.
    bool ThroughSteps() {
        // The count is taken on entry, so only a round of steps that ends after this call is
        // noticed. Call it right after Boot or Restart; if the round is already over, the wait
        // runs out. The result is returned so that the caller's ASSERT can end the test itself.
        const int steps = Logged("launchpad steps completed");
        int frame = 0;
        return WaitUntil([&] {
            if (++frame % 10 == 0) {
                for (const char* button : {"TaskEventClose", "CloseButton", "ClaimButton"}) {
                    if (CanTap(button)) TapName(button);
                }
            }
            return Logged("launchpad steps completed") > steps;
        });
    }

    /// Everything of a win that the test follows, by key.
    std::map<std::string, std::string> Stored() const {
        std::map<std::string, std::string> stored;
        for (const char* key :
             {"LEVEL", "KX_MONEY", "Lives", "GoldenLevels", "game_total_win_count", "game_total_fail_count",
              "current_win_streak_", "passenger_seated_stat", "win_streak_v2_current_tier", "BattlePassPrefData",
              "task_event_task_current_progress_SeatPassenger_Purple",
              "task_event_task_current_progress_SeatPassenger_Red", "task_event_task_current_progress_BusFilled_Purple",
              "task_event_task_current_progress_BusFilled_Red", "task_event_task_current_progress_WinLevel",
              "current_dynamic_quest_collectable_CollectStickman", "was_level_ongoing", "WAS_LEVEL_ONGOING",
              "pending_win"}) {
            // Dump keeps a missing key apart from an empty text: the first becomes null, the
            // second a pair of quotes. Two saves are therefore equal only if they also lack the
            // same keys.
            stored[key] = Get(key).Dump();
        }
        return stored;
    }

    // Logged when a start completes a win that was stored but not handed over. The tests count it
    // to tell which way a win was saved.
    static constexpr const char* kCompleted = "win of level 3 left from the last session";
};

// The last passengers take a second to sit down before the win is handed over. A kill in that second, or in the frame
// of the hand-over, leaves a next start with the level won once, as an unkilled win leaves it: the level moved on,
// its coins, streaks, pass tickets, statistics and quest counts stored once, no life lost and no loss counted.
TEST_F(PendingWinTest, AKillBeforeTheWinIsHandedOverStillWinsTheLevelOnceAtTheNextStart) {
    struct Case {
        const char* moment;
        std::function<void()> kill;
    };
    // The purple passengers have sat before the last red one is sent: the level counts them as they sit, and the red
    // ones only in the second before the hand-over.
    const auto framesAfterTheClear = [&](int frames) {
        // The number of frames is copied, as the outer function has returned when the kill runs.
        // At 60 frames a second the hand-over comes with frame 60, so 59 is the last wait that
        // still finds the level at 3.
        return [&, frames] {
            ASSERT_TRUE(WaitUntil([&] { return State() == "won"; }));
            Step(frames);
            ASSERT_EQ(Get("LEVEL"), 3) << "the win is still to be handed over";
            Kill();
        };
    };
    const Case cases[] = {
        {"not at all",
         [&] {
             ASSERT_TRUE(WaitUntil([&] {
                 if (CanTap("Continue")) TapName("Continue");
                 return IsHome();
             })) << Screen();
         }},
        {"in the frame of the clear", framesAfterTheClear(0)},
        {"a frame after it", framesAfterTheClear(1)},
        {"half a second after it", framesAfterTheClear(30)},
        {"in the last frame before the hand-over", framesAfterTheClear(59)},
        {"in the frame of the hand-over",
         [&] {
             ASSERT_TRUE(WaitUntil([&] { return Get("LEVEL") == 4; }));
             Kill();
         }},
    };
    // Filled by the first case, which therefore has to stay the one without a kill. The later
    // cases are compared with it key by key.
    std::map<std::string, std::string> unkilled;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& test = cases[i];
        SCOPED_TRACE(test.moment);
        if (IsBooted()) ShutDown();
        FreshSave(fmt::format("data-{}", i));
        Boot();
        ASSERT_TRUE(ThroughSteps()) << Screen();
        StartLevel();
        ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton"); }));
        Settle();
        Send({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
        // The sixth passenger clears the board. It is tapped apart from the other five, so that
        // the case's own wait begins right at the clear.
        TapCell(5, 0);
        test.kill();
        // The log holds the lines of the earlier cases too, so only the difference over the
        // restart counts.
        const int completions = Logged(kCompleted);
        Restart();
        ASSERT_TRUE(ThroughSteps()) << Screen();
        EXPECT_FALSE(Sees("Continue"));

        // Of the six cases, numbers 1 to 4 are killed before the hand-over and need the start to
        // complete the win. In case 0 and case 5 it has already been handed over, so the line must
        // not appear.
        const bool isPending = i > 0 && i + 1 < std::size(cases);
        EXPECT_EQ(Logged(kCompleted) - completions, isPending ? 1 : 0);
        if (!unkilled.empty()) {
            EXPECT_EQ(Stored(), unkilled);
            continue;
        }
        // The first result is checked against fixed values, as equal saves alone could all be
        // wrong in the same way. The level seats 3 purple and 3 red passengers and fills one bus
        // of each colour, hence 6 seated, 3 for each seating task and for the red quest, and 1 for
        // each bus task.
        unkilled = Stored();
        EXPECT_EQ(unkilled["LEVEL"], "4");
        EXPECT_EQ(unkilled["KX_MONEY"], "9");
        EXPECT_EQ(unkilled["Lives"], "5");
        EXPECT_EQ(unkilled["game_total_win_count"], "1");
        EXPECT_EQ(unkilled["win_streak_v2_current_tier"], "1");
        EXPECT_THAT(Get("BattlePassPrefData").AsString(), testing::HasSubstr(R"("BattlePassPointCount":3,)"));
        EXPECT_EQ(unkilled["passenger_seated_stat"], "6");
        EXPECT_EQ(unkilled["current_dynamic_quest_collectable_CollectStickman"], "3");
        EXPECT_EQ(unkilled["task_event_task_current_progress_SeatPassenger_Purple"], "3");
        EXPECT_EQ(unkilled["task_event_task_current_progress_SeatPassenger_Red"], "3");
        EXPECT_EQ(unkilled["task_event_task_current_progress_BusFilled_Purple"], "1");
        EXPECT_EQ(unkilled["task_event_task_current_progress_BusFilled_Red"], "1");
        EXPECT_EQ(unkilled["task_event_task_current_progress_WinLevel"], "1");
    }
}

// A stored win counts no more than its level seats, and nothing for the tasks that count as they go, whatever the
// record says; one for another level is dropped, and the start charges nothing for it either.
TEST_F(PendingWinTest, AStoredWinIsHeldToItsLevel) {
    // 2147483647 is the largest 32-bit int, so adding it to any count above zero would overflow.
    // The amounts have to be cut to the level's 6 seats before they are added.
    const char* const huge = R"({"Level": 3, "Seated": 2147483647, "Collectables": {"CollectStickman": 2147483647},
        "Tasks": {"SeatPassenger_Purple": 2147483647, "WinLevel": 50, "SeatPassenger": -4}})";
    const char* const elsewhere = R"({"Level": 7, "Seated": 6})";
    for (const char* record : {huge, elsewhere}) {
        SCOPED_TRACE(record);
        if (IsBooted()) ShutDown();
        // This compares pointers, not texts. It works because the loop walks over these same two
        // pointers.
        FreshSave(record == huge ? "huge" : "elsewhere");
        options.preferences["pending_win"] = std::string(record);
        // The save also says that a level was left in play, which a start could take for a loss.
        // Full lives and a missing fail count show that it does not, even where the record is
        // dropped.
        options.preferences["WAS_LEVEL_ONGOING"] = 1;
        options.preferences["was_level_ongoing"] = 1;
        Boot();
        ASSERT_TRUE(ThroughSteps()) << Screen();
        std::map<std::string, std::string> stored = Stored();
        EXPECT_EQ(stored["Lives"], "5");
        EXPECT_EQ(stored["game_total_fail_count"], "null");
        // The record is emptied whether it was used or dropped, so a further start finds nothing
        // to count again.
        EXPECT_EQ(stored["pending_win"], R"("")");
        if (record == huge) {
            EXPECT_EQ(stored["LEVEL"], "4");
            EXPECT_EQ(stored["passenger_seated_stat"], "6");
            // Six reach the quest's first tier of five, and one is left over.
            EXPECT_EQ(Get("current_dynamic_quest_tier_CollectStickman"), 1);
            EXPECT_EQ(stored["current_dynamic_quest_collectable_CollectStickman"], "1");
            // The limit is the level's 6 seats in all, not the 3 of this colour, so the purple
            // task ends at 6.
            EXPECT_EQ(stored["task_event_task_current_progress_SeatPassenger_Purple"], "6");
            EXPECT_EQ(stored["task_event_task_current_progress_WinLevel"], "1");
        } else {
            EXPECT_EQ(stored["LEVEL"], "3");
            EXPECT_EQ(Logged("is for level 7, not 3, and is dropped"), 1);
        }
    }
}

class CoinChestTest : public CompletionTest {
protected:
    CoinChestTest() { Config(R"({"coin_chest_config": {"IsActive": true}})"); }

    // Waits for the chest's title to come and then to go. The play button must be open as well,
    // which shows that the chest has ended and given the home screen back.
    void WaitForChest() {
        WaitForText("Coin Chest!");
        ASSERT_TRUE(WaitUntil([&] { return !Sees("Coin Chest!") && CanTap("PlayButton"); }));
    }
};

TEST_F(CoinChestTest, TheChestPaysAsItIsMarkedOpenedSoThatQuittingDuringItsShowLosesNothing) {
    WinAt(3);
    TapButton("Continue");
    WaitForText("Coin Chest!");
    // Level 3 would pay 9 by itself. With the chest running the balance is 100 and not 109, and it
    // is stored while the show is still on.
    EXPECT_EQ(Get("KX_MONEY"), 100) << "the claim itself pays nothing";
    EXPECT_EQ(Get("last_level_opened_coin_chest"), 3);
    EXPECT_THAT(Wins(), ElementsAre("won", "coin_chest"));

    Kill();
    Restart();
    WaitForSteps();
    // Three seconds give a second chest the time to appear, if the start were to open one.
    Wait(3);
    EXPECT_FALSE(Sees("Coin Chest!"));
    EXPECT_EQ(Get("KX_MONEY"), 100);
    TapButton("CoinChestButton");
    // With the chest of level 3 opened, the count towards the next one starts again at 0 of 3
    // levels.
    WaitForText("0/3");
}

TEST_F(CoinChestTest, AChestLeftFromAClosedGameOpensAtOnceAndOneWithoutCoinsStillEnds) {
    // The balance after each: a chest without coins adds nothing, but still ends.
    const std::pair<const char*, int> chests[] = {
        {R"({"coin_chest_config": {"IsActive": true}})", 100},
        {R"({"coin_chest_config": {"IsActive": true, "LoopLastChests": 1,
                                   "ChestDatas": [{"Rewards": [{"ID": "gem", "Amount": 5}]}]}})",
         100},
    };
    BootAt(4);
    for (const auto& [config, coins] : chests) {
        Config(config);
        // Takes back the mark of the opened chest. The save stands at level 4, so the chest for 3
        // completed levels is due again at the restart.
        options.preferences["last_level_opened_coin_chest"] = 0;
        Restart();
        WaitForChest();
        EXPECT_EQ(Get("KX_MONEY"), coins) << config;
        EXPECT_EQ(Get("last_level_opened_coin_chest"), 3) << config;
    }
}

TEST_F(CoinChestTest, ARecordTheChestCannotWorkWithIsLoggedAndLeavesTheLevelsPaying) {
    Config(R"({"coin_chest_config": {"IsActive": true, "LevelInterval": 0}})");
    WinAt(3);
    TapButton("Continue");
    ASSERT_TRUE(WaitUntil([&] { return IsHome() && CanTap("PlayButton"); }));
    // The level pays its own 9 again. An unusable record counts as no chest at all, so the claim
    // is not held back for one.
    EXPECT_EQ(Get("KX_MONEY"), 9);
    EXPECT_FALSE(CanTap("CoinChestButton"));
    EXPECT_EQ(Logged("The coin chest's record cannot be used"), 1);
}

TEST_F(CompletionTest, WinsAreCountedAndOnlyAWinWithoutAFailCountsAsFirstTry) {
    // With 3 wins and 1 fail stored, the win below makes 4 of 5, which is the rate of 80 expected
    // later.
    options.preferences["game_total_win_count"] = 3;
    options.preferences["game_total_fail_count"] = 1;
    options.preferences["current_win_streak_"] = 2;
    std::vector<float> winRates;
    options.compose = [&] {
        ComposeGameScene();
        // Added after the scene is composed and therefore called after the listeners added there.
        // It notes each report of the rate, so a second one would fail the check as well.
        Hub().OnUpdateProfileStat.Add(Host(), [&](ProfileStatType stat, float value) {
            if (stat == ProfileStatType::WinRate) winRates.push_back(value);
        });
    };
    const auto firstTries = [&] {
        std::vector<std::string> tries;
        for (const Json& event : EventsNamed("first_try_win")) tries.push_back(event["params"]["first_try"].AsString());
        return tries;
    };
    WinAt(5);
    TapButton("Continue");
    ASSERT_TRUE(WaitUntil([&] { return IsHome(); }));
    EXPECT_EQ(Get("game_total_win_count"), 4);
    EXPECT_EQ(Get("current_win_streak_"), 3);
    EXPECT_THAT(winRates, ElementsAre(80));
    EXPECT_THAT(firstTries(), ElementsAre("true"));
    // The key ends in a space and is found only with it.
    EXPECT_EQ(Get("level_first_try_win "), 6);

    // Written straight to the preferences because the game is running, while the options are for a
    // boot. With this fail stored, the coming win is not a first try.
    Prefs().SetInt("level_fail_count_9001", 1);
    ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad steps completed") > 1; }));
    TapButton("PlayButton");
    ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton"); }));
    Settle();
    Send({{0, 0}, {1, 0}});
    TapButton("Continue");
    ASSERT_TRUE(WaitUntil([&] { return IsHome(); }));
    // Only "false" is expected, as the events of the first win were used up by the earlier call.
    // The first-try level stays at 6 too, although another level was won.
    EXPECT_THAT(firstTries(), ElementsAre("false"));
    EXPECT_EQ(Get("level_first_try_win "), 6);
    EXPECT_EQ(Get("game_total_win_count"), 5);
}

class OlderPopupTest : public PlayTest {
protected:
    OlderPopupTest() {
        // The popup is added after the scene is composed, on a canvas of its own, so that Render
        // can find it by its type.
        options.compose = [] {
            ComposeGameScene();
            BuildLevelCompletedPopup(kit::Canvas("Borrowed", kit::kPopupLayer), true);
        };
        options.preferences["LEVEL"] = 5;
    }

    void Render(bool isSpinning) {
        Boot();
        ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad steps completed") > 0; }));
        const auto popup = Scene::Current().Root().FindAll<LevelCompletedPopupView>().at(0);
        // Each callback appends a word to the claims, so the text shows which claims were made,
        // how often and in what order. The lambdas write to the fixture, which outlives the
        // popup's use in the test.
        popup->Render(
            {.BaseReward = 25, .IsSpinningRewardMultiplierEnabled = isSpinning, .DelayDecline = 2, .IsBaseGame = false},
            [this] { claims += "base "; }, [this](float multiplier) { claims += fmt::format("x{} ", multiplier); });
        Wait(0.5);
    }

    std::string claims;
};

TEST_F(OlderPopupTest, TheArrowPricesWhatItPaysAndTheDeclineComesLate) {
    Render(true);
    EXPECT_FALSE(CanTap("BaseRewardButton"));
    std::set<std::string> prices;
    // 120 frames are two seconds, long enough for the arrow to reach 2.5 and for the decline's
    // delay of 2 seconds to pass. Both ways of rounding 62.5 are looked for, so a wrong one would
    // be caught at any frame.
    for (int frame = 0; frame < 120; ++frame, Step()) {
        for (const char* price : {"62", "63"}) {
            if (Sees(price)) prices.insert(price);
        }
    }
    EXPECT_EQ(prices, std::set<std::string>{"62"}) << "2.5 times 25 is paid, and shown, as 62";
    EXPECT_TRUE(CanTap("BaseRewardButton"));

    TapButton("SpinMultiplierButton");
    TapName("BaseRewardButton");
    Wait(0.5);
    // The whole text has to match, so one claim is allowed. A "base " from the second tap, or a
    // second multiplier, would fail here.
    EXPECT_THAT(claims, testing::MatchesRegex("x(1.5|2|2.5|3) "));
}

TEST_F(OlderPopupTest, WithTheCoinChestOnItOnlyOffersToGoOn) {
    Config(R"({"coin_chest_config": {"IsActive": true}})");
    Render(true);
    // Waits past the decline's delay, so that the multiplier button is missing because of the
    // chest and not because the popup is still opening.
    Wait(2);
    EXPECT_TRUE(Sees("Next"));
    EXPECT_FALSE(CanTap("SpinMultiplierButton"));
    TapButton("BaseRewardButton");
    EXPECT_EQ(claims, "base ");
}

}  // namespace
}  // namespace game
