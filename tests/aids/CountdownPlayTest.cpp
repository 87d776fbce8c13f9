#include "aids/boosters/BoostersManager.h"
#include "aids/countdown/LevelTimerMediator.h"
#include "aids/countdown/LevelTimerView.h"
#include "board/gameplay/IPowerUpMediator.h"
#include "board/gameplay/Level.h"
#include "board/input/PlayerInputDetector.h"
#include "board/level/LevelFile.h"
#include "board/passengers/Passenger.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "play/BoardTest.h"

namespace game {
namespace {

constexpr const char* kEveryLevelTimed = R"({"timer_config": {"IsEnabled": true, "IsEasyEnabled": true,
    "IsMediumEnabled": true, "IsHardEnabled": true, "IsVeryHardEnabled": true, "IsStageLevelEnabled": true}})";

class CountdownPlayTest : public BoardTest {
protected:
    static TestLevel Timed(int seconds) {
        TestLevel level({"RRGG", "GRBB", "BB.."}, "R G B2 B2");
        level.levelTime = seconds;
        return level;
    }
    static Ref<LevelTimerMediator> Countdown() { return Service<LevelTimerMediator>(); }
    /// Whether the countdown's time is on the screen.
    bool SeesClock() const { return Sees(Countdown()->view->label->GetText()); }

    /// A fresh game on a level of three reds timed to `seconds`, with a pick in stock and two of the reds sent: the
    /// last is left for the pick.
    void PlayToTheLastRedWithAPick(int seconds) {
        if (IsBooted()) ShutDown();
        Config(kEveryLevelTimed);
        options.preferences["COUNTER_PICK_PASSENGER_BOOSTER"] = 1;
        levelNumber = 16;
        TestLevel level({"RRR"}, "R3");
        level.levelTime = seconds;
        Play(level);
        // The pick's gift at the level that brings it.
        if (CanTap("ClaimBoosterButton")) TapButton("ClaimBoosterButton");
        Send({{0, 0}, {1, 0}});
    }
};

TEST_F(CountdownPlayTest, NinetySecondsWaitForTheFirstMoveAndThenRunOut) {
    Config(kEveryLevelTimed);
    Config(R"({"starting_coin": 100})");
    Play(Timed(90));
    Wait(5);
    EXPECT_TRUE(Sees("01:30"));
    EXPECT_TRUE(Service<PlayerInputDetector>()->IsInteractable());

    Send({{0, 0}});
    Wait(1.2);
    EXPECT_TRUE(Sees("01:29"));
    Wait(87);
    EXPECT_EQ(State(), "playing");
    Wait(3);
    EXPECT_EQ(State(), "lost");
    // The continue offer asks and gives what the built-in settings say, and paying plays on with the bought time.
    WaitForText("Out of time!");
    EXPECT_TRUE(Sees("+30"));
    EXPECT_TRUE(Sees("Continue 60"));
    TapButton("ContinueButton");
    Settle();
    EXPECT_EQ(State(), "playing");
    EXPECT_EQ(Get("KX_MONEY"), 40);
    EXPECT_TRUE(Sees("00:30"));
}

TEST_F(CountdownPlayTest, WhetherALevelIsTimed) {
    struct Case {
        const char* config;
        int level;
        int seconds;
        bool timed;
    };
    const Case cases[] = {
        {"{}", 5, 90, false},
        {kEveryLevelTimed, 5, 0, false},
        {R"({"timer_config": {"IsEnabled": true}})", 5, 90, false},
        {R"({"timer_config": {"IsEnabled": true, "IsEasyEnabled": true, "Level": 5}})", 4, 90, false},
        {R"({"timer_config": {"IsEnabled": true, "IsEasyEnabled": true, "Level": 5}})", 5, 90, true},
        // A stored override wins over the level file, both ways.
        {R"({"timer_config": {"IsEnabled": true, "IsEasyEnabled": true},
             "TIMER_LEVELS_OVERRIDE_3.8.1": {"TimerOverrides": [{"LevelID": 9001, "Duration": 45}]}})",
         5, 0, true},
        {R"({"timer_config": {"IsEnabled": true, "IsEasyEnabled": true},
             "TIMER_LEVELS_OVERRIDE_3.8.1": {"TimerOverrides": [{"LevelID": 9001, "Duration": 0}]}})",
         5, 90, false},
    };
    for (const Case& test : cases) {
        if (IsBooted()) ShutDown();
        Config(test.config);
        levelNumber = test.level;
        Play(Timed(test.seconds));
        Wait(2);
        EXPECT_EQ(Countdown()->IsArmed(), test.timed) << test.config << " level " << test.level;
        EXPECT_EQ(CanTap("LevelTimer") || Sees("00:45") || Sees("01:30"), test.timed) << test.config;
        EXPECT_EQ(Board()["clock"], test.timed ? Json(test.seconds ? "01:30" : "00:45") : Json()) << test.config;
    }
}

TEST_F(CountdownPlayTest, PanelsOverTheBoardPauseItAndAfterLeavingNothingTicks) {
    struct Case {
        const char* panel;
        std::vector<const char*> openers;
    };
    // An undo with none in stock offers to sell some instead, and the shop opens when they cannot be paid for.
    const Case cases[] = {{"settings", {"GameplaySettingsButton"}},
                          {"quick shop", {"UndoBoosterButton"}},
                          {"shop", {"UndoBoosterButton", "BuyUndoButton"}}};
    options.preferences["COUNTER_UNDO_BOOSTER"] = 0;
    options.preferences["KX_MONEY"] = 100;
    levelNumber = 5;
    for (const Case& test : cases) {
        if (IsBooted()) ShutDown();
        Config(kEveryLevelTimed);
        Play(Timed(90));
        Send({{0, 0}});
        Wait(2.1);
        for (const char* opener : test.openers) TapButton(opener);
        Wait(3.5);
        TapButton("CloseButton");
        Wait(2);
        EXPECT_NEAR(Countdown()->RemainingDuration(), 86, 1) << test.panel;
    }

    // After leaving, the home screen's settings are opened and closed again.
    Leave();
    TapButton("SettingsButton");
    TapButton("CloseButton");
    const int atHome = Countdown()->RemainingDuration();
    Wait(100);
    EXPECT_EQ(Countdown()->RemainingDuration(), atHome);
    EXPECT_EQ(Logged("Time Is Up"), 0);
    EXPECT_FALSE(Sees("01:24"));
}

// The quick shop opened in the second after the countdown ran out holds the board; the loss waits for it to close.
TEST_F(CountdownPlayTest, ACountdownAtZeroEndsInTheTimeOutOfferWhateverIsTappedInItsLastSecond) {
    Config(kEveryLevelTimed);
    options.preferences["COUNTER_UNDO_BOOSTER"] = 0;
    levelNumber = 5;
    Play(Timed(3));
    Send({{0, 0}});
    ASSERT_TRUE(WaitUntil([&] { return Logged("Time Is Up") > 0; }));
    // A booster with none left would open the shop over the board; once the loss is decided it opens nothing.
    TapName("UndoBoosterButton");
    Step();
    EXPECT_FALSE(CanTap("BuyUndoButton"));
    WaitForText("Out of time!", 3);
    EXPECT_EQ(State(), "lost");
}

TEST_F(CountdownPlayTest, AContinueAfterATimeOutShowsItsSecondsUntilTheNextMove) {
    Config(kEveryLevelTimed);
    Play(Timed(90));
    Send({{0, 0}});
    // The countdown has run out, and the player buys more time, as the board hands it on.
    Countdown()->StopCountdown();
    Countdown()->AddExtraTime();
    Hub().OnReviveWithSlots.Raise();
    Wait(2.5);
    EXPECT_TRUE(Sees("00:30"));
    Send({{1, 0}});
    Wait(1.2);
    EXPECT_TRUE(Sees("00:29"));
}

TEST_F(CountdownPlayTest, APickedTimeCarrierAddsItsSecondsWhenItsLabelLands) {
    Config(kEveryLevelTimed);
    Config(R"({"POWER_UP_CONFIG_4.2": {"isEnabled": true}})");
    Play(Timed(90));
    Send({{0, 0}});
    // Held still, so that no tick falls within the flight.
    Countdown()->SetIsPaused(true);
    const int before = Countdown()->RemainingDuration();
    Hub().OnCarriedTimePicked.Raise(Gameplay()->level->Characters().front()->SceneObject());
    Wait(0.9);
    EXPECT_EQ(Countdown()->RemainingDuration(), before);
    Wait(0.2);
    EXPECT_EQ(Countdown()->RemainingDuration(), before + 10);
    EXPECT_TRUE(Sees(fmt::format("{:02}:{:02}", (before + 10) / 60, (before + 10) % 60)));
}

TEST_F(CountdownPlayTest, TwoTimeCarriersPickedHalfASecondApartAddBothTheirSeconds) {
    Config(kEveryLevelTimed);
    Config(R"({"POWER_UP_CONFIG_4.2": {"isEnabled": true}})");
    TestLevel level({"RRGGBB"}, "R2 G2 B2");
    level.levelTime = 90;
    Provide({level});
    Boot();
    Service<IPowerUpMediator>()->ApplyPowerUpsFree({powerups::kExtraTime});
    StartLevel();
    Settle();
    std::vector<Vec2Int> carriers;
    const Json board = Board();
    for (const Json& cell : board["cells"].AsArray()) {
        if (cell["kind"].AsString() == "TimeCarrier") carriers.emplace_back(cell["x"].AsInt(), cell["y"].AsInt());
    }
    ASSERT_EQ(carriers.size(), 2u);

    TapCell(carriers[0].x, carriers[0].y);
    Wait(0.5);
    TapCell(carriers[1].x, carriers[1].y);
    Wait(2);
    // Two or three ticks have gone since the first move.
    EXPECT_NEAR(Countdown()->RemainingDuration(), 90 + 2 * 10 - 2.5, 1);
}

// At zero the board takes no more taps, but for the second in which the moves under way end a booster is still
// taken; the loss follows once its moves have ended.
TEST_F(CountdownPlayTest, AtZeroTheBoardTakesNoTapButABoosterInTheNextSecond) {
    Config(kEveryLevelTimed);
    levelNumber = 5;
    Play(Timed(3));
    // A green waits while the red bus is at the stop.
    Send({{2, 0}});
    ASSERT_TRUE(WaitUntil([] { return Countdown()->RemainingDuration() == 0; }));
    Wait(0.3);
    TapCell(0, 0);
    Wait(0.3);
    EXPECT_EQ(Bench(), "G....") << "the tap sent nobody";
    TapButton("UndoBoosterButton");
    WaitForText("Out of time!");
    EXPECT_EQ(State(), "lost");
    EXPECT_EQ(Bench(), ".....") << "the undo walked the green back";
    EXPECT_EQ(Service<BoostersManager>()->Count(BoosterType::Undo), 0);
}

// An undo in the second after zero whose walk back is still under way when that second ends holds the board as the
// loss comes due: the loss follows once the walk has ended, where it was dropped and left a board that took no tap
// with its clock at zero, the level never decided.
TEST_F(CountdownPlayTest, ATimeOutDueWhileAnUndoWalksBackFollowsTheWalk) {
    // How long after zero the undo is tapped: its walk back takes 0.15 s.
    for (const double late : {0.84, 0.88, 0.92}) {
        if (IsBooted()) ShutDown();
        Config(kEveryLevelTimed);
        options.preferences["COUNTER_UNDO_BOOSTER"] = 1;
        levelNumber = 5;
        Play(Timed(3));
        Send({{2, 0}});
        ASSERT_TRUE(WaitUntil([] { return Countdown()->RemainingDuration() == 0; }));
        Wait(late);
        TapName("UndoBoosterButton");
        WaitForText("Out of time!", 5);
        EXPECT_EQ(State(), "lost") << late << " s late";
        EXPECT_EQ(Bench(), ".....") << late << " s late";
    }
}

TEST_F(CountdownPlayTest, APickInTheSecondAfterZeroSeatsTheLastPassengerAndWins) {
    // How long after zero the pick is tapped.
    for (const double late : {0.2, 0.7}) {
        PlayToTheLastRedWithAPick(3);
        ASSERT_TRUE(WaitUntil([] { return Countdown()->RemainingDuration() == 0; }));
        Wait(late);
        TapButton("PickPassengerBoosterButton");
        Settle();
        EXPECT_EQ(State(), "won") << late << " s late: " << Grid() << " " << Buses() << " " << Bench();
        EXPECT_FALSE(Sees("Out of time!")) << late << " s late";
    }
}

TEST_F(CountdownPlayTest, ATimeOutAroundTheClearingOfAStageComesOnTheNextStage) {
    // How long before zero the last passenger of the first stage sets off.
    for (const double early : {0.9, 0.5, 0.1}) {
        if (IsBooted()) ShutDown();
        Config(kEveryLevelTimed);
        TestLevel first({"RR"}, "R2");
        first.levelTime = 3;
        PlayStages({first, Timed(0)});
        Send({{0, 0}});
        ASSERT_TRUE(WaitUntil([] { return Countdown()->RemainingDuration() == 1; }));
        Wait(1 - early);
        TapCell(1, 0);
        WaitForText("Out of time!", 5);
        EXPECT_EQ(Board()["stage"].AsInt(), 1) << early << " s early";
        EXPECT_EQ(State(), "lost") << early << " s early";
    }
}

TEST_F(CountdownPlayTest, TheMovesUnderWayAtZeroMayStillWin) {
    Config(kEveryLevelTimed);
    TestLevel level({"GRR"}, "R2 G1");
    level.levelTime = 2;
    Play(level);
    // The green waits for its bus, which comes only once the reds have filled theirs.
    Send({{0, 0}, {1, 0}});
    ASSERT_TRUE(WaitUntil([] { return Countdown()->RemainingDuration() == 1; }));
    Wait(0.6);
    TapCell(2, 0);
    Settle();
    EXPECT_EQ(Countdown()->RemainingDuration(), 0);
    EXPECT_EQ(State(), "won") << Buses() << " " << Bench();
}

TEST_F(CountdownPlayTest, AtZeroAPickedLastPassengerStillOnItsWayWinsTheLevel) {
    // How long before zero the pick lifts the last passenger, whose bus leaves only once it has landed.
    for (const double early : {1.6, 1.2, 0.8, 0.4, 0.1}) {
        PlayToTheLastRedWithAPick(5);
        const int second = int(std::ceil(early));
        ASSERT_TRUE(WaitUntil([&] { return Countdown()->RemainingDuration() == second; }));
        Wait(second - early);
        TapButton("PickPassengerBoosterButton");
        Settle();
        EXPECT_EQ(State(), "won") << early << " s early: " << Grid() << " " << Buses() << " " << Bench();
        EXPECT_FALSE(Sees("Out of time!")) << early << " s early";
    }
}

TEST_F(CountdownPlayTest, ATimeOutWhileAFullBenchIsDecidedFollowsTheContinueOfThatLoss) {
    Config(kEveryLevelTimed);
    Config(R"({"starting_coin": 1000})");
    // The greens fill the bench while the red bus waits for the red passenger at the end of the row.
    TestLevel crowded({"GGGGGGGR"}, "R G3");
    crowded.levelTime = 5;
    Play(crowded);
    Send({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    ASSERT_TRUE(WaitUntil([] { return Countdown()->RemainingDuration() == 1; }));
    Wait(0.3);
    TapCell(4, 0);
    WaitForText("Out of space!", 5);
    EXPECT_EQ(Countdown()->RemainingDuration(), 0);
    // The player thinks it over.
    Wait(2);
    TapButton("ContinueButton");
    WaitForText("Out of time!", 5);
    TapButton("ContinueButton");
    Settle();
    EXPECT_EQ(State(), "playing");
    EXPECT_TRUE(Sees("00:30"));
}

TEST_F(CountdownPlayTest, AnUntimedLevelAfterATimedOneShowsNoClockWhenItsVIPOfferEnds) {
    Config(kEveryLevelTimed);
    Config(R"({"VIP_CONFIG_3.4": {"IsEnabled": true, "LevelIds": [9002]}})");
    // Level 12 races a clock; level 13 has none, and its one middle green is the only one that can be the VIP.
    TestLevel timed({"RR"}, "R2");
    timed.levelTime = 90;
    TestLevel vip({"GG.", "G..", "RB."}, "G R B");
    vip.ID = 9002;
    WriteLevel(9001, WriteLevelFile(timed));
    WriteLevel(9002, WriteLevelFile(vip));
    std::vector<std::string> order(14, "9002");
    order.at(11) = "9001";
    Config(fmt::format(R"({{"PROGRESSION_3.8": {{"BaseProgressionConfig": {{"Order": "{}", "LoopFrom": 1}}}},
                            "NEW_LEVEL_PROGRESSION": {{"BaseProgressionConfigNew": {{"IsActive": false}}}},
                            "STAGE_LEVEL_PROGRESSION": {{"BaseStageProgressionConfig": {{"IsActive": false}}}},
                            "ENDGAME_LEVEL_PROGRESSION": {{"BaseProgressionConfigEndGame": {{"IsActive": false}}}}}})",
                       fmt::join(order, ",")));
    options.preferences["LEVEL"] = 12;
    for (int booster = 0; booster < 4; ++booster) options.preferences[fmt::format("TUTORIAL_BOOSTER_{}", booster)] = 1;
    options.preferences["IS_RATE_US_SHOWN"] = 1;
    Boot();
    const auto play = [this](int homeVisits) {
        ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad steps completed") >= homeVisits; }));
        TapButton("PlayButton");
        ASSERT_TRUE(WaitUntil([&] { return State() == "playing"; })) << Screen();
        Settle();
    };
    play(1);
    Send({{0, 0}, {1, 0}});
    ASSERT_EQ(State(), "won");
    TapButton("Continue");
    play(2);
    EXPECT_FALSE(Countdown()->IsArmed());

    Send({{0, 0}, {1, 0}, {0, 1}});
    TapButton("BaseRewardButton");
    ASSERT_TRUE(WaitUntil([&] { return !Gameplay()->IsGameplayPaused(); }));
    Wait(1);
    EXPECT_FALSE(SeesClock()) << Screen();
}

}  // namespace
}  // namespace game
