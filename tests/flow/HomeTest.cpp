/*
 * Drives the home screen as a player does, with taps and waits, and checks the road and its bus,
 * the steps that run before Play answers, the navbar's sections and the windows that cover the
 * screen. Many tests open it with OpenHome, enter a level with TapPlay and return with Win, which
 * stops as soon as the home screen is active so that the time after a win can be measured from
 * there. Progress of the steps is read from log lines such as "launchpad steps completed". Config
 * and options are set ahead of the boot or restart that is to use them.
 */
#include "art/Theme.h"
#include "board/input/PlayerInputDetector.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/hub/LiveEventModule.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/IWalletAPI.h"
#include "engine/ui/Canvas.h"
#include "events/world_streak/WinStreakController.h"
#include "events/world_streak/WinStreakWorld.h"
#include "flow/headsup/HeadsUpPanelController.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "flow/launchpad/PlayButton.h"
#include "flow/launchpad/world/SegmentLevelView.h"
#include "flow/navbar/NavbarMediator.h"
#include "flow/prompts/CoinsClaimedView.h"
#include "play/BoardTest.h"
#include "shop/screen/IAPShopMediator.h"

namespace game {

namespace {

constexpr const char* kGoldenHint = "GoldenLevelTooltipShown";

class HomeTest : public BoardTest {
protected:
    // Returns only once the home steps are over. Tests that look at the steps themselves call
    // BootAt instead and do their own waiting.
    void OpenHome(int level) {
        BootAt(level);
        WaitForSteps();
    }

    /// Goes through the first look at the events that open by themselves, as a player does.
    void WaitForSteps() { WaitForHomeStepsPastTheirScreens(); }

    void TapPlay() {
        TapButton("PlayButton");
        // The state alone is not enough, as the home screen may still be active when play begins.
        // A failed assertion leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(WaitUntil([&] { return State() == "playing" && !Home()->IsActive(); }));
    }

    /// Ends in the frame in which the home screen is shown.
    void Win() {
        Settle();
        Send({{0, 0}, {1, 0}});
        // Taps Continue whenever a panel offers it and otherwise steps a frame, checking for the
        // home screen in between. The limit of 1800 rounds turns a panel that never closes into a
        // failed assertion instead of an endless loop.
        for (int frame = 0; frame < 1800 && !Home()->IsActive(); ++frame) {
            CanTap("Continue") ? TapText("Continue") : Step();
        }
        ASSERT_TRUE(Home()->IsActive());
    }

    static Ref<LaunchpadMediator> Home() { return Service<LaunchpadMediator>(); }
    static Ref<WinStreakWorldController> World() { return Service<WinStreakController>()->worldController; }
    static Vec3 BusPosition() { return Home()->SceneObject()->FindChild("HomeBus")->Position(); }
    static float Scroll() { return Home()->SceneObject()->FindChild("Scrolled")->LocalPosition().z; }

    /// From one level behind the bus to one ahead: the number, then '*' if golden, '+' if unlocked and '!' if current.
    static std::string Road() {
        // Keyed by place, so the markers come out from behind the bus to ahead of it, in whatever
        // order the scene lists them.
        std::map<int, std::string> markers;
        for (const auto& marker : Home()->SceneObject()->FindAll<SegmentLevelView>()) {
            // Whole steps of road from the bus, rounded: a marker 0.9 spacings ahead counts as 1,
            // one 1.6 ahead as 2 and is left out below.
            const int place = int(std::lround((marker->Position().z - BusPosition().z) / kLevelSpacing));
            if (!marker->IsActive() || std::abs(place) > 1) continue;
            std::string& text = markers[place] = marker->levelText->GetText();
            if (marker->levelGoldenFeedback.cap->IsActive()) text += '*';
            if (marker->levelUnlockedFeedback.cap->IsActive()) text += '+';
            if (marker->IsCurrent()) text += '!';
        }
        std::string road;
        for (const auto& [place, text] : markers) road += (road.empty() ? "" : " ") + text;
        return road;
    }

    // Fills the config and the stored preferences of the next start, so it has to be called before
    // the boot.
    void OfferCompensation() {
        Config(R"({"multiple_bus_headsup_config": {"IsActive": true}})");
        options.preferences["multiple_bus_shown"] = 1;
    }
};

TEST_F(HomeTest, PlayStartsTheLevelOnTheButtonAndGivesTheBoardItsTapsBack) {
    OpenHome(8);
    EXPECT_TRUE(Sees("Level 8"));
    // The bus stands at 8, which is unlocked and current; 7 behind it is unlocked and 9 ahead is
    // not yet.
    EXPECT_EQ(Road(), "7+ 8+! 9");
    // Blockers are counted: the home screen holds one, and the board hears taps again only when
    // the count is back at 0, as checked after TapPlay.
    EXPECT_EQ(Service<PlayerInputDetector>()->InputBlockers(), 1);
    EXPECT_EQ(EventsNamed("main_menu_landed").size(), 1u);

    TapPlay();
    const Json::Array taps = EventsNamed("level_button_tapped");
    // Asserted rather than expected, because the next line reads the first element.
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0]["params"]["level_type"], "normal");
    EXPECT_EQ(Service<PlayerInputDetector>()->InputBlockers(), 0);

    Settle();
    EXPECT_FALSE(CanTap("HomeTab"));
    Send({{0, 0}});
    EXPECT_EQ(Buses(), "R1/2");
    EXPECT_EQ(Get("was_level_ongoing"), 1);
}

TEST_F(HomeTest, TheBusDrivesOnAfterEachWinAndOnlyTheFirstGoldenLevelHoldsItUp) {
    OpenHome(5);
    const float right = BusPosition().x;
    TapPlay();
    Win();
    Wait(1.9);
    // Almost two seconds after the win the bus still stands at golden level 5, although 6 is
    // already the current one and not yet unlocked.
    EXPECT_EQ(Road(), "4+ 5* 6!");
    EXPECT_EQ(Get(kGoldenHint), 1);

    // Neither Play nor the bar answers until the bus has arrived.
    TapName("PlayButton");
    TapName("ShopTab");
    Wait(1.6);
    EXPECT_TRUE(Home()->IsLaunchpadOpen());
    EXPECT_TRUE(Service<NavbarMediator>()->OnMainScreen());
    EXPECT_EQ(Road(), "5* 6+! 7");
    // The bus changes sides of the road with each level: 3.45 to the left after this win, back at
    // its first position after the next.
    EXPECT_NEAR(BusPosition().x, right - 3.45f, 0.01f);

    TapPlay();
    Win();
    // Level 6 is golden too, but the hint has been stored by now, so 1.2 seconds are enough here
    // where the first golden level took more than 1.9.
    Wait(1.2);
    EXPECT_EQ(Road(), "6* 7+! 8");
    EXPECT_NEAR(BusPosition().x, right, 0.01f);
    EXPECT_EQ(EventsNamed("main_menu_landed").size(), 1u);
}

TEST_F(HomeTest, TheShopOpenedByTheCoinsWhileTheHomeStepsRunLeadsBackHome) {
    OpenHome(5);
    TapPlay();
    Win();
    // Before the steps after a win are done, the coin counter opens the shop, and only the Home tab leads back, once
    // the steps wait for the home screen.
    TapName("MoneyHUD");
    Wait(1);
    EXPECT_FALSE(Service<NavbarMediator>()->OnMainScreen());
    // The condition itself taps the Home tab whenever it can be reached, so the wait goes on
    // trying until the main screen is back.
    ASSERT_TRUE(WaitUntil([&] {
        if (CanTap("HomeTab")) TapName("HomeTab");
        return Service<NavbarMediator>()->OnMainScreen();
    }));
    TapPlay();
}

// A turn of the steps that waits for the home screen to stand uncovered, as the rating's does, first of them all.
LiveEventModule UncoveredWaitModule() {
    return {.name = "UncoveredWait", .turn = []() -> Routine {
                const auto home = Service<LaunchpadMediator>();
                co_await Until([home] { return home->IsUncovered(); });
            }};
}

class HomeStepsTest : public HomeTest {
protected:
    // As a member it is constructed before the test body boots the game and lives until the body
    // has ended, so the extra step takes part in the whole run.
    ExtraLiveEvent uncoveredWait{UncoveredWaitModule()};
};

// The shop that the coin counter opens over the steps after a win is never a dead end for a step that waits for the
// home screen: the Home tab leads back to it, where it had waited under the shop for good, with every tab shut.
TEST_F(HomeStepsTest, TheHomeTabLeadsBackFromTheShopToAStepThatWaitsForTheHomeScreen) {
    OpenHome(5);
    TapPlay();
    Win();
    TapName("MoneyHUD");
    ASSERT_TRUE(WaitUntil([] { return !Service<NavbarMediator>()->OnMainScreen(); }));
    // Leaves the steps time to reach the one that waits while the shop still covers the home
    // screen; going back sooner might never put it to the test.
    Wait(1);
    TapName("HomeTab");
    ASSERT_TRUE(WaitUntil([] { return Service<NavbarMediator>()->OnMainScreen(); })) << Screen();
    WaitForSteps();
    TapPlay();
}

// While the steps after a win run, the bar takes no tap: the Home tab does not make Play usable before the steps let
// it, so that a level could cut them short, nor does another tab open its page; once they have ended the bar takes
// taps again.
TEST_F(HomeTest, TheBarTakesNoTapWhileTheStepsAfterAWinRun) {
    OpenHome(5);
    TapPlay();
    Win();
    // Past the bar's own pause after the home screen's return.
    Wait(0.3);
    // Compared again after the taps: if the steps had ended in the meantime, Play would be right
    // to answer and the checks below would mean nothing.
    const int stepsRun = HomeStepsRun();
    TapName("HomeTab");
    Wait(0.2);
    TapName("PlayButton");
    Wait(0.3);
    ASSERT_EQ(HomeStepsRun(), stepsRun) << "the steps are still under way";
    EXPECT_TRUE(Home()->IsActive() && State() != "playing") << "Play waits for the steps";
    TapName("ShopTab");
    Wait(0.5);
    EXPECT_TRUE(Service<NavbarMediator>()->OnMainScreen()) << "no page opens over the steps";

    WaitForSteps();
    TapButton("ShopTab");
    ASSERT_TRUE(WaitUntil([] { return !Service<NavbarMediator>()->OnMainScreen(); }));
    // Past the bar's own pause between two changes.
    Wait(0.3);
    TapButton("HomeTab");
    TapPlay();
}

TEST_F(HomeTest, TheCoinsOverThePowerUpChoiceOpenTheShopInItsPlaceAndPlayGoesOnFromHome) {
    Config(R"({"POWER_UP_CONFIG_4.2": {"isEnabled": true, "unlockLevel": 2,
        "powerUps": [{"powerUpId": 0, "isEnabled": true, "unlockLevel": 2}]}})");
    options.preferences["POWERUP_TUTORIAL_0"] = 1;
    OpenHome(5);
    // TapPlay would not do here, as Play brings up the choice of power-ups first and the level
    // starts only from PowerUpPlayButton.
    TapButton("PlayButton");
    // The coins stay within reach over the choice of power-ups; the shop they open takes its place.
    TapButton("MoneyHUD");
    ASSERT_TRUE(Service<IAPShopMediator>()->IsShopOpened());
    ASSERT_TRUE(WaitUntil([&] { return !CanTap("PowerUpPlayButton"); }));
    EXPECT_EQ(Service<NavbarMediator>()->CurrentScreen(), NavbarButtonType::Shop);

    TapButton("HomeTab");
    TapButton("PlayButton");
    TapButton("PowerUpPlayButton");
    ASSERT_TRUE(WaitUntil([&] { return State() == "playing" && !Home()->IsActive(); }));
    EXPECT_FALSE(Service<IAPShopMediator>()->IsShopOpened());
    Settle();
    Send({{0, 0}});
    EXPECT_EQ(Buses(), "R1/2");
}

TEST_F(HomeTest, ANewPlayerWhoPlaysOnBeforeTheBusSetsOffFindsItAtTheRightLevel) {
    // Level 1 starts on the board without a stop at the home screen, so the test waits for a
    // button of the board where others use OpenHome.
    BootAt(1);
    ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton"); }));
    Win();
    Wait(0.2);
    // Only two markers, as no level lies behind 1. The bus has not set off yet: it is still at 1
    // while 2 is current but locked.
    EXPECT_EQ(Road(), "1* 2!");
    TapPlay();
    Wait(3);

    Gameplay()->OnExitGameplayRequested.Raise();
    Wait(1);
    // The drive that was cut short is made good on return: the bus is at 2, which is unlocked, and
    // 3 has come into view.
    EXPECT_EQ(Road(), "1* 2+! 3");
}

TEST_F(HomeTest, PlayLooksFadedWhileTheStepsAfterAWinWouldNotHearItAndWholeOnceTheyWould) {
    OpenHome(2);
    TapPlay();
    Win();
    const auto face = [] { return Home()->playButton->SceneObject()->FindOrAdd<ui::Group>()->Alpha(); };
    Wait(0.5);
    // Half a second after the win the steps still run, so the button is drawn at less than 0.6 of
    // its opacity; it has to reach exactly 1 after them.
    EXPECT_LT(face(), 0.6f);

    WaitForSteps();
    Wait(0.5);
    EXPECT_EQ(face(), 1.f);
    TapPlay();
}

TEST_F(HomeTest, TheRoadFollowsADragAndSpringsBackButNotOneThatBeginsOnAButton) {
    OpenHome(5);
    ASSERT_TRUE(WaitUntil([&] { return CanTap("PlayButton"); }));
    Drag({270, 200}, {270, 700});
    // A drag of 500 downwards moves the road by at least 4 but is held at 10. Let go, it returns
    // to exactly 0.
    EXPECT_LT(Scroll(), -4);
    EXPECT_GE(Scroll(), -10);
    Wait(2);
    EXPECT_EQ(Scroll(), 0);

    // Starts at the centre of Play and goes up, so the button takes the drag and the road stays
    // where it is.
    Drag(ui::FindVisible("PlayButton")->Center(), {270, 100});
    EXPECT_EQ(Scroll(), 0);
}

TEST_F(HomeTest, AStepThatDoesNotEndHoldsPlayBackForEightSeconds) {
    // Is due whenever asked, and its object is never hidden or destroyed, so the step that shows
    // it waits without end.
    struct EndlessNotice : Component, IHeadsUpPanel {
        bool CheckCondition() override { return true; }
        Ref<Object> GetObject() const override { return SceneObject(); }
    };
    options.compose = [] {
        // The scene has to be composed first, since the notice is added to the panels of a
        // controller that this call creates.
        ComposeGameScene();
        const auto notice = Object::Create("Notice")->Add<EndlessNotice>();
        Scene::Current().Root().FindAll<HeadsUpPanelController>().at(0)->panels.push_back(notice);
    };
    BootAt(5);
    // The eight seconds are counted from this log line: after 7 + 0.8 Play still refuses, and
    // after another 0.3, at about 8.1, it answers.
    ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad 12") == 1; }));
    Wait(7);
    TapName("PlayButton");
    Wait(0.8);
    EXPECT_EQ(State(), "none");
    EXPECT_FALSE(CanTap("PlayButton"));

    Wait(0.3);
    EXPECT_TRUE(CanTap("PlayButton"));
    TapPlay();
    // The stuck step has not been passed over: Play is given back by time alone, and the step
    // after it never begins.
    EXPECT_EQ(Logged("launchpad 13"), 0);
}

TEST_F(HomeTest, AStepThatFailsIsPassedOverAndTheHomeScreenComesToRestAsUsual) {
    /// A notice that throws when asked whether it is due, or that is due and stays up until it is destroyed.
    struct FailingNotice : Component, IHeadsUpPanel {
        explicit FailingNotice(bool throws) : throws(throws) {}
        bool CheckCondition() override { return throws ? throw std::runtime_error("no answer") : true; }
        Ref<Object> GetObject() const override { return SceneObject(); }
        bool throws;
    };
    // The flag is captured by value, because the returned function runs only at the boot, long
    // after this call has ended.
    const auto withNotice = [](bool throws) {
        return [throws] {
            ComposeGameScene();
            const auto notice = Object::Create("FailingNotice")->Add<FailingNotice>(throws);
            Scene::Current().Root().FindAll<HeadsUpPanelController>().at(0)->panels.push_back(notice);
        };
    };
    struct Case {
        const char* name;
        std::function<void()> compose;
        /// What goes wrong once the steps have begun, if anything.
        std::function<void()> meanwhile;
    };
    const Case cases[] = {
        {"a step whose service is gone",
         [] {
             ComposeGameScene();
             // Taken out after the scene is composed but before the steps run, so a step finds its
             // service missing.
             Scene::Current().Root().FindChild("LuckySlotManager")->Destroy();
         },
         {}},
        {"a step that throws", withNotice(true), {}},
        {"a step that throws while it waits", withNotice(false),
         [this] {
             ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad 12") > 0; }));
             Wait(0.5);
             // Destroys the notice while the step is waiting on it, so the failure comes from the
             // middle of a wait and not from its start.
             Scene::Current().Root().FindChild("FailingNotice")->Destroy();
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The first case finds nothing booted. Later ones have to end the previous game first, so
        // that their own compose function is used.
        if (IsBooted()) ShutDown();
        options.compose = test.compose;
        ExpectFailedSteps(1);
        // The log carries over from case to case, so completion shows as a rise above this count
        // and not as a fixed number.
        const int completed = Logged("launchpad steps completed");
        BootAt(5);
        // Empty for the first two cases, which go wrong without help.
        Call(test.meanwhile);
        // Play comes back with the start-up's fade, well before the fallback would give it back.
        ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad steps completed") > completed; }, 3));
        EXPECT_TRUE(WaitUntil([&] { return CanTap("PlayButton"); }, 3));
        TapButton("ShopTab");
        EXPECT_EQ(Service<NavbarMediator>()->CurrentScreen(), NavbarButtonType::Shop);
        Wait(0.3);
        TapButton("HomeTab");
        TapPlay();
    }
}

TEST_F(HomeTest, TheHubsPlayEventIsIgnoredOnceALevelIsOnItsWay) {
    OpenHome(5);
    TapButton("PlayButton");
    // During the fade to the level, and while it runs.
    Hub().OnPlayButtonTapped.Raise();
    ASSERT_TRUE(WaitUntil([&] { return State() == "playing" && !Home()->IsActive(); }));
    Settle();
    Send({{0, 0}});
    Hub().OnPlayButtonTapped.Raise();
    Wait(1.5);
    std::map<std::string, int> counts;
    // Counts every event by name; a name that never came up reads as 0 in the checks below, which
    // then fail cleanly.
    for (const Json& event : Events()) ++counts[event["name"].AsString()];
    EXPECT_EQ(counts["level_button_tapped"], 1);
    EXPECT_EQ(counts["level_started"], 1);
    EXPECT_EQ(Buses(), "R1/2") << "the level goes on where it was";
    EXPECT_EQ(Service<PlayerInputDetector>()->InputBlockers(), 0);
}

TEST_F(HomeTest, TheCompensationIsPaidOnceEvenWhenTheGameIsKilledAtOnce) {
    OfferCompensation();
    BootAt(5);
    WaitForText("1200");
    // Taken while the offer is still open, so the 1200 coins are not in it yet. The final balance
    // has to be exactly this plus 1200, neither lost nor paid twice.
    const int before = Service<IWalletAPI>()->GetBalance(Currency::Coins);
    EXPECT_EQ(Logged("launchpad steps completed"), 0);
    TapButton("ContinueButton");
    EXPECT_EQ(EventsNamed("compensation_claimed").size(), 1u);

    // Follows the claim without any wait, so only what was stored in the moment of the claim can
    // survive.
    Kill();
    Restart();
    WaitForSteps();
    EXPECT_FALSE(CanTap("ContinueButton"));
    EXPECT_EQ(Service<IWalletAPI>()->GetBalance(Currency::Coins), before + 1200);
}

TEST_F(HomeTest, TheBarThatMatchesTheLeaderboardSwitchOpensAndClosesSections) {
    OpenHome(5);
    EXPECT_FALSE(CanTap("TeamsTab"));
    Config(R"({"is_leaderboard_active": true})");
    // The bar is chosen at the start, so the changed switch needs a restart to show the Teams tab.
    Restart();
    WaitForSteps();
    Wait(0.3);

    TapButton("TeamsTab");
    TapName("HomeTab");
    EXPECT_TRUE(Sees("Coming soon!")) << "a second tap within a fifth of a second is ignored";
    EXPECT_FALSE(CanTap("PlayButton"));
    Wait(0.3);
    TapButton("HomeTab");
    EXPECT_TRUE(CanTap("PlayButton"));

    // Sections can also be changed through the hub, without a tap on the bar; the navbar has to
    // keep its current screen in step with these events too.
    Hub().OnOpenShop.Raise(true);
    EXPECT_EQ(Service<NavbarMediator>()->CurrentScreen(), NavbarButtonType::Shop);
    Hub().OnShopClosed.Raise();
    EXPECT_EQ(Service<NavbarMediator>()->CurrentScreen(), NavbarButtonType::Home);
}

TEST_F(HomeTest, TheWinStreakSectionTakesTheHomeScreenOverAndGivesItBack) {
    OpenHome(5);
    Service<NavbarMediator>()->HandleWinStreakMainButton();
    Service<NavbarMediator>()->HideNavbar();
    Wait(2);
    for (const char* button : {"PlayButton", "SettingsButton", "HomeTab"}) EXPECT_FALSE(CanTap(button)) << button;
    EXPECT_FALSE(Home()->worldCamera->IsActive());

    // This one event has to bring back everything: the buttons, the hidden navbar and the world
    // camera.
    Hub().OnFullScreenEventClosed.Raise();
    Wait(0.5);
    for (const char* button : {"PlayButton", "SettingsButton", "HomeTab"}) EXPECT_TRUE(CanTap(button)) << button;
    EXPECT_TRUE(Home()->worldCamera->IsActive());
}

TEST_F(HomeTest, TheWorldStreakLeavesNoOtherWayOffTheHomeScreenOpenUntilItCloses) {
    ShippedConfig();
    OpenHome(30);
    Wait(1);
    // Serves as the reference for the end of the test. The loop below makes sure that it holds the
    // buttons that matter, or the final comparison could pass with half of them missing.
    const std::set<std::string> home = ReachableNames();
    for (const char* button : {"PlayButton", "DynamicQuestBarButton", "BattlePassButton", "LadderOfferButton",
                               "SalesButton", "HomeTab", "SettingsButton", "MoneyHUD"}) {
        ASSERT_TRUE(home.contains(button)) << button << Screen();
    }

    TapButton("WorldStreakButton");
    ASSERT_TRUE(WaitUntil([] { return World()->IsOpened() && World()->CanClose(); }));
    // Countdowns run out and buttons refresh meanwhile; none of them comes back over the world.
    for (int second = 0; second < 3; ++second, Wait(1)) {
        EXPECT_EQ(ReachableNames(), std::set<std::string>{"WorldCloseButton"}) << Screen();
        std::vector<std::string> homeCanvases;
        for (const Ref<ui::Canvas>& canvas : Scene::Current().Root().FindAll<ui::Canvas>()) {
            // Canvases sorted below the board's layer belong to the home screen. They must be out
            // of sight as well, not merely deaf to taps.
            if (canvas->sortingOrder < kit::kBoardLayer && canvas->IsActive())
                homeCanvases.push_back(canvas->SceneObject()->Name());
        }
        EXPECT_THAT(homeCanvases, testing::IsEmpty()) << "in sight over the world";
    }

    TapButton("WorldCloseButton");
    Wait(1);
    EXPECT_EQ(ReachableNames(), home) << Screen();
    EXPECT_TRUE(Home()->worldCamera->IsActive());
}

TEST_F(HomeTest, OnAFreshSaveTheWorldStreakAndTheLadderTakeTheHomeScreenInTurn) {
    ShippedConfig();
    BootAt(30);
    // Frame by frame, as a player who closes each window once it has come to rest.
    std::vector<std::string> shown;
    // Adds a window only when it differs from the last one, so many frames of the same window make
    // one entry, while one that came back after another would be listed again.
    const auto note = [&](const std::string& window) {
        if (shown.empty() || shown.back() != window) shown.push_back(window);
    };
    // The condition plays the part of the player: at each poll it notes what is open and closes it
    // as soon as it can be closed, until the steps are completed.
    ASSERT_TRUE(WaitUntil([&] {
        const bool world = World()->IsOpened(), ladder = Sees("Treasure Ladder");
        if (world && ladder) {
            ADD_FAILURE() << "the ladder opens over the world streak" << Screen();
            // Ends the wait at the first overlap, with the failure already recorded, instead of
            // going on until time runs out.
            return true;
        }
        if (world) note("world");
        if (ladder) note("ladder");
        if (world && CanTap("WorldCloseButton") && World()->CanClose()) TapButton("WorldCloseButton");
        if (ladder && CanTap("CloseButton")) TapButton("CloseButton");
        if (!world && !ladder) {
            if (CanTap("TapToContinue")) TapButton("TapToContinue");
            // Several windows share the name CloseButton, so it is tapped only when one of these
            // titles is in sight.
            if (Sees("LUCKY SLOT") || Sees("Weekend Deal") || Sees("Shark Alert!")) {
                if (CanTap("CloseButton")) TapButton("CloseButton");
            }
            if (CanTap("TaskEventClose")) TapName("TaskEventClose");
        }
        return Logged("launchpad steps completed") > 0;
    })) << Screen();
    EXPECT_THAT(shown, testing::ElementsAre("world", "ladder"));
    EXPECT_TRUE(CanTap("PlayButton"));
}

TEST_F(HomeTest, AnEventThatTheCalendarDoesNotRunShowsNoHomeButton) {
    const std::string closed = R"({"events_config_v3": {"Events": [
        {"EventType": "BattlePass", "IsActive": false, "TimeType": "Monthly", "StartHour": 0, "EndHour": 23},
        {"EventType": "WonderWheel", "IsActive": false, "TimeType": "Weekly", "StartDay": "Monday", "EndDay": "Sunday",
         "StartHour": 0, "EndHour": 23},
        {"EventType": "LuckySlot", "IsActive": false, "TimeType": "Weekly", "StartDay": "Monday", "EndDay": "Sunday",
         "StartHour": 0, "EndHour": 23}]}})";
    // Covers two ways of not running: a config without any calendar, and one that lists the events
    // but switches each of them off.
    for (const std::string& remote : {std::string("{}"), closed}) {
        SCOPED_TRACE(remote);
        Config(remote);
        OpenHome(20);
        for (const char* button : {"BattlePassButton", "WonderWheelButton", "LuckySlotButton"}) {
            EXPECT_FALSE(ui::FindVisible(button)) << button << Screen();
        }
        ShutDown();
    }
}

TEST_F(HomeTest, ASecondWarningStartsTheToastOver) {
    OpenHome(5);
    Hub().OnCheckInternetWarningOpened.Raise("First");
    Wait(0.7);
    Hub().OnCheckInternetWarningOpened.Raise("Second");
    // By now 1.3 seconds have passed since the first warning but only 0.6 since the second. As a
    // toast is gone 1.1 seconds after its start, "Second" can be in sight only if the time began
    // anew.
    Wait(0.6);
    EXPECT_TRUE(Sees("Second"));
    Wait(0.5);
    EXPECT_FALSE(Sees("Second"));
}

TEST_F(HomeTest, TheRatingIsAskedForOnceAfterAWinAboveTheThresholdWhenNothingElseStandsOnTheHomeScreen) {
    Config(R"({"RATE_US_AFTER_LEVEL": 40})");
    OpenHome(40);
    constexpr std::string_view kRating = "Enjoying the ride?";
    // The number of completed visits seen so far. Each check for rest waits for a higher one and
    // then stores it, so an earlier visit cannot pass for the present one.
    int homes = Logged("launchpad steps completed");
    // Plays the next level to its win and back to the home screen; the rating never stands over the win's panels.
    const auto win = [&] {
        TapPlay();
        Settle();
        Send({{0, 0}, {1, 0}});
        for (int frame = 0; frame < 1800 && !Home()->IsActive(); ++frame) {
            ASSERT_FALSE(Sees(kRating)) << Screen();
            CanTap("Continue") ? TapText("Continue") : Step();
        }
        ASSERT_TRUE(Home()->IsActive());
    };
    const auto comesToRestUnasked = [&] {
        ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad steps completed") > homes; })) << Screen();
        homes = Logged("launchpad steps completed");
        Wait(1);
        EXPECT_FALSE(Sees(kRating)) << Screen();
        EXPECT_TRUE(CanTap("PlayButton")) << Screen();
    };

    // Wins level 40, which equals the threshold and is not above it, so nothing is asked. The next
    // win, of level 41, is the first that counts.
    win();
    comesToRestUnasked();

    // The settings, opened as the home screen shows again, keep it waiting until they are closed.
    win();
    EXPECT_EQ(Prefs().GetInt("IS_RATE_US_SHOWN"), 1) << "stored with the win";
    TapButton("SettingsButton");
    Wait(4);
    EXPECT_FALSE(Sees(kRating)) << Screen();
    TapButton("CloseButton");
    WaitForText(kRating);
    // Nothing else stands with it: once it is closed, the home screen takes taps.
    TapButton("CloseButton");
    comesToRestUnasked();

    // Level 42 is above the threshold as well, but the question has been put once and does not
    // come again.
    win();
    comesToRestUnasked();
    // Later runs do not listen: a win there would make it due at the next visit home.
    Restart();
    WaitForSteps();
    // The restart has completed steps of its own, which must not be taken for the visit that
    // follows.
    homes = Logged("launchpad steps completed");
    // Raised by hand, as a win above the threshold would do it; the level below is then left
    // unfinished just to come home once more.
    Service<ILevelBasedGameplayAPI>()->OnBaseLevelCompleted.Raise(43);
    TapPlay();
    Settle();
    Leave();
    comesToRestUnasked();
}

TEST_F(HomeTest, TheCoinsClaimedPopupNamesTheAmountAndClosesOnItsClaim) {
    OpenHome(5);
    ASSERT_TRUE(WaitUntil([&] { return CanTap("PlayButton"); }));
    int claims = 0;
    // The callback counts its calls, so the check for exactly 1 catches a claim that is reported
    // twice as well as one that is not reported.
    Service<CoinsClaimedView>()->Render("Sorry!", 500, [&] { ++claims; });
    WaitForText("Sorry! Here are 500 coins to compensate.");
    TapButton("ClaimButton");
    Wait(0.5);
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(CanTap("PlayButton"));
}

TEST_F(HomeTest, EverySideButtonOfASaturdayWithEveryEventFitsAboveTheNavbarAndTakesTaps) {
    ShippedConfig();
    for (const Vec2Int size : {Vec2Int(540, 960), Vec2Int(540, 1260)}) {
        SCOPED_TRACE(fmt::format("{} × {}", size.x, size.y));
        options.size = size;
        OpenHome(30);
        Wait(1);
        const Rect navbar = ui::FindVisible("Navbar").value();
        // Taken once, before the columns are walked, and matched by position: a side button counts
        // as reachable if the centre of some reachable button lies within its rectangle.
        const std::vector<ui::SeenButton> reachable = ui::ReachableButtons();
        int shown = 0;
        for (const Ref<Object>& column :
             {Service<LaunchpadMediator>()->leftButtons, Service<LaunchpadMediator>()->rightButtons}) {
            for (const Ref<Object>& button : column->Children()) {
                if (!button->IsActive()) continue;
                ++shown;
                const Rect rect = ui::Canvas::ScreenRect(button);
                EXPECT_LE(rect.max.y, navbar.min.y) << button->Name() << " runs behind the navbar" << Screen();
                EXPECT_GE(rect.min.y, 0) << button->Name();
                EXPECT_TRUE(std::ranges::any_of(
                    reachable, [&](const ui::SeenButton& seen) { return rect.Contains(seen.rect.Center()); }))
                    << button->Name() << " takes no tap" << Screen();
            }
        }
        // Keeps the test from passing on empty columns, where the loops above would check nothing.
        EXPECT_GE(shown, 10) << "the events and offers of a Saturday";
        // Ends the game so that the next size is in place from the start of the next boot.
        ShutDown();
    }
}

TEST_F(HomeTest, TheHomeScreenStaysWithinItsDrawingBudget) {
    ShippedConfig();
    options.size = {540, 1260};
    // Makes the two levels behind the bus golden, so their markers are part of what is measured.
    options.preferences["GoldenLevels"] = std::string("26,27,");
    OpenHome(28);
    Wait(2);
    Shot(folder / "home.png");
    // The figures are those of a single frame, read after two seconds in which the screen could
    // come to rest.
    EXPECT_LE(Stats().lastDrawn.drawCalls, 60);
    EXPECT_LE(Stats().lastDrawn.triangles, 60'000);
}

}  // namespace

}  // namespace game
