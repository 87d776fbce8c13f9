/*
 * Checks the level countdown on the running board: which levels have one, when it starts, what
 * pauses it and what adds time to it. Settings and the level file are put in place before the
 * boot, and the clock stands still until the first tap on the board. The waits are therefore
 * counted from that tap and stop a little beyond whole seconds, so that a tick is not missed by a
 * frame.
 */
#include "aids/countdown/LevelTimerMediator.h"
#include "board/gameplay/Level.h"
#include "board/input/PlayerInputDetector.h"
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
    // Holds three red, three green and four blue passengers, so the one or two taps made by these
    // tests do not finish the level. Zero seconds stands for a level file without a time.
    static TestLevel Timed(int seconds) {
        TestLevel level({"RRGG", "GRBB", "BB.."}, "R G B2 B2");
        level.levelTime = seconds;
        return level;
    }
    static Ref<LevelTimerMediator> Countdown() { return Service<LevelTimerMediator>(); }
};

TEST_F(CountdownPlayTest, NinetySecondsWaitForTheFirstMoveAndThenRunOut) {
    Config(kEveryLevelTimed);
    // Pays for the continue offer further down: 100 less 60 leaves the 40 coins checked there.
    Config(R"({"starting_coin": 100})");
    Play(Timed(90));
    Wait(5);
    EXPECT_TRUE(Sees("01:30"));
    EXPECT_TRUE(Service<PlayerInputDetector>()->IsInteractable());

    Send({{0, 0}});
    Wait(1.2);
    EXPECT_TRUE(Sees("01:29"));
    // Brings the time since the move to a little over 88 seconds, still within the 90. The 3
    // seconds after the next check take it past the end.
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
    // The bought 30 seconds are still whole after settling, since they too wait for a move.
    EXPECT_TRUE(Sees("00:30"));
}

TEST_F(CountdownPlayTest, WhetherALevelIsTimed) {
    struct Case {
        const char* config;
        int level;
        int seconds;
        bool timed;
    };
    // The third row shows that the main switch is not enough without the level's difficulty. The
    // fourth and fifth share one record and differ in the level: 4 lies below the configured 5 and
    // has no timer, 5 has one. The overrides name 9001, the ID that `Provide` gives the first
    // stage.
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
        // A timed case without seconds in its file is the one overridden to 45, hence "00:45"; an
        // untimed level reports null.
        EXPECT_EQ(Board()["clock"], test.timed ? Json(test.seconds ? "01:30" : "00:45") : Json()) << test.config;
    }
}

TEST_F(CountdownPlayTest, PanelsOverTheBoardPauseItAndAfterLeavingNothingTicks) {
    struct Case {
        const char* panel;
        const char* opener;
    };
    // An undo with none in stock offers to sell some instead.
    const Case cases[] = {{"settings", "GameplaySettingsButton"}, {"quick shop", "UndoBoosterButton"}};
    options.preferences["COUNTER_UNDO_BOOSTER"] = 0;
    levelNumber = 5;
    for (const Case& test : cases) {
        if (IsBooted()) ShutDown();
        Config(kEveryLevelTimed);
        Play(Timed(90));
        Send({{0, 0}});
        Wait(2.1);
        TapButton(test.opener);
        Wait(3.5);
        TapButton("CloseButton");
        Wait(2);
        // About 2.1 seconds run before the panel and 2 after it, leaving 86 of 90. Had the 3.5
        // seconds under the panel counted, about 82 would be left, outside the tolerance.
        EXPECT_NEAR(Countdown()->RemainingDuration(), 86, 1) << test.panel;
    }

    // After leaving, the home screen's settings are opened and closed again.
    Leave();
    TapButton("SettingsButton");
    TapButton("CloseButton");
    const int atHome = Countdown()->RemainingDuration();
    // Longer than the time left on the clock, so a countdown still running at home would reach its
    // end and log it.
    Wait(100);
    EXPECT_EQ(Countdown()->RemainingDuration(), atHome);
    EXPECT_EQ(Logged("Time Is Up"), 0);
    EXPECT_FALSE(Sees("01:24"));
}

TEST_F(CountdownPlayTest, AContinueAfterATimeOutShowsItsSecondsUntilTheNextMove) {
    Config(kEveryLevelTimed);
    Play(Timed(90));
    Send({{0, 0}});
    // The countdown has run out, and the player buys more time, as the board hands it on.
    Countdown()->StopCountdown();
    Countdown()->AddExtraTime();
    Hub().OnReviveWithSlots.Raise();
    // More than two ticks' worth of waiting, yet the label must still read 00:30, because no
    // passenger has been sent since the purchase.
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
    // The label lands between 0.9 and 1.1 seconds after the pick. The time must be unchanged just
    // before that and 10 seconds longer just after.
    Wait(0.9);
    EXPECT_EQ(Countdown()->RemainingDuration(), before);
    Wait(0.2);
    EXPECT_EQ(Countdown()->RemainingDuration(), before + 10);
    // Minutes and seconds have two digits each: 100 seconds read as 01:40. The label has to follow
    // although the countdown is paused.
    EXPECT_TRUE(Sees(fmt::format("{:02}:{:02}", (before + 10) / 60, (before + 10) % 60)));
}

}  // namespace
}  // namespace game
