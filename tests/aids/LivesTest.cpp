/*
 * Drives the running game through the life economy: losing a life on a failed level, paying to
 * continue, refilling for coins or a ticket, unlimited periods, lives that return with time, and
 * the reminder for full lives. Tests seed a save through options.preferences and Config, boot,
 * then act by tapping named buttons or raising hub events, and check stored values, screen text
 * and controller state. Seeding comes before Boot or Play, so loops over cases shut a booted game
 * down and seed again. Time passes through Wait within a run and through the argument of Restart
 * between runs.
 */
#include "aids/lives/LifeController.h"
#include "aids/lives/LifeGetMorePopupView.h"
#include "aids/lives/LifeView.h"
#include "aids/lives/LocalNotificationSystem.h"
#include "board/gameplay/CharactersManager.h"
#include "board/passengers/Passenger.h"
#include "board/slots/SlotsManager.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/hud/IHUDSelectorAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"
#include "core/time/TimeStamper.h"
#include "events/dynamic_quest/DynamicQuestManager.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "flow/wallet/CoinCollectUI.h"
#include "mechanics/bomb/PassengerBomb.h"
#include "play/BoardTest.h"
#include "shop/offers/EndGameOfferManager.h"

namespace game {
namespace {

// The greens fill the bench while the red bus waits for its passenger.
const TestLevel kCrowded({"GGGGGGGGR"}, "R G3");

// Starts from 1000 coins, which several expected balances are counted from: a continue for 600
// leaves 400, an undo for 90 leaves 910. With no "Lives" entry in the save the player has five. A
// test that needs other amounts writes the preference or calls Config again before it boots.
class LivesTest : public BoardTest {
protected:
    LivesTest() {
        Config(R"({"starting_coin": 1000})");
        // A player whose countdown was stamped before: the one-time top-up of old saves stays out of the way.
        options.preferences["life_timer_has_unlimited_checked_"] = 1;
    }

    // Looked up at each call instead of being kept, so a test can go on using it after a Restart
    // or a new Boot.
    static Ref<LifeController> Lives() { return Service<LifeController>(); }
    static bool IsHome() { return Service<LaunchpadMediator>()->IsActive(); }

    /// Sends that many greens from the front row, which fills what is left of the bench.
    void SendGreens(int from, int count) {
        // The taps go out without a pause between them; the single Settle afterwards lets all the
        // walks end before the caller looks at the bench.
        for (int x = from; x < from + count; ++x) TapCell(x, 0);
        Settle();
    }

    /// Boots at level 2 with no life left and that many coins, on the home screen.
    void BootWithoutLives(int coins) {
        // Lets a loop call this once per case: the running game goes down before the save is
        // seeded, and the next Boot starts from these values.
        if (IsBooted()) ShutDown();
        options.preferences["KX_MONEY"] = coins;
        options.preferences["Lives"] = 0;
        options.preferences["LEVEL"] = 2;
        options.preferences["life_timer_has_unlimited_checked_"] = 1;
        Boot();
        Wait(5);
    }

    void RecordRays() {
        // Keeps just the last value raised. Call it after Boot and before the step under test,
        // because an earlier block is not heard; the field belongs to the fixture and so carries
        // over from one boot to the next.
        Hub().OnBlockUnblockGameplayRays.Add(Host(), [this](bool block) { raysBlocked = block; });
    }

    // Counts over everything played so far, so callers compare it with a count taken beforehand.
    static size_t SoftTaps() { return size_t(std::ranges::count(Haptics::Played(), HapticPreset::SoftImpact)); }

    bool raysBlocked = false;
};

// Follows one attempt through both outcomes of a full bench. Five greens fill the five places, the
// continue adds three, and greens 5 to 7 fill those as well, so the second loss can be given up.
TEST_F(LivesTest, AFullBenchIsContinuedForCoinsOrCostsALifeThatComesBackWithTime) {
    Play(kCrowded);
    SendGreens(0, 5);
    WaitForText("Out of space!");
    EXPECT_TRUE(Sees("Continue 600"));
    EXPECT_TRUE(Sees("+3"));
    EXPECT_TRUE(Sees("Keep playing with additional tiles!"));
    EXPECT_EQ(State(), "lost");

    TapButton("ContinueButton");
    Settle();
    EXPECT_EQ(State(), "playing");
    // 1000 coins less the price of 600.
    EXPECT_EQ(Get("KX_MONEY"), 400);
    EXPECT_EQ(Bench(), "GGGGG...");
    // The red stands at x 8 and its bus is at the stop, so it takes a seat directly and leaves the
    // three new places empty for the next greens.
    TapCell(8, 0);
    Settle();
    EXPECT_THAT(Buses(), testing::StartsWith("R1/3"));

    SendGreens(5, 3);
    WaitForText("Out of space!");
    TapButton("GiveUpButton");
    // The stamp keeps whole seconds, so the first second can already read 29:59.
    EXPECT_NEAR(Lives()->LifeTimerRemainingTime().TotalSeconds(), 1800, 1);
    EXPECT_FALSE(Sees("FULL"));
    WaitForText("Level failed");
    EXPECT_EQ(Get("Lives"), 4);
    EXPECT_TRUE(Sees("You lost a life."));
    TapButton("CloseButton");
    ASSERT_TRUE(WaitUntil(IsHome));

    // One life takes 30 minutes to return, so 45 minutes away is enough to go from 4 to 5, which
    // is the maximum and shows as FULL.
    Restart(TimeSpan::FromMinutes(45));
    Wait(2);
    EXPECT_EQ(Get("Lives"), 5);
    EXPECT_TRUE(Sees("FULL"));
}

TEST_F(LivesTest, LivesAddedWithoutTheTimerLeaveItsCountdownAsItWas) {
    BootWithoutLives(0);
    // The stored stamp is compared as text, so even a rewrite that moved the countdown by one
    // second would be noticed.
    const std::string stamp = Prefs().GetString(TimeStamper::kLifeTimerKey);
    Lives()->IncreaseHealthWithoutTimer(2);
    EXPECT_EQ(Lives()->Lives(), 2);
    EXPECT_EQ(Prefs().GetString(TimeStamper::kLifeTimerKey), stamp);
    EXPECT_EQ(Lives()->view->lifeText->GetText(), "2") << "the counter is redrawn";
    // Puts a wrong text on the counter on purpose while there are two lives; the update that
    // follows must work the text out again from the count.
    Lives()->view->RenderFull();
    EXPECT_EQ(Lives()->view->lifeText->GetText(), "FULL");
    Lives()->UpdateLifeUI(false);
    EXPECT_EQ(Lives()->view->lifeText->GetText(), "2");
}

// Eleven greens are just enough for three losses: 0 to 4 fill the first five places, 5 to 7 and 8
// to 10 the three bought each time.
TEST_F(LivesTest, TheCostTableRaisesThePriceWithEachLossOfAnAttempt) {
    Config(R"({"level_failed_cost_by_fail": {"IsActive": true}, "starting_coin": 5000})");
    Play({{"GGGGGGGGGGGR"}, "R"});
    SendGreens(0, 5);
    for (const int price : {500, 1000, 1500}) {
        WaitForText("Out of space!");
        EXPECT_TRUE(Sees(fmt::format("Continue {}", price)));
        // The third price is read but not paid, so the balance ends at 5000 - 500 - 1000 = 3500.
        if (price == 1500) break;
        TapButton("ContinueButton");
        Settle();
        SendGreens(price == 500 ? 5 : 8, 3);
    }
    EXPECT_EQ(Get("KX_MONEY"), 3500);
}

TEST_F(LivesTest, GivingUpDuringUnlimitedLivesCostsNothing) {
    Play(kCrowded);
    // The period has to be running before the bench fills, so that the loss is given up within it.
    // The first argument is its length in seconds.
    Hub().OnLivesUnlimited.Raise(3600, true);
    SendGreens(0, 5);
    WaitForText("Out of space!");
    TapButton("GiveUpButton");
    WaitForText("Your lives are unlimited!");
    EXPECT_FALSE(Sees("You lost a life."));
    EXPECT_EQ(Get("Lives"), 5);
    TapButton("RetryButton");
    ASSERT_TRUE(WaitUntil([this] { return State() == "playing"; }));
}

TEST_F(LivesTest, ThoseWaitingAtTheExitTakeTheBoughtPlaces) {
    Config(R"({"new_input_system_active": true})");
    Play({{"GGGBRRBBYYY"}, "R2 Y"});
    Send({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    // The red bus fills while more are on their way, and the bench with them.
    for (const int x : {5, 6, 7, 8}) TapCell(x, 0);
    // The greens and the blue at x 3 hold four places, and the reds at 4 and 5 fill their bus of
    // two seats. The blue at 6 takes the fifth place, which leaves the blue at 7 and the yellow at
    // 8 standing.
    WaitForText("Out of space!");
    EXPECT_EQ(Bench(), "GGGBB");
    ASSERT_EQ(Gameplay()->charactersManager->NumberOfWaitingCharacters(), 2);

    // The blue takes a new place and the yellow its bus, which has come to the stop meanwhile.
    TapButton("ContinueButton");
    Settle();
    EXPECT_EQ(Gameplay()->charactersManager->NumberOfWaitingCharacters(), 0);
    // The bench grows from five to eight places; the waiting blue takes the sixth and two stay
    // empty, because the yellow goes to its bus instead.
    EXPECT_EQ(Bench(), "GGGBBB..");
    EXPECT_EQ(Buses(), "Y1/3");
}

// Once the extra places are used up there is nothing to sell on the popup. It still appears when
// giving up would take the last life; with more lives left the loss goes straight to the failure
// form.
TEST_F(LivesTest, WithNoPlacesLeftToBuyOnlyTheLastLifeIsAskedAbout) {
    struct Case {
        int lives;
        bool popup;
    };
    for (const Case test : {Case{1, true}, Case{4, false}}) {
        if (IsBooted()) ShutDown();
        options.preferences["Lives"] = test.lives;
        options.preferences["life_timer_has_unlimited_checked_"] = 1;
        Play({{"GGGGGGGGGGGGGGR"}, "R"});
        for (int i = 0; i < 3; ++i) Hub().OnBoosterAddSlots.Raise();
        // Checks the setup before the bench is filled: if places could still be bought, the popup
        // would appear in both cases and the test would say nothing about lives.
        ASSERT_FALSE(Gameplay()->CanActivateExtraSlots());
        SendGreens(0, 14);
        Wait(2);
        EXPECT_EQ(Sees("Out of space!"), test.popup) << test.lives;
        if (test.popup) {
            // The popup is shown for the decision alone, with the purchase switched off.
            EXPECT_FALSE(CanTap("ContinueButton"));
            TapButton("GiveUpButton");
            ASSERT_TRUE(WaitUntil(IsHome)) << "no life is left for a retry";
        } else {
            EXPECT_TRUE(Sees("Level failed"));
            EXPECT_EQ(Get("Lives"), test.lives - 1);
        }
    }
}

// The refill costs 450: with 500 coins it gives five lives and leaves 50, while with 300 nothing
// is bought and the shop opens. The ticket button takes one ticket, gives one life and leaves the
// coins alone.
TEST_F(LivesTest, WithoutALifePlayOffersTheRefillForCoinsAndOneLifeForATicket) {
    struct Case {
        std::string button;
        int coins;
        int tickets;
        int lives;
        int coinsAfter;
        bool shopOpened;
    };
    for (const Case& test : {Case{"RefillButton", 500, 0, 5, 50, false}, Case{"RefillButton", 300, 0, 0, 300, true},
                             Case{"LifeAdButton", 300, 1, 1, 300, false}}) {
        if (IsBooted()) ShutDown();
        const std::string what = fmt::format("{} with {} coins", test.button, test.coins);
        options.preferences["KX_MONEY"] = test.coins;
        options.preferences["TICKETS"] = test.tickets;
        options.preferences["Lives"] = 0;
        options.preferences["LEVEL"] = 2;
        options.preferences["life_timer_has_unlimited_checked_"] = 1;
        Boot();
        RecordRays();
        bool shopOpened = false;
        Hub().OnOpenShop.Add(Host(), [&](bool) { shopOpened = true; });
        Wait(5);
        TapButton("PlayButton");
        WaitForText("No lives left");
        EXPECT_TRUE(Sees("REFILL 450")) << what;
        // Play must not have started a level behind the popup.
        EXPECT_EQ(State(), "none") << what;
        EXPECT_TRUE(raysBlocked) << what;

        TapButton(test.button);
        Wait(2);
        EXPECT_EQ(Get("Lives"), test.lives) << what;
        EXPECT_EQ(Get("KX_MONEY"), test.coinsAfter) << what;
        EXPECT_EQ(Get("TICKETS"), 0) << what;
        EXPECT_EQ(shopOpened, test.shopOpened) << what;
        EXPECT_FALSE(Sees("No lives left")) << what;
        // The block is lifted in all three cases, including the one that leaves for the shop
        // without a purchase.
        EXPECT_FALSE(raysBlocked) << what;
    }
    // Runs after the loop and so looks at the last case, the ticket, which left one life.
    EXPECT_FALSE(Sees("FULL")) << "one life of five refills on";
}

// The expected flight lasts 0.6 seconds times the speed value: 0.66 seconds, about 40 frames, for
// the refill and 0.78 seconds, about 47 frames, for the ticket.
TEST_F(LivesTest, BoughtLivesFlyAsTheCoinFlightDoesWithASoftTapForEachIcon) {
    struct Case {
        std::string button;
        size_t icons;
        float speed;
    };
    for (const Case& test : {Case{"RefillButton", 5, 1.1f}, Case{"LifeAdButton", 1, 1.3f}}) {
        SCOPED_TRACE(test.button);
        options.preferences["TICKETS"] = 1;
        BootWithoutLives(500);
        TapButton("PlayButton");
        WaitForText("No lives left");
        // Has to come after the boot, since the service belongs to the running game, and before
        // the purchase whose taps are counted.
        Service<IHapticAPI>()->SetIsEnabled(true);
        const Ref<Object> holder = CoinCollectUI::Instance()->holderCoins;
        const size_t before = holder->Children().size();
        TapButton(test.button);
        const auto children = holder->Children();
        ASSERT_EQ(children.size(), before + test.icons) << "one coin of the flight for each life";
        // New icons are appended to the holder, so the last ones are those of this flight;
        // whatever the holder contained before is left out.
        const std::vector<Ref<Object>> flying(children.end() - long(test.icons), children.end());
        const size_t tapsBefore = SoftTaps();
        int frames = 0;
        // Steps frame by frame to find the frame of the first tap. The limit of 120 frames, two
        // seconds, ends the loop if no tap comes.
        while (SoftTaps() == tapsBefore && frames < 120) {
            Step();
            ++frames;
        }
        // The loop stopped at the frame of the first tap, so finding all of them here means that
        // they were played in that same frame.
        EXPECT_EQ(SoftTaps(), tapsBefore + test.icons) << "all at once";
        EXPECT_NEAR(frames / 60.0, 0.6 * test.speed, 2.5 / 60);
        Wait(1.5);
        // A Ref tests false once its object is destroyed, which shows that the icons are gone and
        // not merely hidden.
        for (const Ref<Object>& coin : flying) EXPECT_FALSE(coin) << "the flight is over";
    }
}

TEST_F(LivesTest, WithOffersTheRefillDrawsTheCountersAboveItselfAndEveryWayOutPutsThemBack) {
    Config(R"({"ego_config_v3": {"IsOutOfLivesActive": true, "OfferDatas": [{"ID": "vantor_coinpack_550"}]}})");
    const std::vector<std::pair<std::string, std::function<void()>>> closes{
        {"close button", [this] { TapButton("CloseButton"); }},
        {"refill", [this] { TapButton("RefillButton"); }},
        {"coin counter", [this] { TapButton("MoneyHUD"); }},
    };
    for (const auto& [way, close] : closes) {
        SCOPED_TRACE(way);
        BootWithoutLives(500);
        const auto hud = Service<IHUDSelectorAPI>();
        const std::vector<Ref<Object>> counters{hud->GetHUDRect(HUDElement::Lives), hud->GetHUDRect(HUDElement::Coins)};
        // What is needed to put a counter back: its parent, its order among the siblings and its
        // position. It is recorded before the popup opens and has the same index as its counter.
        struct Place {
            Ref<Object> parent;
            int siblingIndex;
            Vec3 position;
        };
        std::vector<Place> places;
        for (const Ref<Object>& counter : counters) {
            places.push_back({counter->Parent(), counter->SiblingIndex(), counter->Position()});
        }
        TapButton("PlayButton");
        WaitForText("No lives left");
        const Ref<Object> popup = Lives()->getMorePopup->SceneObject();
        for (size_t i = 0; i < counters.size(); ++i) {
            // The counters are moved into the popup's own hierarchy. Their position must stay the
            // same although the parent changes, and a sibling index above 0 draws them after the
            // popup's first child.
            EXPECT_EQ(counters[i]->Parent(), popup) << "drawn above the popup, " << i;
            EXPECT_EQ(counters[i]->Position(), places[i].position) << "in the same place on the screen, " << i;
            EXPECT_GT(counters[i]->SiblingIndex(), 0) << "after the popup's own parts, " << i;
        }
        // The coin counter stays usable while it is above the popup; tapping it is the third way
        // out in the list.
        EXPECT_TRUE(CanTap("MoneyHUD"));
        close();
        Wait(1);
        EXPECT_FALSE(Sees("No lives left"));
        for (size_t i = 0; i < counters.size(); ++i) {
            EXPECT_EQ(counters[i]->Parent(), places[i].parent) << i;
            EXPECT_EQ(counters[i]->SiblingIndex(), places[i].siblingIndex) << i;
            EXPECT_EQ(counters[i]->Position(), places[i].position) << i;
        }
    }
    // Without offers the counters stay where they are.
    Config(R"({"ego_config_v3": {"IsOutOfLivesActive": false}})");
    BootWithoutLives(500);
    // Fetched again because the game was booted anew with the other configuration.
    const Ref<Object> coins = Service<IHUDSelectorAPI>()->GetHUDRect(HUDElement::Coins);
    const Ref<Object> parent = coins->Parent();
    TapButton("PlayButton");
    WaitForText("No lives left");
    EXPECT_EQ(coins->Parent(), parent);
}

TEST_F(LivesTest, TheRefillsCardIsShorterAndHigherWithTheOffersUnderItAndTallerWithout) {
    struct Case {
        const char* config;
        float height;
        bool offers;
    };
    // An active configuration with an empty offer list has to look just like an inactive one,
    // hence the two cases of height 1450. The order matters: the comparisons of middles at the end
    // use these indices.
    const Case cases[] = {
        {R"({"ego_config_v3": {"IsOutOfLivesActive": true, "OfferDatas": [{"ID": "vantor_coinpack_550"}]}})", 1172,
         true},
        {R"({"ego_config_v3": {"IsOutOfLivesActive": true, "OfferDatas": []}})", 1450, false},
        {R"({"ego_config_v3": {"IsOutOfLivesActive": false}})", 1450, false},
    };
    std::vector<float> middles;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.config);
        Config(test.config);
        BootWithoutLives(500);
        TapButton("PlayButton");
        WaitForText("No lives left");
        Wait(1);
        const Ref<LifeGetMorePopupView> popup = Lives()->getMorePopup;
        EXPECT_FLOAT_EQ(popup->background->Size().y, test.height);
        const Rect card = ui::Canvas::ScreenRect(popup->background);
        middles.push_back(card.Center().y);
        ASSERT_EQ(popup->offers->SceneObject()->IsActive(), test.offers);
        // The selected tab of the navigation bar rises out of it, and what the popup shows stands clear of both.
        const Rect tab = ui::Canvas::ScreenRect(FindNamed(*FindNamed(Scene::Current().Root(), "HomeTab"), "Selection"));
        // Screen y grows downwards, so a card whose largest y is below the tab's smallest y ends
        // above the tab.
        EXPECT_LT(card.max.y, tab.min.y);
        if (test.offers) {
            const Rect offers = ui::Canvas::ScreenRect(popup->offers->SceneObject());
            EXPECT_GT(offers.min.y, card.max.y) << "the offers hang under the card, the screen's rows counting down";
            EXPECT_LT(offers.max.y, tab.min.y);
            EXPECT_TRUE(CanTap("RefillButton"));
        }
        ExpectTidyScreen(test.offers ? "refill with offers" : "refill");
    }
    // Both cards without offers have the same size and place, so their centres must match exactly.
    EXPECT_EQ(middles[1], middles[2]);
    EXPECT_NE(middles[0], middles[1]) << "the card rises to make room for the offers";
}

// Two of these ways come from outside the popup as hub events and one as a direct call on the
// controller, so the release of the taps cannot hang on the popup's own button.
TEST_F(LivesTest, EveryWayOutOfTheRefillGivesTheBoardItsTapsBack) {
    const std::vector<std::pair<std::string, std::function<void()>>> closes{
        {"close button", [this] { TapButton("CloseButton"); }},
        {"shop", [] { Hub().OnOpenShop.Raise(true); }},
        {"pack", [] { Lives()->CloseGetMoreLifes(); }},
        {"unlimited lives", [] { Hub().OnLivesUnlimited.Raise(600, true); }},
    };
    for (const auto& [way, close] : closes) {
        if (IsBooted()) ShutDown();
        options.preferences["Lives"] = 0;
        options.preferences["LEVEL"] = 2;
        options.preferences["life_timer_has_unlimited_checked_"] = 1;
        Boot();
        // Subscribes before Play is tapped, so that the block raised when the popup opens is
        // recorded as well as its release.
        RecordRays();
        Wait(5);
        TapButton("PlayButton");
        WaitForText("No lives left");
        close();
        Wait(1);
        EXPECT_FALSE(raysBlocked) << way;
        EXPECT_FALSE(Sees("No lives left")) << way;
    }
}

TEST_F(LivesTest, ALifeThatComesDuringALossLeavesTheBoardStopped) {
    options.preferences["Lives"] = 3;
    Play(kCrowded);
    SendGreens(0, 5);
    WaitForText("Out of space!");
    RecordRays();
    // The board was blocked before the recording began, so the state is set by hand. An unblock
    // raised by the new life would turn it to false.
    raysBlocked = true;
    Lives()->IncreaseHealth(1, true);
    Wait(1);
    EXPECT_EQ(Get("Lives"), 4);
    EXPECT_TRUE(raysBlocked);
    EXPECT_TRUE(Gameplay()->LevelFinished());
    EXPECT_TRUE(CanTap("ContinueButton"));
}

// Lives go 5, 4, 4, 3, 3: the level left after a move costs one at the next start, the untouched
// level nothing, the give-up one, and the kill after the give-up nothing more.
TEST_F(LivesTest, ALevelLeftMidwayCostsOneLifeAndAGiveUpNoSecond) {
    Play(kCrowded);
    SendGreens(0, 1);
    Kill();
    Restart();
    Wait(1);
    EXPECT_EQ(Get("Lives"), 4);
    // The mark is cleared once the life is taken; otherwise the next start would charge for the
    // same level again.
    EXPECT_EQ(Get("WAS_LEVEL_ONGOING"), 0);

    StartLevel();
    Settle();
    Restart();
    Wait(1);
    EXPECT_EQ(Get("Lives"), 4) << "a level left before its first move costs nothing";

    StartLevel();
    Settle();
    SendGreens(0, 5);
    WaitForText("Out of space!");
    TapButton("GiveUpButton");
    WaitForText("Level failed");
    EXPECT_EQ(Get("Lives"), 3);
    Kill();
    Restart();
    Wait(1);
    EXPECT_EQ(Get("Lives"), 3);
}

TEST_F(LivesTest, UnlimitedLivesCostNothingAndAnExtensionShowsWhatIsLeft) {
    options.preferences["Lives"] = 2;
    Boot();
    Wait(2);
    Hub().OnLivesUnlimited.Raise(3600, true);
    EXPECT_EQ(Get("Lives"), 5);
    Wait(600);
    Hub().OnLivesUnlimited.Raise(1800, true);
    // The second grant is added to the first: 3600 + 1800 = 5400 seconds, less the 600 already
    // played, leaves 4800.
    EXPECT_NEAR(Lives()->LifeTimerRemainingTime().TotalSeconds(), 5400 - 600, 2);
    Lives()->DecreaseHealth(true);
    EXPECT_EQ(Get("Lives"), 5);
}

TEST_F(LivesTest, AGrantAfterAnUnlimitedPeriodRanOutStartsAFreshOne) {
    // Slow frames let a whole period pass while the game runs.
    options.fps = 1;
    Boot();
    Wait(2);
    Hub().OnLivesUnlimited.Raise(600, true);
    Wait(900);
    Hub().OnLivesUnlimited.Raise(600, true);
    // The second grant comes 300 seconds after the first one ended. Adding it to the old end would
    // leave only 300 seconds, and adding up the lengths would store 1200 instead of 600.
    EXPECT_NEAR(Lives()->LifeTimerRemainingTime().TotalSeconds(), 600, 2);
    EXPECT_EQ(Service<IStorageAPI>()->GetInt("LivesUnlimitedCooldown"), 600);
}

TEST_F(LivesTest, TheBombPopupLetsGoOfTheShopOnceItIsClosed) {
    // The red goes off on the first move; the last green a move later.
    TestLevel level = kCrowded;
    // A timer counts moves, not seconds. The first green sent sets off the red, and the second
    // green sets off the one at x 7, which gives one bomb to pay for and one to give up on.
    level.PassengerAt(8, 0).bombTimer = 1;
    level.PassengerAt(7, 0).bombTimer = 2;
    Play(level);
    SendGreens(0, 1);
    WaitForText("Boom!");
    EXPECT_TRUE(Sees("UNDO 90"));
    TapButton("UndoButton");
    Settle();
    EXPECT_EQ(State(), "playing");
    EXPECT_EQ(Get("KX_MONEY"), 910);
    EXPECT_FALSE(PassengerAt(8, 0)->As<PassengerBomb>()->IsCountdown()) << "paying makes it a plain passenger";

    // The paid popup is closed by now, so a shop closing later must not bring the loss back. The
    // green of the first move also keeps its place on the bench.
    Hub().OnShopClosed.Raise();
    EXPECT_FALSE(Gameplay()->LevelFinished());
    EXPECT_EQ(Bench(), "G....");

    SendGreens(1, 1);
    WaitForText("Boom!");
    TapButton("GiveUpButton");
    WaitForText("Level failed");
    EXPECT_EQ(Get("Lives"), 4);
}

TEST_F(LivesTest, EveryWayOfGivingUpStartsTheWinsSinceTheLastGiveUpAgain) {
    struct Case {
        const char* name;
        std::function<void()> giveUp;
    };
    const Case cases[] = {
        {"out of space",
         [this] {
             SendGreens(0, 5);
             WaitForText("Out of space!");
             TapButton("GiveUpButton");
         }},
        {"bomb",
         [this] {
             SendGreens(0, 1);
             WaitForText("Boom!");
             TapButton("GiveUpButton");
         }},
        {"leaving", [this] { Leave(); }},
    };
    for (const Case& test : cases) {
        if (IsBooted()) ShutDown();
        options.preferences["consecutive_win_count_giveup"] = 3;
        TestLevel level = kCrowded;
        level.PassengerAt(8, 0).bombTimer = 1;
        // Only the bomb case gets the level with the bomb, which would otherwise go off at the
        // first green of the out of space case. The string_view makes this a comparison of text,
        // not of pointers.
        Play(std::string_view(test.name) == "bomb" ? level : kCrowded);
        test.giveUp();
        Settle();
        EXPECT_EQ(Get("consecutive_win_count_giveup"), 0) << test.name;
    }
}

// The first end lies 100 hours ahead and is cut to 72, the second lies 24 hours ahead and is kept
// whole, and the third has passed and gives nothing. In each case the lives go from 2 to 5.
TEST_F(LivesTest, OldSavesAreToppedUpOnceAndKeepAtMostThreeDaysOfUnlimitedLives) {
    struct Case {
        std::string unlimitedEnd;
        int cooldown;
    };
    // The clock starts at noon on 26 December 2026.
    for (const Case& test : {Case{"12/30/2026 16:00:00", 72 * 3600}, Case{"12/27/2026 12:00:00", 24 * 3600},
                             Case{"12/25/2026 12:00:00", 0}}) {
        if (IsBooted()) ShutDown();
        // A save from before the countdown was ever stamped.
        options.preferences["life_timer_has_unlimited_checked_"] = 0;
        options.preferences[TimeStamper::kLifeTimerKey] = TimeStamper::kNeverSet;
        options.preferences["UNLIMITED_LIVES"] = 0;
        options.preferences["LivesUnlimitedCooldown"] = 0;
        options.preferences["Lives"] = 2;
        options.preferences["LivesUnlimitedEndDate_v2"] = test.unlimitedEnd;
        options.preferences["LEVEL"] = 2;
        Boot();
        Wait(2);
        EXPECT_EQ(Get("Lives"), 5) << test.unlimitedEnd;
        // Start-up takes a few seconds off what was left.
        EXPECT_NEAR(Service<IStorageAPI>()->GetInt("LivesUnlimitedCooldown"), test.cooldown, 10) << test.unlimitedEnd;
        // While unlimited time is left the counter does not read FULL, even with all five lives.
        EXPECT_EQ(Sees("FULL"), test.cooldown == 0) << test.unlimitedEnd;

        // Once only.
        Service<IStorageAPI>()->SetInt("Lives", 2);
        // Lives and stamp are put back to the state that led to the top-up, so what holds it back
        // at this start has to be something else that the save remembers.
        Service<IStorageAPI>()->SetString(TimeStamper::kLifeTimerKey, TimeStamper::kNeverSet);
        Restart();
        Wait(2);
        EXPECT_EQ(Get("Lives"), 2) << test.unlimitedEnd;
    }
}

// Each field falls back on its own: the zero cooldown becomes 1800 and the price in words 450,
// while the valid 4 and 700 beside them are still taken over.
TEST_F(LivesTest, AZeroCooldownOrAPriceInWordsKeepsItsDefault) {
    Config(
        R"({"LIVES_CONFIG_3.3": {"MaxLives": 4, "LifeCooldown": 0, "RefillCost": "cheap", "KeepPlayingCost": 700}})");
    Boot();
    const LifeSystemConfig& config = Lives()->Config();
    EXPECT_EQ(config.MaxLives, 4);
    EXPECT_EQ(config.LifeCooldown, 1800);
    EXPECT_EQ(config.RefillCost, 450);
    EXPECT_EQ(config.KeepPlayingCost, 700);
}

TEST_F(LivesTest, TheFullLivesReminderWaitsForItsDelayAndIsCancelledAcrossARestart) {
    Config(R"({"fullhealth_local_notification_config": {"IsActive": true}})");
    options.preferences["Lives"] = 3;
    Boot();
    Wait(2);
    // Holds the function and not its result, so each reminders() call finds the service of the
    // current run, also after the restarts below.
    const auto reminders = Service<LocalNotificationSystem>;
    Lives()->DecreaseHealth(true);
    EXPECT_FALSE(reminders()->ScheduledAt()) << "not in the first day";

    // 25 hours gets past the first day and also fills the lives again, so the next loss goes from
    // 5 to 4.
    Restart(TimeSpan::FromHours(25));
    Wait(2);
    Lives()->DecreaseHealth(true);
    const int64_t now = Device::Current().Clock().UtcNow().UnixMilliseconds();
    const double left = Lives()->LifeTimerRemainingTime().TotalSeconds();
    ASSERT_TRUE(reminders()->ScheduledAt());
    // Full lives are due after the rest of the running countdown plus one whole cooldown for each
    // further missing life. With 4 of 5 lives that is 0 * 1800 + left. The clock is in
    // milliseconds, hence the division.
    EXPECT_NEAR(double(*reminders()->ScheduledAt() - now) / 1000, double(5 - Lives()->Lives() - 1) * 1800 + left, 2);

    Restart(TimeSpan::FromMinutes(5));
    Wait(1);
    EXPECT_TRUE(reminders()->ScheduledAt());
    // Unlimited lives leave nothing to wait for, so the pending reminder is withdrawn.
    Hub().OnLivesUnlimited.Raise(600, true);
    EXPECT_FALSE(reminders()->ScheduledAt());

    // With no desktop to deliver it, the game shows it itself.
    reminders()->SendNotification(1, "Full!", "Come and play.");
    WaitForText("Come and play.");
    TapButton("ReminderOkButton");
    Wait(1);
    EXPECT_FALSE(Sees("Come and play."));
}

// Two losses leave 3 lives. The restart lands about five seconds before the fourth, which then
// arrives during play; one life is still missing, so the reminder is due a full 1800 seconds
// later.
TEST_F(LivesTest, ALifeThatComesBackWithTimeMovesTheReminderToTheNextFullCooldown) {
    Config(R"({"fullhealth_local_notification_config": {"IsActive": true}})");
    Boot();
    Restart(TimeSpan::FromHours(25));
    Wait(2);
    Lives()->DecreaseHealth(true);
    Lives()->DecreaseHealth(true);
    // Away until a few seconds before the next life is due.
    Restart(TimeSpan::FromSeconds(1795));
    ASSERT_TRUE(WaitUntil([] { return Lives()->Lives() == 4; }, 15));
    const int64_t now = Device::Current().Clock().UtcNow().UnixMilliseconds();
    ASSERT_TRUE(Service<LocalNotificationSystem>()->ScheduledAt());
    EXPECT_NEAR(double(*Service<LocalNotificationSystem>()->ScheduledAt() - now) / 1000, 1800, 2);
    Wait(3);
    EXPECT_FALSE(Sees("You're Fully Charged!"));
}

TEST_F(LivesTest, LeavingWarnsOnceOfEachLossInTurnAndKeepingOnStartsThemOver) {
    Config(R"({"consecutive_win_config": {"IsActive": true, "UnlockLevel": 1},
        "events_config_v3": {"Events": [{"EventType": "DynamicQuest_Red", "IsActive": true, "TimeType": "Monthly",
            "StartHour": 0, "EndHour": 23, "StartLevel": 1}]}})");
    options.preferences["consecutive_win_count"] = 2;
    Play(kCrowded);
    // The quest has to be active before its passengers are reported; the third warning depends on
    // that collection.
    ASSERT_TRUE(WaitUntil([] { return Service<DynamicQuestManager>()->IsQuestActive(); }));
    // Two of the quest's passengers seated in this level.
    Hub().OnInLevelDynamicQuestCollectableCollected.Raise(DynamicQuestType::CollectStickman, 2);
    // Shared with the handler, which holds its own copy and so never refers to a local of this
    // test that has ended.
    const auto exits = std::make_shared<int>(0);
    Gameplay()->OnExitGameplayRequested.Add(Host(), [exits] { ++*exits; });
    // Goes through the first warning, the life, and confirms it. What the caller sees next is the
    // warning about the winning run.
    const auto leave = [this] {
        TapButton("GameplaySettingsButton");
        TapButton("ExitGameButton");
        WaitForText("You will lose a life!");
        TapButton("LeaveButton");
    };

    leave();
    WaitForText("Give up now and the chest of your winning run is lost!");
    EXPECT_TRUE(Sees("Are You Sure?"));
    TapButton("LeaveButton");
    WaitForText("The quest items you collected in this level will be lost!");
    EXPECT_FALSE(Sees("Give up now and the chest of your winning run is lost!"));
    // Keeping on ends the whole chain: no exit is requested, and the next attempt begins at the
    // life again instead of at the quest items.
    TapButton("KeepPlayingButton");
    Wait(1);
    EXPECT_EQ(*exits, 0);
    EXPECT_EQ(State(), "playing");

    leave();
    WaitForText("Give up now and the chest of your winning run is lost!");
    TapButton("LeaveButton");
    // The first of these two taps confirms the loss of the winning run, the second that of the
    // quest items. Only then is the exit requested, once, and the life taken.
    TapButton("LeaveButton");
    EXPECT_EQ(*exits, 1);
    EXPECT_EQ(Get("Lives"), 4);
}

}  // namespace
}  // namespace game
