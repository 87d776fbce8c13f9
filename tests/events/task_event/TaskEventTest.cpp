/*
 * Drives the weekly task event through the running game: preferences and config are planted, the
 * game is booted, then levels, panels and claims are worked by taps. Checks read the screen, the
 * stored preferences and the analytics events. Config, preferences and level files must be in
 * place before Boot, since the scenarios depend on what the game finds at its start. Several
 * scenarios kill the game at chosen frames and restart it on the same data, to show that a reward
 * is neither lost nor paid twice. Those that loop shut the game down and move to a new data folder
 * before the next pass.
 */
#include "aids/boosters/BoostersManager.h"
#include "aids/tutorials/TutorialPanel.h"
#include "board/level/LevelFile.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/IWalletAPI.h"
#include "events/task_event/TaskEventManager.h"
#include "events/task_event/TaskEventViews.h"
#include "flow/launchpad/EventHomeButton.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "play/BoardTest.h"

namespace game {
namespace {

// EndHour is inclusive: with 23 the monthly edition runs to 23:59:59 of its last day, which is the
// end date held in kThisEnd. The two must change together, because tests that store kThisEnd rely
// on the game taking that week as the one still running.
constexpr const char* kCalendar = R"({"events_config_v3": {"Events": [{"EventType": "TaskEvent", "IsActive": true,
    "TimeType": "Monthly", "StartHour": 0, "EndHour": 23, "StartLevel": 1}]}})";
/// The end of this month's edition, as it is stored.
constexpr const char* kThisEnd = "12/31/2026 23:59:59";
constexpr int kThreePurple = 9201;
constexpr int kFourPurple = 9202;

class TaskEventTest : public BoardTest {
protected:
    // Sets up what the scenarios share: a running calendar, two levels with known purple seats,
    // and no booster introductions. A test can still call Config or set preferences before its own
    // Boot, as the daily window test does with the calendar.
    TaskEventTest() {
        Config(kCalendar);
        // Level 2 seats three purple passengers, every later level four.
        WriteLevel(kThreePurple, WriteLevelFile(TestLevel({"PPP"}, "P")));
        WriteLevel(kFourPurple, WriteLevelFile(TestLevel({"PPPP"}, "P4")));
        // Doubled braces are literal ones for fmt; only {0} and {1} are filled in. The order puts
        // the three-passenger level in places 1 and 2 and the four-passenger level from place 3
        // on. The other progressions are switched off so that this order alone decides the level,
        // which the seat counts given to Win depend on.
        Config(fmt::format(R"({{"PROGRESSION_3.8": {{"BaseProgressionConfig": {{"Order": "{0},{0},{1},{1},{1},{1}",
                                    "LoopFrom": 1}}}},
                                "NEW_LEVEL_PROGRESSION": {{"BaseProgressionConfigNew": {{"IsActive": false}}}},
                                "STAGE_LEVEL_PROGRESSION": {{"BaseStageProgressionConfig": {{"IsActive": false}}}},
                                "ENDGAME_LEVEL_PROGRESSION": {{"BaseProgressionConfigEndGame": {{"IsActive": false}}}}}})",
                           kThreePurple, kFourPurple));
        NoBoosterIntroductions();
    }

    // Marks the four booster tutorials as already seen, so that none of them comes between the
    // taps of a test. Tests that loop call it again after changing the data folder, ahead of the
    // next Boot.
    void NoBoosterIntroductions() {
        for (int booster = 0; booster < 4; ++booster) {
            options.preferences[fmt::format("TUTORIAL_BOOSTER_{}", booster)] = 1;
        }
    }

    // Waits for a run of the home screen's steps that completes after this call, because the log
    // count is taken on entry. A run that had already finished would not count, so call it
    // straight after the action that starts the steps. Task panels and reward popups met on the
    // way are tapped away, or they would hold the steps up.
    void WaitForSteps() {
        const int before = Logged("launchpad steps completed");
        ASSERT_TRUE(WaitUntil([&] {
            if (CanTap("TaskEventClose")) TapName("TaskEventClose");
            if (CanTap("ClaimButton")) TapName("ClaimButton");
            return Logged("launchpad steps completed") > before;
        })) << Screen();
    }

    // Plays the next level from home and returns once the home steps have run. The passengers
    // stand in one row, so Win(3) taps cells 0, 1 and 2 of row 0. The number must match the level:
    // three on level 2, four on later ones.
    void Win(int passengers) {
        TapButton("PlayButton");
        ASSERT_TRUE(WaitUntil([&] { return State() == "playing" && CanTap("GameplaySettingsButton"); }));
        Settle();
        for (int i = 0; i < passengers; ++i) Send({{i, 0}});
        // Bounded at 1800 frames so that a level that is never won cannot hang the test. Both
        // conditions matter: home must be active and the state must have left "playing" before the
        // steps are waited for.
        for (int frame = 0; frame < 1800 && !(Home()->IsActive() && State() != "playing"); ++frame) {
            CanTap("Continue") ? TapText("Continue") : Step();
        }
        WaitForSteps();
    }

    /// The close button waits for the points still flying into the bar.
    void CloseTasks() {
        // Ends in one of two states: the panel is closed, or the question about unclaimed rewards
        // is showing. Callers must check which one they got. The tap is retried on each poll
        // because the button may not be tappable yet.
        ASSERT_TRUE(WaitUntil([&] {
            if (CanTap("TaskEventClose")) TapName("TaskEventClose");
            return !Service<TaskEventManager>()->IsPanelOpen() || Sees("Are you sure?");
        })) << Screen();
    }

    /// A week that ended on 30 November with its purple seats done and not claimed: their 3 points take the claimed
    /// total of `total` past one checkpoint or more.
    void EndedWeek(int total) {
        // Call before Boot. The stored progress of 5 meets the task's target of 5, while no claim
        // flag is set. With a total of 8 the claim gives 8 + 3 = 11 and pays 300 coins; with 17 it
        // gives 20 and pays 300 + 1200. Money starts at 0 so that tests can compare the exact sum.
        options.preferences["LEVEL"] = 3;
        options.preferences["KX_MONEY"] = 0;
        options.preferences["task_event_end_date"] = std::string("11/30/2026 23:59:59");
        options.preferences["task_event_total_collectible_"] = total;
        options.preferences["task_event_task_current_progress_SeatPassenger_Purple"] = 5;
    }

    // Looked up anew on each call, so no reference is carried over a restart.
    static Ref<LaunchpadMediator> Home() { return Service<LaunchpadMediator>(); }
    static int Undo() { return Service<BoostersManager>()->Count(BoosterType::Undo); }
    int Total() const { return Get("task_event_total_collectible_").AsInt(); }
};

TEST_F(TaskEventTest, TheFirstWeekOpensByItselfAndWonLevelsCountTheirPurpleSeatsForAClaim) {
    options.preferences["LEVEL"] = 2;
    Boot();
    WaitForText("WEEKLY TASKS");
    const Json::Array started = EventsNamed("tasktreats_started");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["params"]["quest_id"], 0);
    EXPECT_EQ(started[0]["params"]["tasklist_id"], 0);
    EXPECT_TRUE(Sees("Seat 5 Purple Passengers."));
    EXPECT_TRUE(Sees("0/5"));
    TapButton("TaskEventClose");
    WaitForSteps();

    // Level 2 brings 3 of 5 seats, so nothing is completed yet. The four seats of level 3 make it
    // 7, which completes the task once; the event reports the target, 5, while the panel goes on
    // to show 7/5.
    Win(3);
    EXPECT_FALSE(Sees("WEEKLY TASKS")) << "it opened by itself once in this run";
    Win(4);
    const Ref<EventHomeButton> button = Service<TaskEventManager>()->mainButton;
    EXPECT_TRUE(button->badge->IsActive());
    EXPECT_EQ(button->badgeLabel->GetText(), "1");
    const Json::Array completed = EventsNamed("tasktreats_quest_completed");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]["params"]["quest_type"], "SeatPassenger_Purple");
    EXPECT_EQ(completed[0]["params"]["tier"], 0);
    EXPECT_EQ(completed[0]["params"]["amount"], 5);

    TapButton("TaskEventButton");
    WaitForText("7/5");
    TapButton("TaskClaim0");
    EXPECT_EQ(Total(), 3);
    EXPECT_EQ(Get("task_event_task_is_claimed_SeatPassenger_Purple"), 1);
    EXPECT_FALSE(CanTap("TaskClaim0"));
}

TEST_F(TaskEventTest, TheFirstTimeAWalkthroughLeadsFromTheButtonOverTasksAndBarToTheInfoAndCannotBeClosedEarly) {
    Config(R"({"tutorial_system_active": true})");
    options.preferences["LEVEL"] = 3;
    Boot();
    // With the tutorial system on, the event does not open its panel by itself. The walkthrough
    // waits for a tap on the home button, and the started event is held back until the walkthrough
    // is over.
    ASSERT_TRUE(WaitUntil([&] { return Service<TaskEventManager>()->IsTutorialRunning(); }));
    EXPECT_FALSE(Sees("WEEKLY TASKS"));
    const auto says = [](std::string_view text) {
        return Service<TutorialPanel>()->panelText->GetText().find(text) != std::string::npos;
    };
    TapButton("TaskEventButton");
    WaitForText("WEEKLY TASKS");
    ASSERT_TRUE(WaitUntil([&] { return says("Complete the missions to collect fuel!"); }));
    EXPECT_FALSE(CanTap("TaskEventClose")) << "nothing closes the panel during the walkthrough";
    // On the overlay over the panel's title, clear of the bar and the tasks that stand below it.
    const auto tapOverlay = [this] { Tap({270, 120}); };
    tapOverlay();
    ASSERT_TRUE(WaitUntil([&] { return says("to get amazing rewards!"); }));
    EXPECT_TRUE(EventsNamed("tasktreats_started").empty());
    tapOverlay();
    WaitForText("How it works");
    TapButton("TaskEventInfoClose");
    ASSERT_TRUE(WaitUntil([&] { return !Service<TaskEventManager>()->IsTutorialRunning(); }));
    EXPECT_EQ(Get("task_event_tutorial_completed"), 1);
    EXPECT_EQ(EventsNamed("tasktreats_started").size(), 1u);
    TapButton("TaskEventClose");
    WaitForSteps();
    EXPECT_FALSE(Sees("WEEKLY TASKS"));

    // The completed flag was stored when the info panel closed, so a fresh start must not lead
    // through the walkthrough again.
    Restart();
    WaitForSteps();
    EXPECT_FALSE(Service<TaskEventManager>()->IsTutorialRunning()) << "once";
}

TEST_F(TaskEventTest, CheckpointsArePaidLowestFirstWithTheClaimAndAKillDuringTheirPresentationPaysNothingAgain) {
    // Frames to let pass between the reward presentation appearing and the kill, from none at all
    // to well over a hundred. The payment is checked before the presentation starts, so the kill
    // may fall anywhere in it without changing the sums.
    for (const int frames : {0, 15, 60, 200}) {
        SCOPED_TRACE(frames);
        options.preferences["LEVEL"] = 3;
        options.preferences["KX_MONEY"] = 0;
        options.preferences["task_event_end_date"] = std::string(kThisEnd);
        options.preferences["task_event_total_collectible_"] = 17;
        options.preferences["task_event_task_current_progress_SeatPassenger_Purple"] = 5;
        Boot();
        WaitForText("WEEKLY TASKS");
        // Taken before any claim, because the starting stock is not set by the test; the checks
        // compare against it.
        const int undo = Undo();
        TapButton("TaskClaim0");
        ASSERT_EQ(Total(), 20);
        // The second checkpoint is tapped first: the first is paid with it.
        TapButton("TaskCheckpointClaim1");
        // Checkpoint indices count from zero, so 1 means that the first two are claimed. Their
        // coins are 300 + 1200 = 1500 and their undo boosters 3 + 3 = 6.
        EXPECT_EQ(Get("task_event_bar_last_claim_checkpoint_index_"), 1);
        EXPECT_EQ(Get("KX_MONEY"), 1500);
        EXPECT_EQ(Undo(), undo + 6);
        EXPECT_FALSE(CanTap("TaskCheckpointClaim0"));

        CloseTasks();
        WaitForText("Tap to claim");
        for (int frame = 0; frame < frames; ++frame) Step();
        Kill();
        Restart();
        WaitForSteps();
        EXPECT_EQ(Get("task_event_bar_last_claim_checkpoint_index_"), 1);
        EXPECT_EQ(Get("KX_MONEY"), 1500);
        EXPECT_EQ(Undo(), undo + 6);
        // The order matters: the game is shut down before the folder changes, and the next pass
        // then boots on a store without this pass's claims. Otherwise checkpoint index 1 would
        // already be stored and nothing would be left to claim.
        ShutDown();
        options.dataFolder = folder / fmt::format("data{}", frames);
        NoBoosterIntroductions();
    }
}

TEST_F(TaskEventTest, AWeekThatEndedOpensItsPanelWhereItsDoneTasksAndCheckpointsAreClaimedThenTheNewWeekTakesItsList) {
    EndedWeek(8);
    Boot();
    WaitForText("This week is over");
    EXPECT_TRUE(Sees("Seat 5 Purple Passengers."));
    EXPECT_TRUE(Sees("5/5"));
    // The week was closed as it ended: its analytics, the next week's list and a clean slate are stored.
    const Json::Array finished = EventsNamed("tasktreats_finished");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0]["params"]["quest_id"], 0);
    // 26 December 2026 is in the 98th week after the reference Monday.
    EXPECT_EQ(Get("task_event_event_id"), 99);
    EXPECT_EQ(Get("task_event_current_tasklist_index"), 2);
    // The live keys are already reset while the panel still shows 5/5, so what the ended week owes
    // is kept apart from them. Claims made in that panel must not write to these keys, or the new
    // week would start with old points.
    EXPECT_EQ(Total(), 0);
    EXPECT_EQ(Get("task_event_task_current_progress_SeatPassenger_Purple"), 0);
    EXPECT_EQ(Get("task_event_end_date"), kThisEnd);
    EXPECT_FALSE(CanTap("TaskCheckpointClaim0")) << "the points are not claimed yet";

    // The task comes first: its 3 points lift 8 to 11, and only then does the first checkpoint
    // become claimable.
    TapButton("TaskClaim0");
    TapButton("TaskCheckpointClaim0");
    EXPECT_EQ(Get("KX_MONEY"), 300) << "paid in the frame of the claim";
    EXPECT_EQ(Total(), 0) << "the ended week's points are not the new week's";
    CloseTasks();
    EXPECT_FALSE(Sees("Are you sure?")) << "nothing was left to claim";
    WaitForSteps();
    EXPECT_EQ(Get("KX_MONEY"), 300);

    Kill();
    Restart();
    WaitForSteps();
    EXPECT_EQ(Get("KX_MONEY"), 300);
    EXPECT_FALSE(Sees("This week is over"));
    EXPECT_TRUE(EventsNamed("tasktreats_finished").empty());
    TapButton("TaskEventButton");
    WaitForText("Spend 1200 Coins.");
    EXPECT_FALSE(Sees("This week is over"));
}

TEST_F(TaskEventTest, AWeekThatEndedWhileNoWeekRunsStillOpensForItsChestsOnce) {
    // Each day's window closes at seven in the morning; the clock stands at noon.
    Config(R"({"events_config_v3": {"Events": [{"EventType": "TaskEvent", "IsActive": true, "TimeType": "Daily",
        "StartHour": 0, "EndHour": 6, "StartLevel": 1}]}})");
    // The ended week is planted as in the monthly case, but no new edition takes its place, so the
    // panel has to open without a running event behind it.
    EndedWeek(8);
    Boot();
    WaitForText("This week is over");
    EXPECT_EQ(Get("task_event_end_date"), "01/01/0001 00:00:00") << "no week is open";
    TapButton("TaskClaim0");
    TapButton("TaskCheckpointClaim0");
    EXPECT_EQ(Get("KX_MONEY"), 300);
    CloseTasks();
    WaitForSteps();
    EXPECT_FALSE(CanTap("TaskEventButton"));

    Kill();
    Restart();
    WaitForSteps();
    EXPECT_EQ(Get("KX_MONEY"), 300);
    EXPECT_FALSE(Sees("This week is over"));
}

TEST_F(TaskEventTest, WhatAnEarlierUnseenWeekOwesIsPaidFirstAndTheLatestWeekKeepsItsOwnCheckpoints) {
    // An earlier week was closed with 50 coins owed, and the game never reached its panel.
    options.preferences["live_event_owed_TaskEvent"] =
        std::string(R"({"Rewards": [{"ChestType": "None", "Rewards": [{"ID": "Coin", "Amount": 50}]}]})");
    EndedWeek(8);
    Boot();
    WaitForText("Tap to claim");
    EXPECT_EQ(Get("KX_MONEY"), 50) << "paid as it is shown";
    // The earlier week's reward popup has to be claimed away before the latest week's panel can
    // open. Its 50 coins are already in the wallet by then, so the checkpoint's 300 bring the sum
    // to 350.
    ASSERT_TRUE(WaitUntil([&] {
        if (CanTap("ClaimButton")) TapName("ClaimButton");
        return Sees("This week is over");
    })) << Screen();
    TapButton("TaskClaim0");
    TapButton("TaskCheckpointClaim0");
    EXPECT_EQ(Get("KX_MONEY"), 350) << "the first checkpoint of the latest week, not the earlier coins again";
    CloseTasks();
    EXPECT_FALSE(Sees("Are you sure?"));
    WaitForSteps();

    Restart();
    WaitForSteps();
    EXPECT_EQ(Get("KX_MONEY"), 350);
}

TEST_F(TaskEventTest, LeavingAWeekThatEndedWithRewardsLeftAsksFirstAndLeavingGivesThemUp) {
    EndedWeek(8);
    Boot();
    WaitForText("This week is over");
    TapButton("TaskEventClose");
    WaitForText("Are you sure?");
    TapButton("TaskEventStay");
    ASSERT_TRUE(WaitUntil([&] { return !Sees("Are you sure?"); }));
    EXPECT_TRUE(Service<TaskEventManager>()->IsPanelOpen()) << "going back keeps the week's panel";

    // Claiming the task alone still leaves its checkpoint.
    TapButton("TaskClaim0");
    // The claimed points have reached a checkpoint that is still unpaid, so closing must stop at
    // the question a second time.
    CloseTasks();
    ASSERT_TRUE(Sees("Are you sure?"));
    TapButton("TaskEventLeave");
    ASSERT_TRUE(WaitUntil([&] { return !Service<TaskEventManager>()->IsPanelOpen(); }));
    EXPECT_FALSE(Sees("Are you sure?"));
    WaitForSteps();
    // The 300 coins of the open checkpoint are forfeited by leaving, and the restart below checks
    // that they are not paid later either.
    EXPECT_EQ(Get("KX_MONEY"), 0);

    Restart();
    WaitForSteps();
    EXPECT_EQ(Get("KX_MONEY"), 0);
    EXPECT_FALSE(Sees("This week is over"));
    EXPECT_TRUE(CanTap("TaskEventButton")) << "the new week runs";
}

TEST_F(TaskEventTest, AKillAroundTheClaimsOfAWeekThatEndedPaysEachCheckpointOnce) {
    // Used for two kills in each pass: one after the task's claim, while checkpoints are still
    // owed, and one after the checkpoints are paid. The first must bring the panel back, the
    // second must not.
    for (const int frames : {0, 1, 30}) {
        SCOPED_TRACE(frames);
        // 17 and 3 points reach the first two checkpoints: 300 and 1200 coins, 3 and 3 undo boosters.
        EndedWeek(17);
        Boot();
        WaitForText("This week is over");
        const int undo = Undo();
        TapButton("TaskClaim0");
        for (int frame = 0; frame < frames; ++frame) Step();
        Kill();
        Restart();
        WaitForText("This week is over");
        EXPECT_FALSE(CanTap("TaskClaim0")) << "the claim was kept";
        // Tapping the second checkpoint also pays the first, after a restart just as within one
        // run.
        TapButton("TaskCheckpointClaim1");
        EXPECT_EQ(Get("KX_MONEY"), 1500);
        EXPECT_EQ(Undo(), undo + 6);
        for (int frame = 0; frame < frames; ++frame) Step();
        Kill();
        Restart();
        WaitForSteps();
        EXPECT_FALSE(Sees("This week is over"));
        EXPECT_EQ(Get("KX_MONEY"), 1500);
        EXPECT_EQ(Undo(), undo + 6);
        ShutDown();
        options.dataFolder = folder / fmt::format("data{}", frames);
        NoBoosterIntroductions();
    }
}

TEST_F(TaskEventTest, ShortenedListsWrapTheStoredWeekAndNoListsLeaveTheEventIdle) {
    // `tasks` is a config fragment appended after the calendar, `storedList` the list index found
    // in the preferences, and `seen` a task text the panel must show. A null `seen` means that the
    // event must stay inactive. The stored indices must differ, as they also name the data
    // folders.
    const struct {
        const char* tasks;
        int storedList;
        const char* seen;
    } cases[] = {
        {"", 5, "Spend 1200 Coins."},
        {R"(, "task_event_config": {"Tasks": [{"TaskDatas": [{"ID": "EarnCoin_50", "TaskCollectibleReward": 10},
             {"ID": "Dance_3", "TaskCollectibleReward": 10}]}]})",
         4, "Earn 50 Coins."},
        {R"(, "task_event_config": {"Tasks": []})", 2, nullptr},
    };
    for (const auto& [tasks, storedList, seen] : cases) {
        SCOPED_TRACE(storedList);
        // The fragment goes in as an argument, so its braces stay single, while those of the
        // format string are doubled. It starts with a comma because it follows the events entry.
        Config(fmt::format(R"({{"events_config_v3": {{"Events": [{{"EventType": "TaskEvent", "IsActive": true,
            "TimeType": "Monthly", "StartHour": 0, "EndHour": 23, "StartLevel": 1}}]}}{}}})",
                           tasks));
        options.preferences["LEVEL"] = 3;
        // The stored end matches the running edition, so the game keeps the planted list index
        // instead of rolling over to a new week. Index 5 then shows the same task as index 2 does
        // after the ended week above, and index 4 falls back to the single list configured.
        options.preferences["task_event_end_date"] = std::string(kThisEnd);
        options.preferences["task_event_current_tasklist_index"] = storedList;
        Boot();
        WaitForSteps();
        const Ref<TaskEventManager> event = Service<TaskEventManager>();
        EXPECT_EQ(event->IsActive(), seen != nullptr);
        EXPECT_EQ(CanTap("TaskEventButton"), seen != nullptr);
        if (seen) {
            TapButton("TaskEventButton");
            WaitForText(seen);
            EXPECT_FALSE(Sees("Dance")) << "a task of no known kind is left out";
        }
        ShutDown();
        options.dataFolder = folder / fmt::format("data{}", storedList);
        NoBoosterIntroductions();
    }
}

TEST_F(TaskEventTest, TaskProgressIsRaisedOnlyWhileTheEventRunsCoinsIncluded) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running);
        // The pass without events comes first, so the other one has to put the calendar back.
        if (!running) Config(R"({"events_config_v3": {"Events": []}})");
        if (running) Config(kCalendar);
        options.preferences["LEVEL"] = 2;
        options.preferences["task_event_end_date"] = std::string(kThisEnd);
        Boot();
        WaitForSteps();
        std::vector<std::string> raised;
        // Added after Boot and before the coins are earned, so their progress is caught too. The
        // listener holds `raised` by reference; the vector outlives the ShutDown at the end of the
        // pass.
        Hub().OnTaskEventTaskProgress.Add(Host(), [&raised](const std::string& task, int amount) {
            raised.push_back(fmt::format("{} {}", task, amount));
        });
        Service<IWalletAPI>()->Earn(Currency::Coins, 250, WalletUpdateReason::undefined, false);
        Win(3);
        if (!running) {
            EXPECT_TRUE(raised.empty()) << fmt::format("{}", fmt::join(raised, ", "));
        } else {
            // Only presence is checked, so further progress may be raised. The coins arrive as one
            // call with the whole amount, 250, while a seated passenger counts 1 towards both the
            // general and the purple task.
            for (const char* expected : {"EarnCoin 250", "SeatPassenger 1", "SeatPassenger_Purple 1", "BusFilled 1",
                                         "BusFilled_Purple 1", "WinLevel 1", "WinLevel_Easy 1"}) {
                EXPECT_NE(std::ranges::find(raised, expected), raised.end()) << expected;
            }
        }
        ShutDown();
        options.dataFolder = folder / fmt::format("data{}", running);
        NoBoosterIntroductions();
    }
}

}  // namespace
}  // namespace game
