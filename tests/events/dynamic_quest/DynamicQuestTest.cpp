/*
 * Plays levels with red passengers and checks how they climb the quest's ladder of tiers.
 * Passengers seated in a running level are held apart from the stored progress and join it only
 * when the level is won. Tier, remainder and rewards are stored with that win, and the panel on
 * the home screen afterwards only shows them. The tests therefore compare stored values, booster
 * counts and logged transactions before and after the showing, also across kills and restarts.
 * Where a test loops over cases, it shuts the game down and moves to a new data folder, so that no
 * progress carries over.
 */
#include "aids/boosters/BoostersManager.h"
#include "board/level/LevelFile.h"
#include "core/registry/ServiceLocator.h"
#include "events/dynamic_quest/DynamicQuestManager.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "play/BoardTest.h"

namespace game {
namespace {

using testing::ElementsAre;

// A monthly window from level 1 on, so the quest is running at every level the tests start from.
constexpr const char* kCalendar = R"({"events_config_v3": {"Events": [{"EventType": "DynamicQuest_Red",
    "IsActive": true, "TimeType": "Monthly", "StartHour": 0, "EndHour": 23, "StartLevel": 1}]}})";
// Numbers under which the fixture writes its two level files; the progression below refers to
// them.
constexpr int kThreeRed = 9101;
constexpr int kNineRed = 9102;

class DynamicQuestTest : public BoardTest {
protected:
    DynamicQuestTest() {
        Config(kCalendar);
        // Level 2 seats three red passengers, every later level nine.
        WriteLevel(kThreeRed, WriteLevelFile(TestLevel({"RRR"}, "R")));
        WriteLevel(kNineRed, WriteLevelFile(TestLevel({"RRR", "RRR", "RRR"}, "R R R")));
        // Gives 9101,9101,9102,9102,9102,9102: levels 1 and 2 have three passengers, levels 3 to 6
        // nine.
        const std::string order = fmt::format("{0},{0},{1},{1},{1},{1}", kThreeRed, kNineRed);
        // Doubled braces are fmt's way to print a single one. The other progressions are switched
        // off so that the order above alone decides which file a level loads.
        Config(fmt::format(R"({{"PROGRESSION_3.8": {{"BaseProgressionConfig": {{"Order": "{}", "LoopFrom": 1}}}},
                                "NEW_LEVEL_PROGRESSION": {{"BaseProgressionConfigNew": {{"IsActive": false}}}},
                                "STAGE_LEVEL_PROGRESSION": {{"BaseStageProgressionConfig": {{"IsActive": false}}}},
                                "ENDGAME_LEVEL_PROGRESSION": {{"BaseProgressionConfigEndGame": {{"IsActive": false}}}}}})",
                           order));
        NoBoosterIntroductions();
    }

    // Marks boosters 0 to 3 as already introduced, so that no introduction comes between the taps
    // of a test.
    void NoBoosterIntroductions() {
        for (int booster = 0; booster < 4; ++booster) {
            options.preferences[fmt::format("TUTORIAL_BOOSTER_{}", booster)] = 1;
        }
    }

    /// At that level of the quest's own road.
    void OpenHome(int level) {
        options.preferences["LEVEL"] = level;
        BootHome();
    }

    /// Starts the level on the home road and seats its passengers front row first.
    void Start(int passengers) {
        TapButton("PlayButton");
        ASSERT_TRUE(WaitUntil([&] { return State() == "playing" && CanTap("GameplaySettingsButton"); }));
        Settle();
        // The first number is the column and the second the row: passenger 4 sits at column 1 of
        // row 1.
        for (int i = 0; i < passengers; ++i) Send({{i % 3, i / 3}});
    }

    /// Wins the level and comes back to the home screen, where the quest's turn begins.
    void Win(int passengers) {
        Start(passengers);
        // Taps Continue whenever it shows, for at most 1800 frames, which is 30 seconds at 60 a
        // second. Running out of frames is not reported here; the caller's next wait has to notice
        // it. The state is checked too, so that the home screen counts only once the level is
        // over.
        for (int frame = 0; frame < 1800 && !(Home()->IsActive() && State() != "playing"); ++frame) {
            CanTap("Continue") ? TapText("Continue") : Step();
        }
    }

    static Ref<LaunchpadMediator> Home() { return Service<LaunchpadMediator>(); }
    static int Undo() { return Service<BoostersManager>()->Count(BoosterType::Undo); }
    // Index of the tier being filled, which is also the number of tiers already completed.
    int Tier() const { return Get("current_dynamic_quest_tier_CollectStickman").AsInt(); }
    // What is left over inside the current tier, not the total since the edition began.
    int Collected() const { return Get("current_dynamic_quest_collectable_CollectStickman").AsInt(); }

    /// Coins that the quest paid, by the wallet's records.
    int QuestCoins() {
        // Reading events uses them up, so a call counts only the coins paid since the last
        // reading.
        int coins = 0;
        for (const Json& event : EventsNamed("transaction")) {
            const Json& params = event["params"];
            if (params["type"] == "coin" && params["source"] == "dynamic_quest") coins += params["amount"].AsInt();
        }
        return coins;
    }
};

// Starts at level 2 for three passengers; the next level then brings nine.
TEST_F(DynamicQuestTest, RedPassengersOfWonLevelsClimbTheLadderAndPayEachTierOnce) {
    OpenHome(2);
    WaitForText("0/5");
    const int undo = Undo();

    Win(3);
    WaitForText("+3");
    WaitForHomeSteps();
    EXPECT_EQ(Collected(), 3);
    EXPECT_EQ(Tier(), 0);
    EXPECT_TRUE(Sees("3/5"));
    // Throws away what was logged so far, so the events read below belong to the second win.
    EventsNamed("");

    Win(9);
    WaitForText("+9");
    // 3 + 9 = 12 passengers fill two tiers of five and leave 2 in the third.
    EXPECT_EQ(Tier(), 2) << "stored with the win, before anything is shown";
    EXPECT_EQ(Undo(), undo + 5);
    std::vector<int> steps;
    int coins = 0;
    for (const Json& event : Events()) {
        const Json& params = event["params"];
        if (event["name"] == "dynamic_quest_step_completed") {
            steps.push_back(params["step"].AsInt());
            EXPECT_EQ(params["dynamic_quest_color"], "Red");
        }
        if (event["name"] == "transaction" && params["type"] == "coin" && params["source"] == "dynamic_quest") {
            coins += params["amount"].AsInt();
        }
    }
    // Two tiers are completed but three step events come, 0 once and 1 twice, so events must not
    // be counted as tiers.
    EXPECT_THAT(steps, ElementsAre(0, 1, 1));
    EXPECT_EQ(coins, 400);
    ClaimUntilHome();
    // The payments were already read above; any coin found here would have been paid a second time
    // by the panel.
    EXPECT_EQ(QuestCoins(), 0) << "the panel only shows";
    EXPECT_EQ(Undo(), undo + 5);
    EXPECT_EQ(Tier(), 2);
    EXPECT_EQ(Collected(), 2);
    WaitForText("2/5");

    // Given up halfway, a level's passengers count for nothing; the warning says so.
    Start(4);
    Leave();
    WaitForText("The quest items you collected in this level will be lost!");
    EXPECT_TRUE(Sees("+4"));
    TapButton("LeaveButton");
    ASSERT_TRUE(WaitUntil([&] { return Home()->IsActive(); })) << Screen();
    WaitForHomeSteps();
    EXPECT_EQ(Collected(), 2);
    EXPECT_FALSE(Sees("+4"));
    EXPECT_EQ(QuestCoins(), 0);
}

// The frame counts set how long the presentation runs before the kill, from not at all to four
// seconds.
TEST_F(DynamicQuestTest, AKillDuringThePresentationHasPaidItAlreadyAndTheNextStartPaysNothingMore) {
    for (const int frames : {0, 20, 90, 240}) {
        SCOPED_TRACE(frames);
        options.preferences["KX_MONEY"] = 0;
        // This first start lets the quest store its running edition; the progress written after
        // the shutdown then belongs to it.
        OpenHome(3);
        // Three of this edition's passengers are already collected.
        ShutDown();
        options.preferences["current_dynamic_quest_collectable_CollectStickman"] = 3;
        NoBoosterIntroductions();
        BootHome();
        const int undo = Undo();
        // Clears the transactions of the start, so that the 400 below come from the win.
        EventsNamed("transaction");

        Win(9);
        WaitForText("+9");
        EXPECT_EQ(QuestCoins(), 400) << "paid with the win";
        // The wallet may hold coins from other sources as well, so its own amount after the win is
        // the measure for the restarts.
        const int coins = Get("KX_MONEY").AsInt();
        for (int frame = 0; frame < frames; ++frame) Step();
        Kill();
        Restart();
        ClaimUntilHome();
        EXPECT_EQ(Tier(), 2);
        EXPECT_EQ(Collected(), 2);
        EXPECT_EQ(Undo(), undo + 5);
        EXPECT_EQ(Get("KX_MONEY"), coins);

        // The first restart may still finish the showing; this second one must find nothing left
        // to show or pay.
        Restart();
        WaitForHomeSteps();
        EXPECT_EQ(Undo(), undo + 5);
        EXPECT_EQ(Get("KX_MONEY"), coins);
        EXPECT_FALSE(Sees("+9")) << "shown once it has been seen to the end";
        ShutDown();
        // A new folder, so the next frame count begins without this pass's progress.
        options.dataFolder = folder / fmt::format("data{}", frames);
    }
}

// The dates here put the day first, and the window closes at 12:01. The first two passengers must
// be seated before then, and the wait of 70 seconds carries the clock past it.
TEST_F(DynamicQuestTest, TimeThatRunsOutDuringALevelStopsTheCountAndEndsTheQuestOnTheNextHomeScreen) {
    Config(R"({"events_config_v3": {"Events": [{"EventType": "DynamicQuest_Red", "IsActive": true, "TimeType": "Date",
        "StartDate": "01/12/2026 00:00:00", "EndDate": "26/12/2026 12:01:00", "StartLevel": 1}]}})");
    OpenHome(3);
    WaitForText("0/5");
    const Ref<DynamicQuestManager> quest = Service<DynamicQuestManager>();
    Start(2);
    EXPECT_EQ(quest->InLevelQuestCollectable(), 2);
    Wait(70);
    EXPECT_FALSE(quest->IsQuestActive());
    // Seats the remaining seven of nine, so the level is still won although the quest has ended.
    for (int i = 2; i < 9; ++i) Send({{i % 3, i / 3}});
    // The two counted before the end are dropped as well: the expected value is 0, not 2.
    EXPECT_EQ(quest->InLevelQuestCollectable(), 0) << "nothing counts after the end";
    for (int frame = 0; frame < 1800 && !(Home()->IsActive() && State() != "playing"); ++frame) {
        CanTap("Continue") ? TapText("Continue") : Step();
    }
    WaitForHomeSteps();
    WaitForText("Time is up!");
    EXPECT_FALSE(Sees("+2"));
    // Time running out also counts as completed, although no tier was filled.
    EXPECT_TRUE(quest->IsCompleted());
    EXPECT_EQ(Get("dynamic_quest_shown_finished_CollectStickman"), 1);

    TapButton("PlayButton");
    ASSERT_TRUE(WaitUntil([&] { return State() == "playing"; }));
    EXPECT_FALSE(CanTap("DynamicQuestBarButton"));
    EXPECT_FALSE(Sees("Time is up!"));
}

// Red has two tiers of five, Blue a single tier of four and Mauve none. Each row combines the
// quest the calendar names with the state an earlier run stored, and says what the bar must show.
TEST_F(DynamicQuestTest, StoredStatesLeftByAnEarlierRunNeverHoldUpTheHomeScreen) {
    Config(R"({"dynamic_quest_config_v2": {"DynamicQuests": [
        {"ID": "Red", "QuestType": "CollectStickman_Red",
         "TierDatas": [{"UnlockAmount": 5, "Reward": {"ChestType": "None", "Rewards": [{"ID": "Coin", "Amount": 10}]}},
                       {"UnlockAmount": 5, "Reward": {"ChestType": "Tier1", "Rewards": [{"ID": "Gems", "Amount": 1}]}}]},
        {"ID": "Blue", "QuestType": "CollectStickman_Blue",
         "TierDatas": [{"UnlockAmount": 4, "Reward": {"ChestType": "None", "Rewards": [{"ID": "Coin", "Amount": 10}]}}]},
        {"ID": "Mauve", "QuestType": "CollectStickman_Mauve", "TierDatas": []}]}})");
    constexpr const char* kThisEnd = "12/31/2026 23:59:59";
    constexpr const char* kLastEnd = "11/30/2026 23:59:59";
    const struct {
        const char* name;
        // The quest that is running by the calendar; lastQuest is the one the stored state belongs
        // to, and the two may differ.
        const char* calendarQuest;
        int tier;
        const char* end;
        const char* lastQuest;
        bool shownFinished;
        // Null means that neither a bar nor a count may appear.
        const char* barText;
        const char* title;
    } cases[] = {
        // Closed during the last presentation: the ladder shows as done once.
        {"done", "Red", 2, kThisEnd, "Red", false, "Completed!", "RED QUEST"},
        {"done and shown", "Red", 2, kThisEnd, "Red", true, nullptr, nullptr},
        // The previous edition ended unseen with a tier past the end of its ladder.
        {"past the end", "Red", 9, kLastEnd, "Blue", false, "Completed!", "BLUE QUEST"},
        {"quest gone", "Red", 1, kLastEnd, "Gone", false, "0/5", "RED QUEST"},
        // Seen to its end: the new edition opens on its own ladder.
        {"seen", "Red", 1, kLastEnd, "Blue", true, "0/5", "RED QUEST"},
        {"unknown colour", "Mauve", 0, kThisEnd, "Mauve", false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the calendar alone; the ladders set above stay in force for every row.
        Config(fmt::format(R"({{"events_config_v3": {{"Events": [{{"EventType": "DynamicQuest_{}", "IsActive": true,
            "TimeType": "Monthly", "StartHour": 0, "EndHour": 23, "StartLevel": 1}}]}}}})",
                           c.calendarQuest));
        options.preferences["dynamic_quest_get_old_red_data"] = 1;
        options.preferences["current_dynamic_quest_tier_CollectStickman"] = c.tier;
        options.preferences["dynamic_quest_end_dateCollectStickman"] = std::string(c.end);
        options.preferences["dynamic_quest_last_quest_id_"] = std::string(c.lastQuest);
        options.preferences["dynamic_quest_shown_finished_CollectStickman"] = c.shownFinished ? 1 : 0;
        OpenHome(4);
        if (!c.barText) {
            EXPECT_FALSE(Sees("0/5"));
            EXPECT_FALSE(CanTap("DynamicQuestBarButton"));
        } else {
            // An unseen ending comes before the new edition: Blue at tier 9 of a one-tier ladder
            // still shows as completed. A stored quest that has no ladder is passed over, and Red
            // opens at 0/5.
            WaitForText(c.barText);
            TapButton("DynamicQuestBarButton");
            WaitForText(c.title);
            TapButton("DynamicQuestClose");
            // Shown once: the next start shows the running edition, or nothing of a finished ladder.
            Restart();
            WaitForHomeSteps();
            EXPECT_FALSE(Service<DynamicQuestManager>()->IsFinishedAndNotShownFinished());
            EXPECT_FALSE(Sees("Completed!"));
        }
        ShutDown();
        options.dataFolder = folder / fmt::format("data-{}", c.name);
        NoBoosterIntroductions();
    }
}

}  // namespace
}  // namespace game
