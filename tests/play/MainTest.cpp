/*
 * Follows the game across whole sessions: first start, home screen, attempts at a level, restarts
 * and kills. Tests put saved values into the options' preferences, boot, act through taps and
 * sends, then read the stored values and the order of finished attempts. A restart keeps the data
 * folder, which lets a test compare what one session wrote with what the next one finds. The later
 * tests cover levels left unfinished and level files that cannot be played.
 */
#include "board/level/LevelFile.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "flow/launchpad/GoldenLevelMarker.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "play/BoardTest.h"

namespace game {
namespace {

class MainTest : public BoardTest {
protected:
    // Static, so that it can be handed to WaitUntil as it is.
    static bool IsHome() { return Service<LaunchpadMediator>()->IsActive(); }

    // Listens on the running game's hub, so it is called after each boot. The text grows by one
    // word and a space per finished attempt, which shows both their order and any attempt reported
    // twice.
    void RecordResults() {
        Hub().OnLevelFinished.Add(Host(), [this](bool isWin) { results += isWin ? "won " : "lost "; });
    }

    void TapPlay() {
        TapButton("PlayButton");
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_TRUE(WaitUntil([this] { return State() == "playing"; }));
        Settle();
    }

    std::string results;
};

TEST_F(MainTest, TheFirstSessionOpensOnTheBoardAndIsStampedOnce) {
    // A purchase count under a key for one pack. The start has to move it to the common count,
    // leaving 0 here and 1 there.
    options.preferences["iap_starter_bundle_purchases_vantor_starterbundle"] = 1;
    Boot();
    Wait(1);
    EXPECT_EQ(State(), "playing");
    EXPECT_FALSE(IsHome());
    EXPECT_EQ(Get("iap_starter_bundle_purchases_vantor_starterbundle"), 0);
    EXPECT_EQ(Get("iap_starter_bundle_purchase_count"), 1);
    const Json stamp = Get("FIRST_SESSION_AT");
    const Json firstDay = Get("d0_inter_data_time_first");
    EXPECT_TRUE(stamp.IsString() && firstDay.IsString());

    // Level 2 makes the next start open at home, where the first session opened on the board.
    options.preferences["LEVEL"] = 2;
    // An hour passes, so a stamp written a second time would differ from the first.
    Restart(TimeSpan::FromHours(1));
    Wait(1);
    EXPECT_TRUE(IsHome());
    EXPECT_EQ(Get("SESSION_COUNT"), 2);
    EXPECT_EQ(Get("FIRST_SESSION_AT"), stamp);
    EXPECT_EQ(Get("d0_inter_data_time_first"), firstDay);
}

TEST_F(MainTest, AFreshInstallStartsWithoutAWarning) {
    Boot();
    Wait(2);
    EXPECT_EQ(State(), "playing");
    EXPECT_THAT(LoggedTroubles(), testing::IsEmpty());
}

TEST_F(MainTest, AHomeWithEveryShippedEventBuildsWithoutAWarning) {
    ShippedConfig();
    BootAt(30);
    Wait(5);
    EXPECT_TRUE(IsHome());
    EXPECT_THAT(LoggedTroubles(), testing::IsEmpty());
}

TEST_F(MainTest, EachAttemptFinishesOnceAndOnlyAFirstTryWinIsGolden) {
    // One row of three passengers and one bus of their colour: sending all three in order wins the
    // level.
    Provide({TestLevel({"RRR"}, "R")});
    Boot();
    RecordResults();
    const auto win = [this] {
        Send({{0, 0}, {1, 0}, {2, 0}});
        TapButton("Continue");
        ASSERT_TRUE(WaitUntil(IsHome));
        // Play is refused until the bus has driven on.
        Wait(5);
    };

    TapPlay();
    win();
    EXPECT_TRUE(GoldenLevelMarker::IsLevelGolden(2));

    TapPlay();
    Gameplay()->ResetLevel();
    // The reset and the failure together must count as one lost attempt. The level stays open for
    // a retry, and the win that follows is no first try, so level 3 is not golden.
    Gameplay()->OnFailedLevel.Raise(true);
    Settle();
    EXPECT_FALSE(IsHome());
    win();
    EXPECT_FALSE(GoldenLevelMarker::IsLevelGolden(3));
    // Two wins from level 2 lead to level 4; the lost attempt in between moves nothing.
    EXPECT_EQ(Get("LEVEL"), 4);
    EXPECT_EQ(results, "won lost won ");
}

TEST_F(MainTest, TheCurrentStageIsTheOneOnTheBoardAndAtHomeTheFirst) {
    // The stages hold 2, 3 and 4 passengers, so the count tells which stage is meant.
    PlayStages({{{"RR"}, "R2"}, {{"GGG"}, "G"}, {{"BBBB"}, "B4"}});
    const auto levels = Service<ILevelBasedGameplayAPI>();
    EXPECT_EQ(levels->GetCurrentLevelPassengerCount(), 2);
    Send({{0, 0}});
    // One of the first stage's two passengers is gone, which makes 50. Measured over all nine it
    // would be about 11.
    EXPECT_FLOAT_EQ(levels->LevelSolvedPercentage(), 50);
    Send({{1, 0}});
    EXPECT_EQ(levels->GetCurrentLevelPassengerCount(), 3);

    Gameplay()->OnExitGameplayRequested.Raise();
    EXPECT_TRUE(IsHome());
    EXPECT_EQ(levels->GetCurrentLevelPassengerCount(), 2);
}

TEST_F(MainTest, ALevelLeftUnfinishedCountsAsAFailureAtTheNextStartAndOnce) {
    constexpr const char* kTasksRun = "task_event_task_current_progress_CompleteLevelsConsecutive";
    options.preferences["current_win_streak_"] = 4;
    options.preferences["game_total_win_count"] = 3;
    options.preferences[kTasksRun] = 2;
    Play({{"RRR"}, "R"});
    // One of three passengers is sent, so the level is under way and neither won nor lost when the
    // game dies.
    Send({{0, 0}});
    Kill();

    // Counted before the player does anything: one who leaves from the home screen has lost the level too.
    Restart();
    Wait(1);
    EXPECT_TRUE(IsHome());
    EXPECT_EQ(Get("current_win_streak_"), 0);
    EXPECT_EQ(Get("game_total_fail_count"), 1);
    EXPECT_EQ(Service<ILevelBasedGameplayAPI>()->GetCurrentLevelTotalFailedCount(), 1);
    // The weekly tasks' run of wins ends with it even while no week runs, and the profile's win rate counts it.
    EXPECT_EQ(Get(kTasksRun), 0);
    // Three wins and the one new failure: 3 / (3 + 1) = 75 percent.
    EXPECT_EQ(Get("win_rate_stat"), 75.0f);
    // Starting the level again must not count the same abandoned attempt a second time.
    TapPlay();
    EXPECT_EQ(Get("game_total_fail_count"), 1);
    EXPECT_EQ(Service<ILevelBasedGameplayAPI>()->GetCurrentLevelTotalFailedCount(), 1);
}

// A level whose file is missing or refused is logged and gives way to the level after it, which is played and won
// as the level reached; only when none of the next levels loads does Play lead home, at no cost.
TEST_F(MainTest, AnUnplayableLevelGivesWayToTheNextAndOnlyNoPlayableLevelLeadsHome) {
    // Boots use up the preferences: each data folder starts with three lives.
    const auto startWithThreeLives = [this] {
        options.preferences["LEVEL"] = 2;
        options.preferences["Lives"] = 3;
        // Not a save from before the refill countdown, which would be topped up once.
        options.preferences["life_timer_has_unlimited_checked_"] = 1;
    };
    TestLevel busless({"RRR"}, "R");
    busless.RemoveBus(0);
    // The reason serves three times: as the trace, as the data folder's name and as the text
    // expected in the log, so it has to match the loader's message. An empty second value means
    // that no file is written.
    const std::vector<std::pair<std::string, std::string>> cases = {{"the file is missing", ""},
                                                                    {"there is no bus", WriteLevelFile(busless)}};
    for (const auto& [reason, file] : cases) {
        SCOPED_TRACE(reason);
        options.dataFolder = folder / reason;
        startWithThreeLives();
        // The order's second entry sends level 2 to file 99999 and its third sends level 3 to file
        // 77777. With the first unplayable, Play opens 77777 but still as level 2, so the win
        // leads to level 3, not 4.
        Config(R"({"ENDGAME_LEVEL_PROGRESSION": {"BaseProgressionConfigEndGame": {"IsActive": true,
            "Order": "1,2_99999,77777"}}})");
        WriteLevel(77777, WriteLevelFile(TestLevel({"RRR"}, "R")));
        if (!file.empty()) WriteLevel(99999, file);
        Boot();
        RecordResults();
        TapPlay();
        EXPECT_GT(Logged("Levels/99999.json: " + reason), 0);
        EXPECT_FALSE(Sees("This level could not be loaded."));
        EXPECT_EQ(Board()["id"], 77777) << "the next level's file";
        Send({{0, 0}, {1, 0}, {2, 0}});
        ASSERT_TRUE(WaitUntil([&] { return results == "won "; })) << results;
        EXPECT_EQ(Service<ILevelBasedGameplayAPI>()->CurrentLevel(), 3) << "the level reached is the one won";
        EXPECT_EQ(Get("Lives"), 3);
        ShutDown();
        // The text belongs to the fixture and outlives the game; kept, it would make the next case
        // read "won won ".
        results.clear();
    }

    options.dataFolder = folder / "nothing plays";
    startWithThreeLives();
    // Neither the order nor the loop that follows it names a file that exists, so the search for a
    // next level has to give up.
    Config(R"({"ENDGAME_LEVEL_PROGRESSION": {"BaseProgressionConfigEndGame": {"IsActive": true,
        "Order": "99998,2_99999", "EndGameLoopOrder": "99998"}}})");
    Boot();
    RecordResults();
    TapButton("PlayButton");
    WaitForText("This level could not be loaded.");
    EXPECT_TRUE(IsHome());
    EXPECT_EQ(State(), "none");
    // Leaves time for a late result or a lost life to show before both are checked.
    Wait(5);
    EXPECT_EQ(results, "");
    EXPECT_EQ(Get("Lives"), 3);
    // The file appears while the game runs, and Play must then work without a restart: the earlier
    // refusal is not remembered.
    WriteLevel(99999, WriteLevelFile(TestLevel({"RRR"}, "R")));
    TapPlay();
}

}  // namespace
}  // namespace game
