#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "events/world_streak/WinStreakController.h"
#include "events/world_streak/WinStreakViews.h"
#include "events/world_streak/WinStreakWorld.h"
#include "play/BoardTest.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

Ref<WinStreakController> Controller() {
    return Service<WinStreakController>();
}

Ref<WinStreakWorldController> World() {
    return Controller()->worldController;
}

/// The built-in windows with the edition switched on. The test clock's Saturday noon is inside "Event2", whose world
/// has chests on podiums 3 and 7; every level of the home road is won with two taps.
class WorldStreakTest : public BoardTest {
protected:
    WorldStreakTest() {
        Config(R"({"WIN_STREAK_3.8": {"enabled": true}, "RATE_US_AFTER_LEVEL": 1000})");
        levelNumber = 40;
        Provide({TestLevel({"RR"}, "R2")});
        options.preferences["LEVEL"] = 6;
    }

    int Stored(std::string_view key) const { return Get(key).IsNull() ? 0 : Get(key).AsInt(); }
    /// The coins that chests have paid, and the chests claimed, since the test began.
    void Collect() {
        for (const Json& event : Events()) {
            if (event["name"] == "transaction" && event["params"]["source"] == "win_streak") {
                chestCoins += event["params"]["amount"].AsInt();
            }
            if (event["name"] == "winstreak_chest_claimed") claimed.push_back(event["params"]["chest_index"].AsInt());
            if (event["name"] == "winstreak_new_event") ++newEvents;
            if (event["name"] == "winstreak_failed") ++failed;
        }
    }
    int chestCoins = 0, newEvents = 0, failed = 0;
    std::vector<int> claimed;
    int StepsCompleted() const { return Logged("launchpad steps completed"); }

    /// Runs until the home screen is at rest and the world, if it opened, has been closed again.
    void ComeHome(int steps) {
        ASSERT_TRUE(WaitUntil([&] {
            if (CanTap("UnlockTapArea")) TapButton("UnlockTapArea");
            if (World()->IsOpened() && World()->CanClose()) TapButton("WorldCloseButton");
            return StepsCompleted() > steps && !World()->IsOpened();
        }));
    }

    /// Play, the two winning taps and Continue; returns once the home screen shows, before a due chest opens.
    void WinFromHome() {
        TapButton("PlayButton");
        ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton"); }));
        Settle();
        Send({{0, 0}, {1, 0}});
        TapButton("Continue");
    }

    void RestartHome(TimeSpan away = {}) {
        const int steps = StepsCompleted();
        Restart(away);
        ComeHome(steps);
    }

    void WaitForTheChestToOpen() {
        ASSERT_TRUE(WaitUntil([] { return World()->isOpeningChest; }));
    }
};

TEST_F(WorldStreakTest, WinsWalkTheFigureToAChestThatPaysOnceAlsoWhenTheGameIsKilledDuringItsOpening) {
    Boot();
    // A new window opens the world by itself with the figure at the start.
    ASSERT_TRUE(WaitUntil([] { return World()->IsOpened(); }));
    // Over the next chest a banner names its prize, a line for each kind; the chest after it shows none yet.
    const auto bannerLines = [](int podium) {
        std::vector<std::string> lines;
        const Ref<Object> banners = World()->Podiums().at(size_t(podium - 1))->SceneObject()->FindChild("Banners");
        for (const Ref<Object>& banner : banners->Children()) {
            if (!banner->IsActive()) continue;
            for (const Ref<Object>& line : banner->Children()) lines.push_back(line->Find<WorldLabel>()->GetText());
        }
        return lines;
    };
    EXPECT_EQ(bannerLines(3), std::vector<std::string>{"<sprite=coin> x20"});
    EXPECT_TRUE(bannerLines(7).empty());
    ComeHome(0);
    Collect();
    EXPECT_EQ(newEvents, 1);

    for (int win = 1; win <= 2; ++win) {
        const int steps = StepsCompleted();
        WinFromHome();
        ComeHome(steps);
        EXPECT_EQ(Stored("WIN_STREAK"), win);
    }
    // The third win reaches the first chest: the world opens, the figure walks onto it and it opens.
    WinFromHome();
    WaitForTheChestToOpen();
    EXPECT_EQ(Stored("WIN_STREAK"), 3);
    EXPECT_EQ(Stored("WIN_STREAK_LAST_CHEST"), 3);
    Collect();
    EXPECT_EQ(chestCoins, 20);

    // Killed before the claim, the game has kept both the prize and the opened chest.
    int steps = StepsCompleted();
    Kill();
    Restart();
    ComeHome(steps);
    Collect();
    EXPECT_EQ(chestCoins, 20);
    EXPECT_EQ(Stored("WIN_STREAK_LAST_CHEST"), 3);

    // Four more wins reach the next chest, and its claim pays nothing more than its opening did.
    for (int win = 4; win <= 6; ++win) {
        steps = StepsCompleted();
        WinFromHome();
        ComeHome(steps);
    }
    WinFromHome();
    WaitForTheChestToOpen();
    Collect();
    EXPECT_EQ(chestCoins, 20 + 35);
    ASSERT_TRUE(WaitUntil([] { return World()->blackScreenGroup->interactable; }));
    TapButton("WinStreakPrizeScreen");
    Wait(2);
    EXPECT_FALSE(World()->IsOpened());
    Collect();
    EXPECT_EQ(chestCoins, 20 + 35);
    EXPECT_THAT(claimed, testing::ElementsAre(7));

    steps = StepsCompleted();
    Restart();
    ComeHome(steps);
    Collect();
    EXPECT_EQ(chestCoins, 20 + 35);
    EXPECT_EQ(Stored("WIN_STREAK"), 7);
}

TEST_F(WorldStreakTest, NoLevelBeginsUnderTheWorldAndTheHomeScreenComesBackWholeAfterTheChest) {
    Boot();
    ComeHome(0);
    Prefs().SetInt("WIN_STREAK", 2);
    RestartHome();
    ASSERT_TRUE(WaitUntil([&] { return CanTap("PlayButton"); })) << Screen();
    const std::set<std::string> home = ReachableNames();

    TapButton("WorldStreakButton");
    ASSERT_TRUE(WaitUntil([] { return World()->IsOpened() && World()->CanClose(); }));
    // An event's own Play, raised as a quest's panel raises it, would leave the world over the level; once that level
    // won a chest, the world opened over itself and the home screen came back without Play.
    Hub().OnPlayButtonTapped.Raise();
    Wait(2);
    EXPECT_EQ(State(), "none");
    EXPECT_FALSE(CanTap("PlayButton"));
    TapButton("WorldCloseButton");
    Wait(1);
    EXPECT_EQ(ReachableNames(), home) << Screen();

    // The third win reaches the chest, whose world opens in the home screen's turn.
    const int steps = StepsCompleted();
    WinFromHome();
    WaitForTheChestToOpen();
    ASSERT_TRUE(WaitUntil([] { return World()->blackScreenGroup->interactable; }));
    TapButton("WinStreakPrizeScreen");
    ComeHome(steps);
    ASSERT_TRUE(WaitUntil([&] { return CanTap("PlayButton"); })) << Screen();
    EXPECT_EQ(ReachableNames(), home) << Screen();
}

TEST_F(WorldStreakTest, ASpentLifeSendsTheFigureBackButOpenedChestsStayOpened) {
    options.preferences["WIN_STREAK"] = 5;
    options.preferences["WIN_STREAK_LAST_CHEST"] = 3;
    Boot();
    ComeHome(0);
    // The first start in a window is a new edition, which begins from nothing.
    EXPECT_EQ(Stored("WIN_STREAK"), 0);
    EXPECT_EQ(Stored("WIN_STREAK_LAST_CHEST"), 0);

    Prefs().SetInt("WIN_STREAK", 5);
    Prefs().SetInt("WIN_STREAK_LAST_CHEST", 3);
    RestartHome();
    EXPECT_EQ(Controller()->CurrentWinStreak(), 5);
    EXPECT_FALSE(World()->Podiums().at(2)->isChest);
    EXPECT_TRUE(World()->Podiums().at(6)->isNextChest);

    const int before = StepsCompleted();
    TapButton("PlayButton");
    ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton"); }));
    Settle();
    TapButton("GameplaySettingsButton");
    TapButton("ExitGameButton");
    TapButton("LeaveButton");
    TapButton("WinStreakGiveUpButton");
    ComeHome(before);
    EXPECT_EQ(Stored("WIN_STREAK"), 0);
    EXPECT_EQ(Stored("WIN_STREAK_LAST_CHEST"), 3);
    Collect();
    EXPECT_EQ(failed, 1);
}

// Leaving a level with a streak at stake asks once more, over the board alone; keeping on there gives the board back
// with the streak and the lives whole, and the level can still be won.
TEST_F(WorldStreakTest, LeavingALevelWithAStreakAsksOnceMoreAndKeepingOnGivesTheBoardBack) {
    Boot();
    ComeHome(0);
    Prefs().SetInt("WIN_STREAK", 5);
    Prefs().SetInt("WIN_STREAK_LAST_CHEST", 3);
    RestartHome();
    ASSERT_EQ(Controller()->CurrentWinStreak(), 5);
    const int lives = Stored("Lives");

    TapButton("PlayButton");
    ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton"); }));
    Settle();
    TapButton("GameplaySettingsButton");
    TapButton("ExitGameButton");
    TapButton("LeaveButton");
    WaitForText("Your win streak will be lost!");
    Wait(0.5);
    EXPECT_FALSE(CanTap("LeaveButton")) << "one question at a time" << Screen();
    EXPECT_TRUE(Sees("5"));
    TapButton("WinStreakKeepPlayingButton");
    Settle();
    EXPECT_FALSE(Sees("Your win streak will be lost!"));
    EXPECT_EQ(State(), "playing");
    EXPECT_EQ(Stored("Lives"), lives);
    EXPECT_EQ(Stored("WIN_STREAK"), 5);

    const int before = StepsCompleted();
    Send({{0, 0}, {1, 0}});
    TapButton("Continue");
    ComeHome(before);
    EXPECT_EQ(Stored("WIN_STREAK"), 6);
    Collect();
    EXPECT_EQ(failed, 0);
}

// A pick's flight may win the level while the streak's question is open: the win closes it, keeps the streak and the
// lives, and a late answer leaves nothing.
TEST_F(WorldStreakTest, AWinThatLandsWhileTheStreakIsAskedAboutClosesTheQuestion) {
    options.preferences["LEVEL"] = 20;
    Provide({TestLevel({"RRR"}, "R3")});
    Boot();
    ComeHome(0);
    Prefs().SetInt("WIN_STREAK", 5);
    Prefs().SetInt("WIN_STREAK_LAST_CHEST", 3);
    RestartHome();
    const int lives = Stored("Lives");

    TapButton("PlayButton");
    ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton"); }));
    Settle();
    Send({{0, 0}, {1, 0}});
    TapButton("PickPassengerBoosterButton");
    TapButton("GameplaySettingsButton");
    TapButton("ExitGameButton");
    TapButton("LeaveButton");
    WaitForText("Your win streak will be lost!");
    ASSERT_EQ(State(), "playing") << "the flight is over before the question opens";
    ASSERT_TRUE(WaitUntil([&] { return State() == "won"; }));
    WaitForText("Level Complete!");
    EXPECT_FALSE(Sees("Your win streak will be lost!"));
    EXPECT_FALSE(CanTap("WinStreakGiveUpButton"));
    EXPECT_EQ(Stored("Lives"), lives);
    EXPECT_EQ(Stored("WIN_STREAK"), 6);
    const int before = StepsCompleted();
    TapButton("Continue");
    ComeHome(before);
    EXPECT_EQ(Stored("WIN_STREAK"), 6);
    Collect();
    EXPECT_EQ(failed, 0);
}

TEST_F(WorldStreakTest, ACompletedEditionStartsAgainInTheNextWindow) {
    options.preferences["WIN_STREAK_COMPLETED"] = 1;
    Boot();
    ComeHome(0);
    // This window is new to the save, so the old completion does not hold it back.
    EXPECT_EQ(Stored("WIN_STREAK_COMPLETED"), 0);
    EXPECT_TRUE(Controller()->IsEnabledAndInTime());
    EXPECT_TRUE(Controller()->IsWorldLoaded());

    Prefs().SetInt("WIN_STREAK_COMPLETED", 1);
    RestartHome();
    EXPECT_FALSE(Controller()->IsEnabledAndInTime());

    // Next week's window is a new edition again: last week's opened chests are shut, and the first of them is next.
    Prefs().SetInt("WIN_STREAK_LAST_CHEST", 7);
    RestartHome(TimeSpan::FromDays(7));
    EXPECT_TRUE(Controller()->IsEnabledAndInTime());
    EXPECT_TRUE(World()->Podiums().at(2)->isNextChest);
    EXPECT_FALSE(World()->Podiums().at(2)->bus->IsChestOpened());
    EXPECT_FALSE(World()->Podiums().at(6)->bus->IsChestOpened());
}

// The weekend's window opens at level 5. A player below it at the window's start meets the edition as new once they
// reach it, in a later session of the window too: the world opens by itself from the start.
TEST_F(WorldStreakTest, APlayerWhoReachesTheWindowsLevelLaterInTheWindowMeetsANewEdition) {
    options.preferences["LEVEL"] = 4;
    Boot();
    ComeHome(0);
    Collect();
    EXPECT_FALSE(Controller()->IsEnabledAndInTime());
    EXPECT_FALSE(World()->IsOpened());
    EXPECT_EQ(newEvents, 0);

    Prefs().SetInt("LEVEL", 5);
    const int steps = StepsCompleted();
    Restart(TimeSpan::FromHours(1));
    ASSERT_TRUE(WaitUntil([] { return World()->IsOpened(); }));
    ComeHome(steps);
    Collect();
    EXPECT_TRUE(Controller()->IsEnabledAndInTime());
    EXPECT_EQ(newEvents, 1);
    EXPECT_EQ(Get("WINSTREAK_EVENT_NAME"), "Event2");
}

/// A device whose clock is a day off the server's, in the UTC zone as the server is.
struct Clocks {
    const char* name;
    DateTime device;
    DateTime server;
    /// Whether the server's time is in the weekend's window, which ends on Sunday at 22:00.
    bool open;
};

class WorldStreakClockTest : public WorldStreakTest, public testing::WithParamInterface<Clocks> {};

// The window, the edition and the countdown are the server's: a device set a day off neither opens a window that the
// server's time has not, nor closes one that it has, nor shows another end.
TEST_P(WorldStreakClockTest, TheWindowFollowsTheServersTimeAndNotTheDevicesClock) {
    const std::string serverDate = GetParam().server.ToString(DateTime::kHttp);
    LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
        response.status = request.path == "/v2/time" ? 200 : 404;
        response.set_header("Date", serverDate);
    });
    options.settings["time_host"] = server.Url();
    options.clock = {.start = GetParam().device, .utcOffset = TimeSpan::Zero()};
    Boot();
    if (GetParam().open) ASSERT_TRUE(WaitUntil([] { return World()->IsOpened(); })) << "a new edition shows its world";
    ComeHome(0);
    Collect();
    EXPECT_EQ(Controller()->IsEnabledAndInTime(), GetParam().open);
    EXPECT_EQ(newEvents, GetParam().open ? 1 : 0);
    if (!GetParam().open) {
        EXPECT_FALSE(ui::FindVisible("WorldStreakButton"));
        return;
    }
    EXPECT_EQ(Get("WINSTREAK_EVENT_END"), "2026-12-27T22:00:00");
    const TimeSpan left = Controller()->mainController->TimeLeft();
    EXPECT_GT(left, TimeSpan::FromHours(33));
    EXPECT_LE(left, TimeSpan::FromHours(34));
}

INSTANTIATE_TEST_SUITE_P(
    ADayOff, WorldStreakClockTest,
    testing::Values(Clocks{"DeviceOnFriday", DateTime(2026, 12, 25, 12), DateTime(2026, 12, 26, 12), true},
                    Clocks{"DeviceOnSunday", DateTime(2026, 12, 27, 12), DateTime(2026, 12, 26, 12), true},
                    Clocks{"ServerOnFriday", DateTime(2026, 12, 26, 12), DateTime(2026, 12, 25, 12), false}),
    [](const testing::TestParamInfo<Clocks>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
