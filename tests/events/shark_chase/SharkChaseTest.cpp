/*
 * Plays the shark chase event through a booted game: the tests seed preferences, boot at a level,
 * tap through the panels and compare the stored record, the analytics events and the animated
 * views with the rules. A chase goes from the introduction through the search to the race, then a
 * won level moves the player one platform on and a lost one ends the chase. Preferences, screen
 * size and data folder have to be set before the boot that reads them. Animation tests sample
 * values frame by frame, with 60 frames to the second. The last fixture tests the jump tween on a
 * bare object.
 */
#include <numbers>

#include "core/registry/ServiceLocator.h"
#include "core/storage/PlayerPrefsManager.h"
#include "core/time/TamsikTime.h"
#include "engine/ui/Canvas.h"
#include "events/shark_chase/SharkChaseManager.h"
#include "events/shark_chase/SharkChaseRacePanel.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "platform/json/Records.h"
#include "play/BoardTest.h"

namespace game {
namespace {

using testing::ElementsAre;

// StartLevel is 1 and the hours run from 0 to 23, so the event is open at level 5, where the tests
// boot.
constexpr const char* kCalendar = R"({"events_config_v3": {"Events": [{"EventType": "SharkChase", "IsActive": true,
    "TimeType": "Monthly", "StartHour": 0, "EndHour": 23, "StartLevel": 1}]}})";
/// The end of the month's edition.
const DateTime kEditionEnd{2026, 12, 31, 23, 59, 59};
// Doubles as the sign that the introduction is on screen, so a change of its wording in the game
// has to be made here too.
constexpr std::string_view kIntroduction = "Beat 10 levels without failing to escape from the shark!";

// Fixture for the tests that need the whole game. Everything put into options before BootAt,
// OpenHome or Play is the state which that start finds.
class SharkChaseTest : public BoardTest {
protected:
    SharkChaseTest() {
        Config(kCalendar);
        // Starting from an empty purse keeps balances predictable; a test that needs another sum
        // overwrites it before it boots.
        options.preferences["KX_MONEY"] = 0;
    }

    /// Opens the home screen at that level, takes the introduction and joins a chase through the searching panel.
    void Join(int level) {
        // Level 5, for example, passes the calendar's StartLevel of 1, so the introduction comes
        // up by itself and only has to be waited for.
        BootAt(level);
        WaitForText(kIntroduction);
        TapButton("SharkChasePlay");
        TapButton("SharkChaseSearchContinue");
        TapButton("SharkChaseContinue");
        WaitForHomeSteps();
    }

    /// Wins the level on the home road and taps on through the race's step until home.
    void Win() {
        // The level is solved by the two taps on cells 0 and 1 of the first row. Settle comes
        // first so that the taps meet a board at rest.
        TapButton("PlayButton");
        // A fatal assertion returns only from the function it stands in, which must return void.
        // The calling test runs on, so callers check the stored level or the screen afterwards.
        ASSERT_TRUE(WaitUntil([&] { return State() == "playing" && CanTap("GameplaySettingsButton"); }));
        Settle();
        Send({{0, 0}, {1, 0}});
        // Allows 3600 frames, a minute of game time. Each pass either taps one thing or steps one
        // frame, because a tap may replace the screen that the next check looks at. The loop ends
        // when home is active and the state has left playing, since home alone does not prove that
        // the level is over.
        for (int frame = 0; frame < 3600 && !(Home()->IsActive() && State() != "playing"); ++frame) {
            if (CanTap("Continue")) {
                TapText("Continue");
            } else if (CanTap("UnlockTapArea")) {
                TapName("UnlockTapArea");
            } else if (CanTap("SharkChaseContinue")) {
                TapName("SharkChaseContinue");
            } else if (Sees("Rate the game")) {
                TapName("CloseButton");
            } else {
                Step();
            }
        }
    }

    /// A chase under way on that platform, with that many opponents left.
    void StoreChase(int level, int opponents) {
        // Has to run before the game starts. RemainingPlayerCount leaves the player out: a fresh
        // chase of 50 stores 49. IsShownIntroduction spares the test the opening panels, and
        // endDate keeps the chase inside the current edition.
        options.preferences["current_sharkchase_event_config"] =
            ToJson(SharkChaseRecord{.IsActive = true,
                                    .TotalPlayerCount = 50,
                                    .RemainingPlayerCount = opponents,
                                    .Level = level,
                                    .PlatformCount = 10,
                                    .endDate = kEditionEnd.Ticks(),
                                    .IsShownIntroduction = true});
    }

    // Both accessors look the service up on each call, so the helpers hold no reference across a
    // restart.
    static Ref<LaunchpadMediator> Home() { return Service<LaunchpadMediator>(); }
    static Ref<SharkChaseRacePanel> Race() { return Service<SharkChaseManager>()->views.race; }
    /// How far the race's platform at that level stands above the middle of the screen, in pixels.
    float PlatformHeight(int level) const {
        // The last of the ten platforms goes by a name of its own, so level 10 cannot be found
        // through the numbered pattern.
        const Ref<Object> platform =
            FindNamed(*Race()->track, level == 10 ? "GoalPlatform" : fmt::format("Platform{}", level));
        // Screen y grows downwards, hence the subtraction: a platform whose centre is at y 280 on
        // a screen 960 high stands 480 - 280 = 200 above the middle. Zero means centred and a
        // negative result means below.
        return float(options.size.y) / 2 - ui::Canvas::ScreenRect(platform).Center().y;
    }
    static SharkChaseRecord Stored() { return Service<SharkChaseManager>()->currentSharkChaseEventConfig(); }
    // Keeps the order of the events, on which the checks of the step sequence depend. No match
    // gives an empty array.
    static Json::Array Named(const Json::Array& events, std::string_view name) {
        Json::Array named;
        for (const Json& event : events) {
            if (event["name"] == name) named.push_back(event);
        }
        return named;
    }
    static std::vector<int> Steps(const Json::Array& events) {
        std::vector<int> steps;
        for (const Json& event : Named(events, "sharkchase_step")) steps.push_back(event["params"]["step"].AsInt());
        return steps;
    }
    /// The coins that the chase paid, one entry a payment.
    static std::vector<int> SharkCoins(const Json::Array& events) {
        // Other sources also write transaction events, so the source is compared before an amount
        // counts as the chase's.
        std::vector<int> paid;
        for (const Json& event : Named(events, "transaction")) {
            if (event["params"]["source"] == "shark_chase") paid.push_back(event["params"]["amount"].AsInt());
        }
        return paid;
    }
    /// Wins the level that takes the player to the goal and waits for the win panel's claim.
    void WinToTheGoal() {
        // Unlike Win, this leaves the claim untouched, so that the caller can examine the win
        // panel with its button ready.
        TapButton("PlayButton");
        ASSERT_TRUE(WaitUntil([&] { return State() == "playing" && CanTap("GameplaySettingsButton"); }));
        Settle();
        Send({{0, 0}, {1, 0}});
        // Both taps may happen in one pass and a frame is stepped each time, so the loop moves on
        // even when nothing can be tapped. It stops as soon as the claim is tappable, which is
        // after the win panel's own animation.
        for (int frame = 0; frame < 3600 && !CanTap("SharkChaseClaim"); ++frame) {
            if (CanTap("Continue")) TapText("Continue");
            if (CanTap("UnlockTapArea")) TapName("UnlockTapArea");
            Step();
        }
        ASSERT_TRUE(CanTap("SharkChaseClaim")) << Screen();
    }
};

TEST_F(SharkChaseTest, SurvivorsAreTheTruncatedShareOfTheOpponents) {
    struct Case {
        int rate, remaining, survivors;
    };
    // The cases pin the rounding: 85 percent of 49 is 41.65 and gives 41, and 80 percent of a
    // single opponent is 0.8 and gives none. Zero opponents and a rate of 100 are the ends of the
    // range.
    for (const Case& test : {Case{85, 49, 41}, Case{89, 10, 8}, Case{80, 1, 0}, Case{80, 0, 0}, Case{100, 7, 7}}) {
        EXPECT_EQ(SharkChaseSurvivors(test.rate, test.remaining), test.survivors)
            << test.rate << "% of " << test.remaining;
    }
}

TEST_F(SharkChaseTest, TheIntroductionStartsAChaseOfFiftyAndTenWinsShareThePrizeOnce) {
    BootAt(5);
    WaitForText(kIntroduction);
    EXPECT_TRUE(Sees("5000")) << Screen();
    TapButton("SharkChasePlay");
    WaitForText("50/50");
    // The record is already complete while the search is still on screen. The counter shows 50
    // because it includes the player, whereas the record holds the 49 others.
    SharkChaseRecord record = Stored();
    EXPECT_TRUE(record.IsActive);
    EXPECT_EQ(record.TotalPlayerCount, 50);
    EXPECT_EQ(record.RemainingPlayerCount, 49);
    EXPECT_EQ(record.Level, 0);
    EXPECT_EQ(record.PlatformCount, 10);
    TapButton("SharkChaseSearchContinue");
    WaitForText("50/50");
    EXPECT_NEAR(PlatformHeight(0), 0, 0.5f) << "a new race is seen from its start, where the crowd stands";
    TapButton("SharkChaseContinue");
    WaitForHomeSteps();
    // The result is dropped on purpose: a call to Events hands over what has gathered since the
    // previous one, so the later list starts with the first win.
    Events();

    // Carries the stored count from win to win, because each draw starts from the survivors of the
    // one before. From 49 the first win leaves between 39 (39.2 cut) and 43 (43.61 cut).
    int opponents = 49;
    for (int win = 1; win <= 9; ++win) {
        SCOPED_TRACE(win);
        Win();
        WaitForHomeSteps();
        record = Stored();
        EXPECT_EQ(record.Level, win);
        // Each step keeps 80 to 89 percent of the crowd.
        EXPECT_GE(record.RemainingPlayerCount, SharkChaseSurvivors(80, opponents));
        EXPECT_LE(record.RemainingPlayerCount, SharkChaseSurvivors(89, opponents));
        opponents = record.RemainingPlayerCount;
    }
    WinToTheGoal();
    const Json::Array events = Events();
    // One step event for each win, in order and without repeats, the goal counting as the tenth.
    EXPECT_THAT(Steps(events), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(Named(events, "sharkchase_chest_claimed").size(), 1u);
    const std::vector<int> paid = SharkCoins(events);
    ASSERT_THAT(paid, ElementsAre(testing::Gt(0)));
    // Works the number of winners back from the payment, as the draw is random. At 89 percent each
    // time, 49 opponents shrink to 12 at most after ten draws, and for so few the division is
    // reversible: 13 winners get 5000 / 13 = 384, and 5000 / 384 is 13 again, so 12 others.
    const int others = 5000 / paid[0] - 1;
    EXPECT_EQ(paid[0], 5000 / (others + 1));
    EXPECT_TRUE(Sees(fmt::format("You are sharing the reward with {} other winners!", others))) << Screen();
    EXPECT_TRUE(Sees(std::to_string(paid[0]))) << Screen();
    record = Stored();
    EXPECT_FALSE(record.IsActive);
    EXPECT_TRUE(record.isFinished);
    TapButton("SharkChaseClaim");
    WaitForHomeSteps();
    EXPECT_FALSE(CanTap("SharkChaseButton")) << "a won chase waits for the next edition";
    EXPECT_EQ(Get("shark_chase_win_stat"), 1) << "the profile counts the won chase";

    // The balance is taken after the claim, so a second payment on the way back from the kill
    // would show as a difference here as well as in the events.
    const int coins = Get("KX_MONEY").AsInt();
    Kill();
    Restart();
    WaitForHomeSteps();
    EXPECT_EQ(Get("KX_MONEY").AsInt(), coins);
    EXPECT_TRUE(SharkCoins(Events()).empty());
    EXPECT_EQ(Get("shark_chase_win_stat"), 1);
}

TEST_F(SharkChaseTest, AChaseKilledOnItsWayToTheGoalIsPaidOnceWhenTheGameComesBack) {
    // Frames stepped between the race's opening and the kill: at once, then 0.5 s, 1.5 s and about
    // 3.3 s in. The player must get the prize wherever the kill falls.
    for (const int frames : {0, 30, 90, 200}) {
        SCOPED_TRACE(frames);
        SharkChaseRecord last{.IsActive = true,
                              .TotalPlayerCount = 50,
                              .RemainingPlayerCount = 7,
                              .Level = 9,
                              .PlatformCount = 10,
                              .endDate = kEditionEnd.Ticks(),
                              .IsShownIntroduction = true};
        options.preferences["current_sharkchase_event_config"] = ToJson(last);
        options.preferences["KX_MONEY"] = 0;
        OpenHome(5);
        Events();
        TapButton("PlayButton");
        ASSERT_TRUE(WaitUntil([&] { return State() == "playing" && CanTap("GameplaySettingsButton"); }));
        Settle();
        Send({{0, 0}, {1, 0}});
        // This is taken before the level's end is played through, so the loop can stop on the very
        // frame in which the race opens and the kill is timed from there.
        const Ref<Object> race = Service<SharkChaseManager>()->views.race->panel;
        for (int frame = 0; frame < 3600 && !race->IsActive(); ++frame) {
            if (CanTap("Continue")) TapText("Continue");
            Step();
        }
        ASSERT_TRUE(race->IsActive()) << Screen();
        for (int frame = 0; frame < frames; ++frame) Step();
        // Payments from before the kill have to be collected now and joined with those found after
        // the restart; only their sum shows whether the prize came once.
        std::vector<int> paid = SharkCoins(Events());
        Kill();
        Restart();
        WaitForText("You escaped!");
        for (const int share : SharkCoins(Events())) paid.push_back(share);
        ASSERT_EQ(paid.size(), 1u) << "paid before the kill or after it, once";
        // A lower bound that holds for any draw: even if all seven opponents came through, eight
        // would share and get 625 each. The real draw leaves 5 or 6 of them, so the share is 833
        // or 714.
        EXPECT_GE(paid[0], 5000 / 8);
        EXPECT_FALSE(Stored().IsActive);
        TapButton("SharkChaseClaim");
        WaitForHomeSteps();
        // A second start after the claim shows that the finished chase is not paid again from its
        // saved record.
        Restart();
        WaitForHomeSteps();
        EXPECT_TRUE(SharkCoins(Events()).empty());
        ShutDown();
        // The next round needs a folder without this round's saved chase and coins. It is changed
        // after ShutDown, so the running game keeps the folder it started with.
        options.dataFolder = folder / fmt::format("data{}", frames);
    }
}

TEST_F(SharkChaseTest, ALevelLeftAfterTwoWinsFailsTheChaseAndTheButtonOffersTheNextTryForHalfAnHour) {
    Join(5);
    Win();
    WaitForHomeSteps();
    Win();
    WaitForHomeSteps();
    ASSERT_EQ(Stored().Level, 2);
    // Clears the events of the two wins, leaving only what the abandoned level reports.
    Events();
    TapButton("PlayButton");
    ASSERT_TRUE(WaitUntil([&] { return State() == "playing" && CanTap("GameplaySettingsButton"); }));
    Settle();
    TapButton("GameplaySettingsButton");
    TapButton("ExitGameButton");
    // Leaving takes two confirmations, first for the life and then for the race. Each text is
    // awaited before the tap, because both panels use a button of the same name.
    WaitForText("You will lose a life!");
    TapButton("LeaveButton");
    WaitForText("Give up now and you fall behind in the race!");
    TapButton("LeaveButton");
    WaitForText("Caught by the shark!");
    // The caption can show before the record is closed, so the test waits for the record instead
    // of reading it at once.
    ASSERT_TRUE(WaitUntil([&] { return !Stored().IsActive; })) << Screen();
    const Json::Array events = Events();
    const Json::Array failed = Named(events, "sharkchase_failed");
    ASSERT_EQ(failed.size(), 1u);
    // The step reported is the number of platforms reached, two wins here, and not the level that
    // was lost.
    EXPECT_EQ(failed[0]["params"]["step"], 2);
    const DateTime now = TamsikTime::Instance()->NowTime();
    const auto cooldown = DateTime::Parse(Get("shark_chase_fail_try_date").AsString());
    ASSERT_TRUE(cooldown);
    // The tolerance of 0.1 minute is six seconds, room for the frames that pass between the
    // failure and the reading of the clock.
    EXPECT_NEAR((*cooldown - now).TotalMinutes(), 30, 0.1);
    EXPECT_FALSE(Stored().IsActive);
    EXPECT_TRUE(Stored().IsFailed);
    TapButton("CloseButton");
    WaitForHomeSteps();

    TapButton("SharkChaseButton");
    WaitForText("Try again soon");
    TapButton("CloseButton");
    // The restart comes 31 minutes later, one past the cooldown, so the introduction is offered
    // again instead of the waiting panel.
    Restart(TimeSpan::FromMinutes(31));
    WaitForText(kIntroduction);
    EXPECT_FALSE(Stored().IsFailed) << "the cooldown's end clears the failed chase";
}

TEST_F(SharkChaseTest, ALevelGivenUpOnAFullBenchPlaysTheFallInGameAndStartsTheCooldown) {
    StoreChase(2, 30);
    // The greens fill the bench while the red bus waits for its passenger.
    Play(TestLevel({"GGGGGGGGR"}, "R G3"));
    // None of the five greens can board while red is first in line, so each tap sends one to the
    // bench until no place is left.
    for (int x = 0; x < 5; ++x) TapCell(x, 0);
    Settle();
    WaitForText("Out of space!");
    Events();
    TapButton("GiveUpButton");
    WaitForText("Give up now and you fall behind in the race!");
    TapButton("GiveUpButton");
    WaitForText("Caught by the shark!");
    ASSERT_TRUE(WaitUntil([&] { return !Stored().IsActive; })) << Screen();
    const Json::Array failed = Named(Events(), "sharkchase_failed");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0]["params"]["step"], 2);
    const Ref<SharkChaseRacePanel> race = Service<SharkChaseManager>()->views.race;
    // Gives the race a second to come to rest before the view's position is measured.
    Wait(1);
    EXPECT_NEAR(PlatformHeight(2), 0, 0.5f) << "the view rests on the platform where the player fell";
    // The sharks patrol for as long as the race shows.
    Wait(60);
    for (const SharkChaseRacePanel::Patrol& patrol : race->patrollingSharks) {
        // The position is read before the half second and compared after it, one shark at a time,
        // so a single shark that stopped would fail the check.
        const float x = patrol.shark->LocalPosition().x;
        Wait(0.5);
        EXPECT_NE(patrol.shark->LocalPosition().x, x);
    }
    EXPECT_TRUE(Stored().IsFailed);
    EXPECT_TRUE(Stored().ShownFinished);
    EXPECT_FALSE(Get("shark_chase_fail_try_date").IsNull());
    TapButton("CloseButton");
    // The race has been shown over the level, so closing it leads on to the level's own failure
    // panel and not to the home screen.
    WaitForText("Level failed");
}

TEST_F(SharkChaseTest, AGoalReachedByManyShowsEveryWinnerAndTheClaimFliesTheShareToThePanelsCounter) {
    StoreChase(9, 45);
    options.preferences["KX_MONEY"] = 120;
    OpenHome(5);
    WinToTheGoal();
    const SharkChaseViews& views = Service<SharkChaseManager>()->views;
    Wait(1);
    // Every winner and the player, more than the crowd's first rows hold.
    const int winners = int(views.winCrowd->Children().size()) - 1;
    ASSERT_GE(winners, SharkChaseSurvivors(80, 45));
    ASSERT_LE(winners, SharkChaseSurvivors(89, 45));
    EXPECT_TRUE(Sees(fmt::format("You are sharing the reward with {} other winners!", winners))) << Screen();
    // The player counts among those who share: with 36 others each gets 5000 / 37 = 135, with 40
    // others 5000 / 41 = 121, the remainder being dropped.
    const int share = 5000 / (winners + 1);
    // Positions are measured from the crowd's centre, so its bounds run from minus half to plus
    // half of its size.
    const Vec2 half = views.winCrowd->rect->sizeDelta / 2.f;
    for (const Ref<Object>& winner : views.winCrowd->Children()) {
        EXPECT_TRUE((Rect{-half, half}.Contains(winner->AnchoredPosition()))) << "each winner stands inside the crowd";
    }
    // The balance already holds the share while the claim still waits to be tapped. Taking the
    // share off gives the figure from which the counter must start; it is compared as at least
    // 120, so other coins won with the level do no harm.
    const int paid = Get("KX_MONEY").AsInt();
    const std::string before = std::to_string(paid - share);
    EXPECT_GE(paid - share, 120) << "the share is paid in the frame of the goal";

    TapButton("SharkChaseClaim");
    EXPECT_EQ(views.winMoneyAmount->GetText(), before) << "the panel's counter starts from the balance before";
    const Vec3 iconScale = views.winMoneyIcon->LocalScale();
    float largest = 0;
    // Stops at the first change of the text, within ten seconds. The comparison after it therefore
    // also demands that the counter goes to the full balance in one change.
    for (int frame = 0; frame < 600 && views.winMoneyAmount->GetText() == before; ++frame) {
        Step();
        largest = std::max(largest, views.winMoneyIcon->LocalScale().x);
    }
    EXPECT_EQ(views.winMoneyAmount->GetText(), std::to_string(paid)) << "once the six coins have landed";
    EXPECT_NEAR(largest, iconScale.x * 1.15f, 1e-3f) << "the counter's coin bumps as they land";
    EXPECT_TRUE(views.winPanel->IsActive());
    Wait(1);
    EXPECT_FALSE(views.winPanel->IsActive()) << "closes 0.75 s after the coins land";
    EXPECT_EQ(Get("KX_MONEY").AsInt(), paid) << "the flight pays nothing more";
}

TEST_F(SharkChaseTest, TheWinPanelGrowsItsPartsInTurnLandsTheShareAndOnlyThenOffersTheClaimAndTheWinners) {
    // Two screens of the same width, one much taller, run the same timing and show whether the
    // layout holds on both.
    for (const Vec2Int size : {Vec2Int{540, 960}, Vec2Int{540, 1260}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        options.size = size;
        options.dataFolder = folder / fmt::format("data-{}x{}", size.x, size.y);
        StoreChase(9, 45);
        BootAt(5);
        WaitForHomeSteps();
        TapButton("PlayButton");
        ASSERT_TRUE(WaitUntil([&] { return State() == "playing" && CanTap("GameplaySettingsButton"); }));
        Settle();
        Send({{0, 0}, {1, 0}});
        const SharkChaseViews& views = Service<SharkChaseManager>()->views;
        // Ends on the frame in which the panel opens, without a step after it, so the first sample
        // below is the panel's opening frame.
        for (int frame = 0; frame < 3600 && !views.winPanel->IsActive(); ++frame) {
            if (CanTap("Continue")) TapText("Continue");
            if (CanTap("UnlockTapArea")) TapName("UnlockTapArea");
            Step();
        }
        ASSERT_TRUE(views.winPanel->IsActive()) << Screen();
        // Frame by frame from the panel's opening, at 60 frames a second.
        struct Seen {
            float top, middle, bottom, share;
            bool glow;
            size_t crowd;
            bool canClaim;
        };
        std::vector<Seen> seen;
        // The sample is taken before the step, so index n lies n / 60 s after the opening: index 9
        // is 0.15 s, half of the first part's growth, and index 90 is 1.5 s.
        for (int frame = 0; frame <= 90; ++frame) {
            seen.push_back({views.winTop->LocalScale().x, views.winMiddle->LocalScale().x,
                            views.winBottom->LocalScale().x, views.winShare->SceneObject()->LocalScale().x,
                            views.winPrizeParticle->IsActive(), views.winCrowd->Children().size(),
                            CanTap("SharkChaseClaim")});
            Step();
        }
        EXPECT_LT(seen[0].top, 0.05f) << "nothing stands before it grows in";
        // The total prize over 0.3 s, the share from 0.1 s, the line about the winners from 0.35 s to 1.4 times.
        EXPECT_GT(seen[9].top, 0.2f);
        EXPECT_LT(seen[9].top, 0.6f) << "eased in: a third of the way at half the time";
        EXPECT_FLOAT_EQ(seen[20].top, 1);
        EXPECT_LT(seen[6].middle, 0.05f);
        // Growth that starts at 0.1 s and takes 0.3 s ends at frame 24; the check comes two frames
        // later to allow for rounding of the times.
        EXPECT_FLOAT_EQ(seen[26].middle, 1);
        EXPECT_LT(seen[21].bottom, 0.05f);
        EXPECT_FLOAT_EQ(seen[42].bottom, 1.4f);
        // Then the share lands from three times its size to 1.2, and its glow shows behind it.
        const auto lands = std::ranges::find_if(seen, [](const Seen& at) { return at.share > 0; }) - seen.begin();
        // These limits also guard the indexing below. If no share ever showed, the search would
        // yield 91, one past the last sample, and the test would stop here.
        ASSERT_GE(lands, 26);
        ASSERT_LE(lands, 29);
        EXPECT_GT(seen[size_t(lands)].share, 2.7f);
        for (size_t frame = size_t(lands) + 1; frame < seen.size(); ++frame) {
            EXPECT_LE(seen[frame].share, seen[frame - 1].share) << frame;
        }
        // Nineteen frames are about 0.32 s, just past a landing of 0.3 s. The glow has to turn on
        // in the same span, after frame 16 and by frame 20.
        EXPECT_FLOAT_EQ(seen[size_t(lands) + 19].share, 1.2f);
        EXPECT_FALSE(seen[size_t(lands) + 16].glow);
        EXPECT_TRUE(seen[size_t(lands) + 20].glow);
        // Only then the winners come in and the claim fades in, tappable once it stands.
        EXPECT_EQ(seen[size_t(lands) + 16].crowd, 0u);
        EXPECT_GT(seen[size_t(lands) + 22].crowd, 0u);
        // Half a second after the share appears the claim must still refuse a tap; by the last
        // sample, at least 61 frames after that appearance, it must accept one.
        EXPECT_FALSE(seen[size_t(lands) + 30].canClaim);
        EXPECT_TRUE(seen.back().canClaim);
        EXPECT_FALSE(views.winMoney->IsActive()) << "the panel's counter waits for the claim";
        // The race's numbers run on past the foot of a tall screen behind the dim layer, so the shots are only looked
        // at.
        const std::filesystem::path shots = std::filesystem::path(testing::TempDir()) / "screens";
        std::filesystem::create_directories(shots);
        Shot(shots / fmt::format("shark-chase-win-{}x{}.png", size.x, size.y));
        // The panel's counter stands clear of the race's header, which the dim layer covers.
        TapButton("SharkChaseClaim");
        Wait(0.2);
        const Rect counter = ui::Canvas::ScreenRect(views.winMoney);
        // As y grows downwards, the counter's max.y is its lower edge and the header's min.y its
        // upper one: the counter must lie wholly above the header.
        EXPECT_LT(counter.max.y, ui::Canvas::ScreenRect(Race()->topPanel).min.y) << Screen();
        Shot(shots / fmt::format("shark-chase-win-claim-{}x{}.png", size.x, size.y));
        ShutDown();
    }
}

TEST_F(SharkChaseTest, AStepTakesTheWholeCrowdToTheEdgeWhereTheSurvivorsJumpOnAndTheOthersFall) {
    StoreChase(2, 30);
    OpenHome(5);
    TapButton("PlayButton");
    ASSERT_TRUE(WaitUntil([&] { return State() == "playing" && CanTap("GameplaySettingsButton"); }));
    Settle();
    Send({{0, 0}, {1, 0}});
    const Ref<SharkChaseRacePanel> race = Service<SharkChaseManager>()->views.race;
    for (int frame = 0; frame < 3600 && !race->panel->IsActive(); ++frame) {
        if (CanTap("Continue")) TapText("Continue");
        Step();
    }
    ASSERT_TRUE(race->panel->IsActive()) << Screen();
    // The track holds other children besides the avatars, so the avatars are picked by name. The
    // player's own is counted with them.
    const auto crowd = [&] {
        std::vector<Ref<Object>> avatars;
        for (const Ref<Object>& child : race->track->Children()) {
            if (child->Name() == "Me" || child->Name() == "Opponent") avatars.push_back(child);
        }
        return avatars;
    };
    // While the step plays, the view takes no drag.
    Drag({270, 400}, {270, 600});
    // The finger went 200 pixels down, which would have moved a free view by about as much; the
    // platform has to stay in the middle.
    EXPECT_NEAR(PlatformHeight(2), 0, 0.5f);
    Wait(0.75);
    EXPECT_EQ(crowd().size(), 30u) << "the crowd as it was before the draw";
    // Returns on the first frame in which the prompt is active, so the fade can be caught near its
    // beginning.
    ASSERT_TRUE(WaitUntil([&] { return race->tapToContinue->SceneObject()->IsActive(); })) << Screen();
    // "Tap to continue" fades in over 0.35 s and only then answers a tap.
    const Ref<ui::Group> fade = race->tapToContinue->SceneObject()->Find<ui::Group>();
    EXPECT_LT(fade->Alpha(), 0.2f);
    EXPECT_FALSE(CanTap("SharkChaseContinue"));
    Wait(0.2);
    EXPECT_GT(fade->Alpha(), 0.3f);
    EXPECT_LT(fade->Alpha(), 1);
    EXPECT_FALSE(CanTap("SharkChaseContinue"));
    // Together with the wait before, 0.4 s have passed, just more than the fade needs.
    Wait(0.2);
    EXPECT_FLOAT_EQ(fade->Alpha(), 1);
    EXPECT_TRUE(CanTap("SharkChaseContinue"));
    const int survivors = Stored().RemainingPlayerCount;
    // With 30 stored the limits are 24 and 26, from 24.0 and 26.7.
    EXPECT_GE(survivors, SharkChaseSurvivors(80, 30));
    EXPECT_LE(survivors, SharkChaseSurvivors(89, 30));
    const std::vector<Ref<Object>> standing = crowd();
    EXPECT_EQ(standing.size(), size_t(survivors)) << "the player and the opponents who made it";
    // Platform 3 stands on the right, three platforms up.
    const Ref<Object> me = *std::ranges::find(standing, "Me", &Object::Name);
    // Platforms are 420 units apart and the avatar stands 70 above its platform's origin, which
    // makes y 1260 + 70 = 1330. The comparison is exact, so the jump has to end on its target and
    // not merely near it.
    EXPECT_EQ(me->AnchoredPosition(), Vec2(190, 3 * 420 + 70));
}

TEST_F(SharkChaseTest, EachAvatarOfTheSearchGrowsInAndHopsOnce) {
    BootAt(5);
    WaitForText(kIntroduction);
    TapButton("SharkChasePlay");
    const Ref<Object> crowd = Service<SharkChaseManager>()->views.searchingCrowd;
    ASSERT_TRUE(WaitUntil([&] { return !crowd->Children().empty(); }, 1));
    const Ref<Object> place = crowd->Children().front();
    // Two objects share the motion: the place grows in scale while the face inside it moves up and
    // down. Watching each one separately keeps the two animations apart.
    const Ref<Object> face = place->Children().front();
    // Frame by frame from the avatar's arrival: it has grown in by 0.2 s, is 20 units up at 0.3 s and back at 0.45 s.
    std::map<int, float> heightAt, scaleAt;
    for (int frame = 1; frame <= 36; ++frame) {
        Step();
        heightAt[frame] = face->LocalPosition().y;
        scaleAt[frame] = place->LocalScale().x;
    }
    EXPECT_LT(scaleAt[6], 1);
    EXPECT_FLOAT_EQ(scaleAt[13], 1);
    EXPECT_FLOAT_EQ(heightAt[8], 0) << "it stands still for 0.15 s";
    // Frame 18 is 0.3 s, the top of the hop. Frame 28 lies just past its end at 0.45 s, and frame
    // 36 shows that no second hop has begun.
    EXPECT_NEAR(heightAt[18], 20, 0.1f);
    EXPECT_GT(heightAt[24], 0);
    EXPECT_NEAR(heightAt[28], 0, 0.1f);
    EXPECT_FLOAT_EQ(heightAt[36], 0);
}

TEST_F(SharkChaseTest, TheSearchGrowsItsPartsInTurnThenCountsThePlayersFoundAlongAnEasedCurveInUnevenJumps) {
    BootAt(5);
    WaitForText(kIntroduction);
    TapButton("SharkChasePlay");
    const SharkChaseViews& views = Service<SharkChaseManager>()->views;
    // Frame by frame from the tap, at 60 frames a second.
    struct Seen {
        float top, middle, bottom;
        int count;
        size_t crowd;
        bool canContinue;
    };
    std::vector<Seen> seen;
    for (int frame = 0; frame <= 240; ++frame) {
        // std::stoi stops at the first character that is no digit, so a text such as 14/50 yields
        // 14.
        seen.push_back({views.searchingTop->LocalScale().x, views.searchingMiddle->LocalScale().x,
                        views.searchingBottom->LocalScale().x, std::stoi(views.searchingCounter->GetText()),
                        views.searchingCrowd->Children().size(), CanTap("SharkChaseSearchContinue")});
        Step();
    }
    // The title and its counter grow in over 0.3 s, the crowd from 0.1 s, the prize from 0.35 s.
    EXPECT_GT(seen[9].top, 0.2f);
    EXPECT_LT(seen[9].top, 0.6f) << "eased in: a third of the way at half the time";
    EXPECT_FLOAT_EQ(seen[20].top, 1.25f);
    EXPECT_LT(seen[6].middle, 0.05f);
    EXPECT_FLOAT_EQ(seen[27].middle, 1.25f);
    EXPECT_LT(seen[21].bottom, 0.05f);
    EXPECT_FLOAT_EQ(seen[42].bottom, 1.15f);

    // The count and the crowd start together, once the parts are in.
    const auto start = std::ranges::find_if(seen, [](const Seen& at) { return at.crowd > 0; }) - seen.begin();
    ASSERT_GE(start, 26);
    ASSERT_LE(start, 29);
    // The expected count at a frame: 50 * (1 - cos) over a quarter turn spread across 180 frames.
    // Halfway, 1 - cos(45 degrees) is 0.293, which gives 14.6 and is cut to 14. The clamp gives 0
    // before the start and 50 after the end.
    const auto curve = [&](std::ptrdiff_t frame) {
        const float t = std::clamp(float(frame - start) / 180, 0.f, 1.f);
        return int(50 * (1 - std::cos(t * std::numbers::pi_v<float> / 2)));
    };
    int skips = 0;
    for (std::ptrdiff_t frame = 1; frame < std::ptrdiff_t(seen.size()); ++frame) {
        SCOPED_TRACE(frame);
        const int count = seen[size_t(frame)].count;
        ASSERT_GE(count, seen[size_t(frame) - 1].count) << "it never falls back";
        // A value that stays on screen may lag behind the curve, so only the frames where it
        // changes are compared.
        if (count == seen[size_t(frame) - 1].count) continue;
        if (count - seen[size_t(frame) - 1].count > 1) ++skips;
        // Each new value is the curve's at this frame, give or take one.
        EXPECT_GE(count, curve(frame - 1));
        EXPECT_LE(count, curve(frame + 1));
    }
    // Slow at first: 14 of 50 halfway through its 3 s.
    EXPECT_LE(seen[size_t(start) + 90].count, 15);
    // The curve gains at most 50 * (pi / 2) / 180 = 0.44 a frame, so its whole number rises by no
    // more than one. A rise of two therefore means that the counter held a value back.
    EXPECT_GT(skips, 0) << "now and then a value is passed over";
    EXPECT_EQ(seen[size_t(start) + 178].canContinue, false);
    EXPECT_EQ(seen[size_t(start) + 182].count, 50);
    EXPECT_TRUE(seen.back().canContinue);
    EXPECT_TRUE(Sees("50/50")) << Screen();

    // The player and an opponent for each of the fourteen places, coming ever faster as the count climbs.
    EXPECT_EQ(seen.back().crowd, 15u);
    std::vector<std::ptrdiff_t> arrivals;
    // Notes one entry for each frame in which the crowd grew. Fifteen entries for fifteen avatars
    // mean that no two came in the same frame.
    for (size_t frame = 1; frame < seen.size(); ++frame) {
        if (seen[frame].crowd > seen[frame - 1].crowd) arrivals.push_back(std::ptrdiff_t(frame));
    }
    ASSERT_EQ(arrivals.size(), 15u);
    // Three seconds are 180 frames, and 180 / 14 is 12.9, so the second avatar follows about 13
    // frames after the first.
    EXPECT_NEAR(arrivals[1] - arrivals[0], 13, 1) << "3 s shared among the places at first";
    for (size_t i = 2; i < arrivals.size(); ++i) {
        // The one frame allowed is for rounding: ever shorter delays that end on whole frames can
        // still give a gap one longer than the last.
        EXPECT_LE(arrivals[i] - arrivals[i - 1], arrivals[i - 1] - arrivals[i - 2] + 1) << i;
    }
    ExpectTidyScreen("searching");
}

TEST_F(SharkChaseTest, LookingAtTheRaceTheViewDriftsToThePlayerOverFiveSeconds) {
    StoreChase(7, 30);
    OpenHome(5);
    const Ref<SharkChaseRacePanel> race = Service<SharkChaseManager>()->views.race;
    // From the goal in the middle, three platforms above the seventh.
    race->view->SetOffset(0);
    // Platform 7 is three platforms below the goal. Canvas units become pixels by width / 1080, so
    // on a screen 540 wide the view starts with it 3 * 210 = 630 pixels under the middle, a
    // negative height.
    const float start = -3 * 420 * float(options.size.x) / 1080;
    TapButton("SharkChaseButton");
    ASSERT_TRUE(race->panel->IsActive());
    std::map<int, float> at;
    for (int frame = 1; frame <= 320; ++frame) {
        Step();
        at[frame] = PlatformHeight(7);
    }
    ASSERT_NEAR(at[320], 0, 0.5f) << "it ends on the seventh platform";
    // Even steps: a quarter of the way after 1.25 s, half after 2.5 s, there after 5 s.
    EXPECT_NEAR(1 - at[75] / start, 0.25f, 0.02f);
    EXPECT_NEAR(1 - at[150] / start, 0.5f, 0.02f);
    EXPECT_GT(1 - at[295] / start, 0.97f);
    EXPECT_NEAR(at[302], 0, 0.5f);

    // The reward button opens the prize's bubble in 0.2 s and closes it at once; a move of the view closes it too.
    const Ref<Object> bubble = race->rewardInfoBubble;
    EXPECT_FLOAT_EQ(bubble->LocalScale().x, 0);
    TapButton("SharkChaseReward");
    Wait(0.1);
    EXPECT_GT(bubble->LocalScale().x, 0.2f);
    EXPECT_LT(bubble->LocalScale().x, 0.85f);
    Wait(0.2);
    EXPECT_FLOAT_EQ(bubble->LocalScale().x, 0.85f);
    EXPECT_TRUE(Sees("5000")) << Screen();
    ExpectTidyScreen("race with the prize");
    TapButton("SharkChaseReward");
    // There is no wait after the tap, so the bubble has to be shut at once, without the 0.2 s that
    // its opening takes.
    EXPECT_FLOAT_EQ(bubble->LocalScale().x, 0);
    // Left at the goal and opened again, the view drifts once more, and the bubble stays shut while it does.
    TapButton("SharkChaseReward");
    Wait(0.3);
    // The race is closed with the bubble still open, to show that the next opening does not bring
    // it back.
    TapButton("CloseButton");
    Wait(0.5);
    race->view->SetOffset(0);
    TapButton("SharkChaseButton");
    EXPECT_FLOAT_EQ(bubble->LocalScale().x, 0);
    // A tap on the reward button during the drift must have no effect, even after longer than the
    // bubble needs to open.
    TapButton("SharkChaseReward");
    Wait(0.3);
    EXPECT_FLOAT_EQ(bubble->LocalScale().x, 0);
}

TEST_F(SharkChaseTest, TheRaceFollowsADragButNeverScrollsPastTheStartOrTheGoal) {
    StoreChase(4, 30);
    BootAt(5);
    WaitForHomeSteps();
    TapButton("SharkChaseButton");
    // The drift takes 5 s; half a second more makes sure that it has ended and the view takes
    // drags again.
    Wait(5.5);
    ASSERT_NEAR(PlatformHeight(4), 0, 0.5f) << "the view has drifted to the player's platform";
    TapButton("SharkChaseReward");
    Wait(0.3);
    const Ref<Object> bubble = Race()->rewardInfoBubble;
    ASSERT_FLOAT_EQ(bubble->LocalScale().x, 0.85f);

    // The platforms follow the finger down, towards the goal, and the drag closes the prize's bubble.
    const float middle = float(options.size.x) / 2;
    Drag({middle, 400}, {middle, 600});
    // The finger moves 200 pixels down and the platform goes with it, so its height becomes -200.
    // Ten pixels are allowed for what is left of the movement when the finger lifts.
    EXPECT_NEAR(PlatformHeight(4), -200, 10);
    EXPECT_FLOAT_EQ(bubble->LocalScale().x, 0);
    // However far it is dragged, and however fast, the goal comes no lower than the middle of the screen, nor the start
    // higher.
    for (int drag = 0; drag < 6; ++drag) Drag({middle, 150}, {middle, 850});
    // For two seconds after the last drag each frame is checked, not only the end, so that a view
    // which overshoots and springs back fails too.
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        ASSERT_GE(PlatformHeight(10), -0.5f) << frame;
    }
    EXPECT_NEAR(PlatformHeight(10), 0, 0.5f);
    ExpectTidyScreen("race at the goal");
    // The opposite way, up from the goal: the ten platforms to the start need more than one drag,
    // and the six cover 4200 pixels.
    for (int drag = 0; drag < 6; ++drag) Drag({middle, 850}, {middle, 150});
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        ASSERT_LE(PlatformHeight(0), 0.5f) << frame;
    }
    EXPECT_NEAR(PlatformHeight(0), 0, 0.5f);
    ExpectTidyScreen("race at the start");
    // Opened again, it drifts back to the player.
    TapButton("CloseButton");
    Wait(0.5);
    TapButton("SharkChaseButton");
    Wait(5.5);
    EXPECT_NEAR(PlatformHeight(4), 0, 0.5f);
}

class SharkChaseJumpTest : public SceneTest {};

TEST_F(SharkChaseJumpTest, AJumpStretchesAsItRisesFliesThroughItsMiddlePointAndSquashesBeforeItLands) {
    // The linear ease makes the place along the flight follow from the time alone, which the frame
    // numbers below rely on.
    const SharkChaseJump jump{.midPointOffset = {-150, 140, 0}, .ease = Ease::Linear, .duration = 0.6f};
    struct Case {
        float toX, side;
    };
    // One jump to the right and one to the left. The offset is given for a jump to the right and
    // has to be mirrored for the other.
    for (const Case test : {Case{400, 1}, Case{-400, -1}}) {
        SCOPED_TRACE(test.toX);
        const Ref<Object> avatar = Object::Create("Avatar");
        avatar->SetLocalScale(1.5f);
        const Vec3 to{test.toX, 420, 0};
        // The landing plus the offset, with x turned by the side: (250, 560) for the right and
        // (-250, 560) for the left, where 560 is 420 + 140.
        const Vec3 middle{test.toX - test.side * 150, 560, 0};
        SharkChaseJumpTween(avatar, {}, to, 0.1f, jump);
        EXPECT_EQ(Stats().tweens, 1) << "the whole jump is one tween";

        // The starting values lie beyond any real reading, so the first frame replaces them.
        float tallest = 0, flattest = 10, nearestMiddle = 1e6f;
        std::map<int, Vec3> scaleAt, placeAt;
        // The jump takes 0.95 s, which is 57 frames; the nine after it show that the avatar's
        // scale stays at rest and the tween is gone.
        for (int frame = 1; frame <= 66; ++frame) {
            Step();
            const Vec3 scale = avatar->LocalScale(), at = avatar->LocalPosition();
            EXPECT_FLOAT_EQ(scale.x, 1.5f) << "frame " << frame;
            tallest = std::max(tallest, scale.y);
            flattest = std::min(flattest, scale.y);
            nearestMiddle = std::min(nearestMiddle, glm::distance(at, middle));
            scaleAt[frame] = scale;
            placeAt[frame] = at;
        }
        // Nothing moves before the delay; 0.1 s later the avatar stands 1.2 times as tall and 30 units higher.
        EXPECT_EQ(placeAt[6], Vec3(0));
        // Frame 12 is 0.2 s, 0.1 s after the delay. The stretch multiplies the avatar's own scale,
        // so 1.5 * 1.2 = 1.8, and the deepest squash below is 1.5 * 0.8 = 1.2.
        EXPECT_NEAR(scaleAt[12].y, 1.8f, 1e-3f);
        EXPECT_NEAR(placeAt[12].y, 30, 0.5f);
        // At 0.25 s it has settled, leaning 30 units towards the landing.
        EXPECT_NEAR(scaleAt[21].y, 1.5f, 1e-3f);
        EXPECT_NEAR(placeAt[21].y, 0, 0.5f);
        EXPECT_NEAR(placeAt[21].x, 30 * test.side, 0.5f);
        // The squash begins 0.335 of the flight in, is deepest 0.1 s later and over 0.1 s after that.
        EXPECT_NEAR(scaleAt[39].y, 1.2f, 0.01f);
        // The flight starts at 0.35 s and 0.335 of its 0.6 s is 0.2 s, so the squash runs from
        // 0.55 s, is deepest at 0.65 s (frame 39) and is over at 0.75 s (frame 45).
        EXPECT_NEAR(scaleAt[45].y, 1.5f, 0.01f);
        EXPECT_NEAR(tallest, 1.8f, 1e-3f);
        EXPECT_NEAR(flattest, 1.2f, 0.01f);
        // Frames only sample the curve, so the closest one may miss the middle point by a little;
        // 25 units allow for that.
        EXPECT_LT(nearestMiddle, 25) << "the curve runs through its middle point";
        EXPECT_EQ(placeAt[57], to) << "lands after 0.1 + 0.25 + 0.6 s";
        EXPECT_EQ(scaleAt[66], Vec3(1.5f));
        EXPECT_EQ(Stats().tweens, 0);
        // Removed before the next case, which starts with a new avatar and counts the running
        // tweens again.
        avatar->Destroy();
    }
}

}  // namespace
}  // namespace game
