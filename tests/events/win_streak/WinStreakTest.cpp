#include "aids/boosters/BoostersManager.h"
#include "aids/lives/LifeController.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "events/win_streak/WinStreakManager.h"
#include "events/win_streak/WinStreakPrefs.h"
#include "events/world_streak/WinStreakController.h"
#include "events/world_streak/WinStreakWorld.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "flow/navbar/NavbarMediator.h"
#include "play/BoardTest.h"
#include "shop/screen/IAPShopMediator.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The whole week of the test clock, from its Monday to the next, and the weekly world's weekend, which runs only
/// where the world's record switches it on.
constexpr std::string_view kStreakCalendar = R"({"events_config_v3": {"Events": [
    {"EventType": "WinStreak", "IsActive": true, "TimeType": "Weekly", "UseLocalTime": true,
     "StartDay": "Monday", "EndDay": "Monday", "StartHour": 0, "EndHour": 0, "StartLevel": 2},
    {"EventType": "WorldStreak_Event2", "IsActive": true, "TimeType": "Weekly", "UseLocalTime": true,
     "StartDay": "Saturday", "EndDay": "Sunday", "StartHour": 8, "EndHour": 22, "StartLevel": 5}]}})";

/// Every level of the home road is won with two taps.
class WinStreakTest : public BoardTest {
protected:
    WinStreakTest() {
        Config(kStreakCalendar);
        levelNumber = 30;
        Provide({TestLevel({"RR"}, "R2")});
        options.preferences["LEVEL"] = 4;
    }

    int Stored(std::string_view key) const {
        const Json value = Get(key);
        return value.IsNull() ? 0 : value.AsInt();
    }
    static int Tier() { return WinStreakPrefs::GetWinStreakCurrentTier(); }
    static int Boosters(BoosterType type) { return Service<BoostersManager>()->Count(type); }

    /// Taps on through what the home screen's steps show.
    const std::function<void()> throughTheSteps = [this] {
        if (CanTap("TapToContinue")) TapButton("TapToContinue");
        if (CanTap("ClaimButton")) TapButton("ClaimButton");
        if (CanTap("UnlockTapArea")) TapButton("UnlockTapArea");
        if (CanTap("WorldCloseButton")) TapButton("WorldCloseButton");
    };

    void RestartHome(TimeSpan away = {}) {
        Restart(away);
        WaitForHomeSteps(throughTheSteps);
    }

    void StartFromHome() {
        TapButton("PlayButton");
        ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton"); }));
        Settle();
    }

    void WinFromHome() {
        const int steps = HomeStepsRun();
        StartFromHome();
        Send({{0, 0}, {1, 0}});
        TapButton("Continue");
        WaitForHomeSteps(throughTheSteps, steps);
    }

    /// The labels of the streak's warning in the question that leaving asks.
    static std::string Warning() {
        const Ref<Object> popup = Scene::Current().Root().FindChild("ExitGameWarning");
        const auto text = [&](std::string_view name) { return FindNamed(*popup, name)->Find<ui::Text>()->GetText(); };
        return text("CurrentTierLabel") + "->" + text("CheckpointTierLabel");
    }

    /// The rows whose claim a tap would reach.
    std::vector<int> Claimable() const {
        std::vector<int> rows;
        for (int tier = 0; tier <= 50; ++tier) {
            if (CanTap(fmt::format("ClaimTier{}", tier))) rows.push_back(tier);
        }
        return rows;
    }

    /// Opens the screen from its home button and waits until the rocket has come to rest.
    void OpenScreen() {
        TapButton("WinStreakButton");
        ASSERT_TRUE(WaitUntil([] {
            return Service<WinStreakManager>()->screenRoot->IsActiveSelf() &&
                   !Service<WinStreakManager>()->inputBlocker->IsActiveSelf();
        }));
        Wait(1);
    }
};

TEST_F(WinStreakTest, WinsClimbTheRocketALossFallsToTheCheckpointAndItsChestPaysOnce) {
    BootHome(throughTheSteps);
    // The first look opened the screen by itself, and the chain went on once it was closed.
    EXPECT_EQ(Stored("win_streak_v2_first_time_forcelanded"), 1);
    EXPECT_THAT(EventsNamed("winstreak_shown_v2"), testing::SizeIs(1));

    for (int win = 0; win < 5; ++win) WinFromHome();
    EXPECT_EQ(Stored("win_streak_v2_current_tier"), 5);
    OpenScreen();
    // Only a checkpoint offers a claim, however many tiers the count passed on the way up.
    EXPECT_THAT(Claimable(), ElementsAre(3));
    TapButton("CloseButton");

    const int steps = HomeStepsRun();
    StartFromHome();
    TapButton("GameplaySettingsButton");
    TapButton("ExitGameButton");
    TapButton("LeaveButton");
    WaitForText("Are You Sure?");
    EXPECT_EQ(Warning(), "5->3");
    TapButton("LeaveButton");
    WaitForHomeSteps(throughTheSteps, steps);
    EXPECT_EQ(Stored("win_streak_v2_current_tier"), 3);
    const Json::Array failed = EventsNamed("winstreak_failed_v2");
    ASSERT_THAT(failed, testing::SizeIs(1));
    EXPECT_EQ(failed[0]["params"]["current_step"], 5);
    EXPECT_EQ(failed[0]["params"]["checkpoint"], 3);

    OpenScreen();
    EXPECT_THAT(Claimable(), ElementsAre(3));
    const int coins = Stored("KX_MONEY"), undos = Boosters(BoosterType::Undo);
    TapButton("ClaimTier3");
    EXPECT_EQ(Stored("KX_MONEY"), coins + 100);
    EXPECT_EQ(Boosters(BoosterType::Undo), undos + 1);
    EXPECT_EQ(Stored("win_streak_v2_tier_claimed_3"), 1);
    EXPECT_THAT(Claimable(), IsEmpty());

    // Killed in the chest's opening, the game has already kept both the payment and the opened chest.
    Kill();
    RestartHome();
    EXPECT_EQ(Stored("KX_MONEY"), coins + 100);
    OpenScreen();
    EXPECT_THAT(Claimable(), IsEmpty());
}

// The streak's screen, or the weekly world, that opens as its turn opens it while the popup before a level stands over
// the home screen goes with the home screen when that popup's Play starts the level: nothing is left over the board.
TEST_F(WinStreakTest, AStreaksScreenThatOpenedUnderThePopupBeforeALevelGoesWithTheHomeScreen) {
    Config(R"({"POWER_UP_CONFIG_4.2": {"isEnabled": true, "unlockLevel": 2, "powerUps": [
        {"powerUpId": 0, "isEnabled": true, "unlockLevel": 2}]}, "WIN_STREAK_3.8": {"enabled": true}})");
    options.preferences["POWERUP_TUTORIAL_0"] = 1;
    const std::pair<const char*, std::function<void()>> openings[] = {
        {"the rocket", [] { Service<NavbarMediator>()->HandleWinStreakMainButton(); }},
        {"the weekly world", [] { Service<WinStreakController>()->MainButtonTapped(); }},
    };
    for (const auto& [screen, open] : openings) {
        SCOPED_TRACE(screen);
        if (IsBooted()) ShutDown();
        BootHome(throughTheSteps);
        TapButton("PlayButton");
        ASSERT_TRUE(WaitUntil([&] { return CanTap("PowerUpPlayButton"); }));
        open();
        Wait(1);
        TapButton("PowerUpPlayButton");
        ASSERT_TRUE(WaitUntil([&] { return State() == "playing" && CanTap("GameplaySettingsButton"); })) << Screen();
        Settle();
        EXPECT_FALSE(Service<WinStreakManager>()->screenRoot->IsActive());
        EXPECT_FALSE(Service<WinStreakController>()->worldController->IsOpened());
        EXPECT_FALSE(Board()["cells"].AsArray().at(0)["covered"].AsBool()) << Screen();
        EXPECT_FALSE(CanTap("ShopTab")) << "no bar over the board";
        Send({{0, 0}, {1, 0}});
        EXPECT_EQ(State(), "won") << "the board took both taps";
        // The home screen that follows is whole from its first frame: its bar leads to the shop and back.
        const int steps = HomeStepsRun();
        ASSERT_TRUE(WaitUntil([&] {
            for (const char* button : {"Continue", "UnlockTapArea"}) {
                if (CanTap(button)) TapName(button);
            }
            return Service<LaunchpadMediator>()->IsLaunchpadOpen();
        })) << Screen();
        Wait(0.5);
        EXPECT_TRUE(CanTap("ShopTab")) << Screen();
        WaitForHomeSteps(throughTheSteps, steps);
        EXPECT_TRUE(CanTap("PlayButton")) << Screen();
    }
}

// The streak's screen hides the navigation bar, which leads back from the shop's page; a shop that an offer opens over
// that screen for want of coins has its own close button instead, and closing it gives the screen back.
TEST_F(WinStreakTest, TheShopOpenedOverTheStreaksScreenCanBeClosed) {
    BootHome(throughTheSteps);
    TapButton("WinStreakButton");
    ASSERT_TRUE(WaitUntil([] { return Service<WinStreakManager>()->screenRoot->IsActive(); }));
    Wait(1);
    EXPECT_FALSE(CanTap("ShopTab"));
    Hub().OnOpenShop.Raise(true);
    const Ref<IAPShopMediator> shop = Service<IAPShopMediator>();
    ASSERT_TRUE(WaitUntil([&] { return shop->IsShopOpened(); }));
    Wait(1);
    ASSERT_TRUE(CanTap("CloseButton")) << Screen();
    TapButton("CloseButton");
    ASSERT_TRUE(WaitUntil([&] { return !shop->page->IsActive(); })) << Screen();
}

TEST_F(WinStreakTest, APageOpenedOverTheStreaksScreenClosesItAndKeepsTheBarToLeaveBy) {
    Config(R"({"is_leaderboard_active": true, "leaderboard_editprofile_forceland": false})");
    BootHome(throughTheSteps);
    OpenScreen();
    ASSERT_FALSE(CanTap("HomeTab"));
    // As the weekly board's first look does when its tab is tapped, while the home screen's steps still run.
    Service<NavbarMediator>()->ShowLeaderBoard();
    Wait(2);
    EXPECT_FALSE(Service<WinStreakManager>()->screenRoot->IsActive());
    EXPECT_TRUE(Sees("Players")) << Screen();
    EXPECT_TRUE(CanTap("HomeTab")) << Screen();
    EXPECT_TRUE(CanTap("MoneyHUD")) << Screen();
    TapButton("HomeTab");
    ASSERT_TRUE(WaitUntil([&] { return CanTap("PlayButton"); })) << Screen();
    EXPECT_TRUE(CanTap("WinStreakButton")) << Screen();
}

TEST_F(WinStreakTest, TheFirstLookWaitsForTheWeeklyWorldThatOpenedFirst) {
    Config(R"({"WIN_STREAK_3.8": {"enabled": true}})");
    options.preferences["LEVEL"] = 6;
    BootHome(throughTheSteps);
    EXPECT_EQ(Stored("win_streak_v2_first_time_forcelanded"), 1);
    EXPECT_THAT(EventsNamed("winstreak_shown_v2"), testing::SizeIs(1));
}

struct Handover {
    int tier;
    std::vector<int> opened;
    int coins, undos, picks;
    std::string_view subTitle;
};

class WinStreakHandoverTest : public WinStreakTest, public testing::WithParamInterface<Handover> {};

TEST_P(WinStreakHandoverTest, ANewWeekPaysTheChestsLeftShutOnceAndStartsAgainFromTierZero) {
    const Handover& handover = GetParam();
    BootHome(throughTheSteps);
    Prefs().SetInt("win_streak_v2_current_tier", handover.tier);
    for (const int tier : handover.opened) Prefs().SetInt(fmt::format("win_streak_v2_tier_claimed_{}", tier), 1);
    const int coins = Stored("KX_MONEY"), undos = Boosters(BoosterType::Undo),
              picks = Boosters(BoosterType::PickPassenger);

    const int steps = HomeStepsRun();
    Restart(TimeSpan::FromDays(7));
    WaitForText(handover.subTitle);
    WaitForHomeSteps(throughTheSteps, steps);
    EXPECT_EQ(Stored("KX_MONEY"), coins + handover.coins);
    EXPECT_EQ(Boosters(BoosterType::Undo), undos + handover.undos);
    EXPECT_EQ(Boosters(BoosterType::PickPassenger), picks + handover.picks);
    EXPECT_EQ(Tier(), 0);

    RestartHome();
    EXPECT_EQ(Stored("KX_MONEY"), coins + handover.coins);
}

INSTANTIATE_TEST_SUITE_P(Chests, WinStreakHandoverTest,
                         testing::Values(Handover{9, {}, 500, 1, 1, "Here are your unclaimed rewards!"},
                                         Handover{9, {3}, 400, 0, 1, "Here are your unclaimed rewards!"},
                                         Handover{44, {3, 7, 20, 30}, 5000, 0, 0, "Here is your unclaimed reward!"}));

TEST_F(WinStreakTest, ALevelLeftUnfinishedFallsBackAsALossWouldWithoutReportingIt) {
    BootHome(throughTheSteps);
    EventsNamed("winstreak_failed_v2");
    for (const auto [before, after] : std::vector<std::pair<int, int>>{{9, 7}, {7, 7}, {2, 0}, {0, 0}}) {
        Prefs().SetInt("win_streak_v2_current_tier", before);
        Prefs().SetInt("was_level_ongoing", 1);
        RestartHome();
        EXPECT_EQ(Tier(), after) << "from tier " << before;
    }
    EXPECT_THAT(EventsNamed("winstreak_failed_v2"), IsEmpty());
}

/// The rocket and the weekly world both running, from level 5.
class UnfinishedLevelTest : public WinStreakTest {
protected:
    UnfinishedLevelTest() {
        Config(R"({"WIN_STREAK_3.8": {"enabled": true}, "RATE_US_AFTER_LEVEL": 1000})");
        options.preferences["LEVEL"] = 5;
    }
};

TEST_F(UnfinishedLevelTest, AKillInTheMiddleOfALevelSettlesEveryLossAtTheNextStartWhileThePlayerStaysHome) {
    constexpr const char* kTasksRun = "task_event_task_current_progress_CompleteLevelsConsecutive";
    options.preferences["consecutive_win_count"] = 2;
    options.preferences[kTasksRun] = 2;
    BootHome(throughTheSteps);
    WinFromHome();
    WinFromHome();
    ASSERT_EQ(Stored("WIN_STREAK"), 2);
    ASSERT_EQ(Tier(), 2);
    ASSERT_EQ(Stored("current_win_streak_"), 2);
    EXPECT_EQ(Get("win_rate_stat"), 100.0f);
    const int lives = Service<LifeController>()->Lives();
    const int level = Stored("LEVEL");

    StartFromHome();
    Send({{0, 0}});
    Kill();
    Restart();
    WaitForHomeSteps(throughTheSteps);
    Wait(2);
    EXPECT_TRUE(Service<LaunchpadMediator>()->IsActive()) << "the player stays at home";
    EXPECT_EQ(Service<LifeController>()->Lives(), lives - 1);
    EXPECT_EQ(Stored("WIN_STREAK"), 0) << "the spent life ends the world's streak";
    EXPECT_EQ(Service<WinStreakController>()->CurrentWinStreak(), 0);
    EXPECT_EQ(Tier(), 0) << "the rocket falls as after a loss";
    EXPECT_EQ(Stored("consecutive_win_count"), 0);
    EXPECT_EQ(Stored("current_win_streak_"), 0);
    EXPECT_EQ(Stored(kTasksRun), 0);
    EXPECT_EQ(Stored("game_total_fail_count"), 1);
    EXPECT_EQ(Get("win_rate_stat"), 2.0f / 3.0f * 100);
    EXPECT_EQ(Stored("LEVEL"), level);

    // Counted once: the next start and the next level count nothing more.
    Restart();
    WaitForHomeSteps(throughTheSteps);
    StartFromHome();
    EXPECT_EQ(Stored("game_total_fail_count"), 1);
    EXPECT_EQ(Service<LifeController>()->Lives(), lives - 1);
}

}  // namespace
}  // namespace game
