/*
 * Plays the shop, the compact shop inside a level, the VIP offer and the skin offer through a
 * booted game, mostly by tapping named buttons. Each fixture puts preferences, configs and levels
 * in place before the boot, then waits for the launchpad's steps before it taps anything. Results
 * are read from the wallet, the saved preferences, the logged events and the board. The compact
 * shop, VIP and skin fixtures build on the home screen fixture and share its coin and level
 * helpers. A last test checks the skin schedule on its own, with no game running.
 */
#include "aids/boosters/BoosterType.h"
#include "aids/boosters/BoostersManager.h"
#include "board/buses/Bus.h"
#include "board/buses/BusesManager.h"
#include "board/passengers/Passenger.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/IWalletAPI.h"
#include "flow/completion/CircularBonusManager.h"
#include "flow/completion/LevelCompletedPopupView.h"
#include "flow/completion/LevelCompletedPopupViewV2.h"
#include "flow/completion/LevelCompletionMediator.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "flow/navbar/NavbarMediator.h"
#include "play/BoardTest.h"
#include "services/ads/IAdsAPI.h"
#include "shop/catalogue/IAPManager.h"
#include "shop/compact/ShopCompactPopupMediator.h"
#include "shop/screen/IAPShopMediator.h"
#include "shop/skins/BusSkinManager.h"
#include "shop/skins/SkinOfferConfig.h"
#include "shop/vip/VIPMediator.h"

namespace game {
namespace {

using testing::ElementsAre;

// Text on the store's sheet: waited for to know that a purchase has reached the store, and looked
// for in vain where none should.
constexpr const char* kSheet = "Test purchase";

/// The home screen at level 12, whose every level is won with two taps.
class ShopTest : public BoardTest {
protected:
    // Level and coins must be stored before Boot, which starts the game from them. On return the
    // launchpad has finished its steps, so the tabs and Play can be tapped.
    void OpenHome(int coins, int level = 12) {
        // A few more levels of the same kind, for the wins that follow.
        levelNumber = level + 4;
        // Two reds in one row and a red bus for two: sending (0,0) and (1,0) fills the bus and
        // wins.
        Provide({TestLevel({"RR"}, "R2")});
        options.preferences["LEVEL"] = level;
        options.preferences["KX_MONEY"] = coins;
        Boot();
        WaitForSteps();
    }

    // One logged line is enough here. A test that comes home several times has to compare counts
    // instead, as the interstitial test does.
    void WaitForSteps() {
        ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad steps completed") > 0; }));
    }

    // Needs the home screen in front. A failed ASSERT leaves only this helper, not the test that
    // called it.
    void StartLevel() {
        TapButton("PlayButton");
        ASSERT_TRUE(WaitUntil([&] { return State() == "playing"; }));
        Settle();
    }

    // Static, so that the lambdas given to WaitUntil can call it without capturing the test.
    static int Coins() { return Service<IWalletAPI>()->GetBalance(Currency::Coins); }
    static Ref<IAPManager> Shop() { return Service<IAPManager>(); }
};

// Starts at 40 coins: the cancelled sheet leaves 40, the bought pack makes 40 + 550 = 590. A pack
// paid twice would show as 1140.
TEST_F(ShopTest, TheSmallCoinPackPaysOnceWhenBoughtAndNothingWhenCancelled) {
    OpenHome(40);
    TapButton("ShopTab");
    TapButton("vantor_coinpack_550");
    WaitForText(kSheet);
    EXPECT_TRUE(Sees("550 Coins"));
    EXPECT_TRUE(Sees("$1.99"));
    TapButton("StoreCancelButton");
    Wait(1);
    EXPECT_EQ(Coins(), 40);
    // A cancelled purchase must not leave the product locked.
    EXPECT_TRUE(CanTap("vantor_coinpack_550"));

    // Hurried taps land on the sheet, or on nothing while it fades.
    for (int i = 0; i < 3; ++i) TapName("vantor_coinpack_550");
    WaitForText(kSheet);
    for (int i = 0; i < 4; ++i) TapName("StoreBuyButton");
    ASSERT_TRUE(WaitUntil([] { return Coins() == 590; }));
    // After the kill the balance can only come from what was stored, and the finished purchase
    // must neither pay again nor bring its sheet back.
    Kill();
    Restart();
    WaitForSteps();
    Wait(1);
    EXPECT_EQ(Coins(), 590);
    EXPECT_FALSE(Sees(kSheet));
}

TEST_F(ShopTest, NothingThatWouldGrantNothingReachesTheStore) {
    OpenHome(40);
    TapButton("ShopTab");
    Wait(0.5);
    // Two long upward drags bring the lower cards into reach, so that the missing hearts card is
    // not merely off screen.
    Drag({270, 800}, {270, 150});
    Drag({270, 800}, {270, 150});
    Wait(1);
    EXPECT_TRUE(CanTap("vantor_rvticket_01"));
    EXPECT_FALSE(CanTap("vantor_hearts_01"));

    std::vector<std::string> failures;
    Shop()->OnPurchaseProductFailed.Add(Host(),
                                        [&](std::string productId, std::string) { failures.push_back(productId); });
    // Calling the manager directly goes round the cards, so the refusal has to come from
    // BuyProduct itself. Both the hearts product and the unknown one must report failure once, in
    // order, without a sheet.
    Shop()->BuyProduct("vantor_hearts_02", "shop");
    Shop()->BuyProduct("vantor_not_in_the_catalogue", "shop");
    Wait(0.5);
    EXPECT_FALSE(Sees(kSheet));
    EXPECT_THAT(failures, ElementsAre("vantor_hearts_02", "vantor_not_in_the_catalogue"));
}

TEST_F(ShopTest, NoAdsOnceBoughtIsNeverOfferedAgain) {
    OpenHome(40);
    TapButton("ShopTab");
    // The bundle is on sale at first, which gives its absence after the purchase a meaning.
    EXPECT_TRUE(CanTap("vantor_bundle_01"));
    TapButton("no_ads_new");
    TapButton("StoreBuyButton");
    TapButton("ContinueButton");
    EXPECT_EQ(Get("NoAds"), 1);
    // The first pass reopens the tab in the same run, the second after a restart, when ownership
    // has to be read back from storage. The streamed flag tells which pass failed.
    for (const bool restarted : {false, true}) {
        if (restarted) {
            Restart();
            WaitForSteps();
        } else {
            // The bar takes no second tap within a moment of the first.
            TapButton("HomeTab");
            Wait(1);
        }
        TapButton("ShopTab");
        Wait(1);
        // The coin pack must still be there; otherwise an empty shop would pass the two checks
        // below.
        EXPECT_TRUE(CanTap("vantor_coinpack_550")) << restarted;
        EXPECT_FALSE(CanTap("no_ads_new")) << restarted;
        EXPECT_FALSE(CanTap("vantor_bundle_01")) << restarted;
    }
}

TEST_F(ShopTest, ABundleCardShowsEveryContentOfItsPack) {
    // Every amount differs, so a label can stand for one content only: 8 tickets read x8, while
    // the 45 of MultiplyRewards reads 45m.
    Config(R"({"SHOP_CONFIG_V3": {"Products": [{"ProductId": "vantor_bundle_01", "ShowInShop": true, "NoAds": true,
        "Coins": 500, "Tickets": 8, "Slots": 9, "Undo": 4, "PickPassenger": 6, "DoubleBus": 7, "MultiplyRewards": 45}]}})");
    OpenHome(40);
    TapButton("ShopTab");
    WaitForText("500");
    for (const char* content : {"No Ads", "x8", "x9", "x4", "x6", "x7", "45m"}) EXPECT_TRUE(Sees(content)) << content;
}

TEST_F(ShopTest, TheStarterBundleCountsPurchasesMadeWhileTheShopIsClosed) {
    // With a limit of 2 the card goes from 2/2 to 1/2 and then disappears. Each purchase adds 100
    // coins: 40, 140, 240.
    Config(R"({"starter_bundle_max_buy_count": 2, "SHOP_CONFIG_V3": {"Products": [
        {"ProductId": "vantor_starterbundle", "ShowInShop": true, "Coins": 100, "Undo": 2, "Tag": "Starter"},
        {"ProductId": "vantor_coinpack_550", "ShowInShop": true, "Coins": 550}]}})");
    OpenHome(40);
    TapButton("ShopTab");
    WaitForText("AVAILABLE 2/2");
    TapButton("vantor_starterbundle");
    TapButton("StoreBuyButton");
    ASSERT_TRUE(WaitUntil([] { return Coins() == 140; }));
    // The open shop counts the purchase down at once.
    WaitForText("AVAILABLE 1/2", 1);
    TapButton("HomeTab");

    // Bought through the manager while the home tab is in front, so the shop screen has to learn
    // of it when it is next opened.
    Shop()->BuyProduct("vantor_starterbundle", "shop");
    TapButton("StoreBuyButton");
    ASSERT_TRUE(WaitUntil([] { return Coins() == 240; }));
    Wait(0.5);
    TapButton("ShopTab");
    Wait(0.5);
    // The other card shows that the shop has been filled, so the starter bundle is missing because
    // its two purchases are used up.
    EXPECT_TRUE(CanTap("vantor_coinpack_550"));
    EXPECT_FALSE(CanTap("vantor_starterbundle"));
    EXPECT_EQ(Get("iap_starter_bundle_purchase_count"), 2);
}

TEST_F(ShopTest, ThePlaneBoughtOnTheSkinsPageCarriesTheNextLevel) {
    OpenHome(700);
    TapButton("SkinsTab");
    WaitForText("500");
    TapButton("SkinPlane");
    WaitForText("In use");
    // 700 - 500 = 200. The stored list holds skin 0 beside the new skin 1, and the purchase also
    // selects it.
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Get("PURCHASED_SKINS"), "0,1");
    EXPECT_EQ(Get("SELECTED_SKIN"), 1);
    EXPECT_EQ(EventsNamed("shop_item_purchased").size(), 1u);

    // The bar takes no second tap within a moment of the first.
    Wait(1);
    TapButton("HomeTab");
    StartLevel();
    const auto& buses = Service<BusesManager>()->BusInGame();
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(buses.empty());
    for (const Ref<Bus>& bus : buses) EXPECT_EQ(bus->busSkin, BusSkin::Plane);
}

// With 499 coins the truck is out of reach, so the tap leads to the coin shop.
TEST_F(ShopTest, ASkinThatCannotBePaidForOpensTheCoinShop) {
    OpenHome(499);
    TapButton("SkinsTab");
    TapButton("SkinTruck");
    // This tap works only if the coin shop is open. The sheet it opens is left unanswered, so the
    // balance stays at 499 and no skin list is written.
    TapButton("vantor_coinpack_550");
    EXPECT_EQ(Coins(), 499);
    EXPECT_EQ(Get("PURCHASED_SKINS"), nullptr);
}

TEST_F(ShopTest, AnUnreadablePieceOfTheOwnedSkinsOwnsNothing) {
    // Pieces are judged one by one: x and 4y are dropped whole, so 4y does not count as 4, while
    // the space before 5 does no harm. That leaves 0, 3 and 5.
    options.preferences["PURCHASED_SKINS"] = "0,x,3,4y, 5";
    OpenHome(0);
    EXPECT_THAT(BusSkinManager::PurchasedSkins(), ElementsAre(0, 3, 5));
    EXPECT_TRUE(BusSkinManager::IsPurchased(BusSkin::OldTrain));
    EXPECT_FALSE(BusSkinManager::IsPurchased(BusSkin::SpeedTrain));
}

/// In a level with no undo left, whose button opens the compact shop's undo popup.
class CompactShopTest : public ShopTest {
protected:
    // Set in the constructor, so it is in place before any test body boots the game.
    CompactShopTest() { options.preferences["COUNTER_UNDO_BOOSTER"] = 0; }

    // Asks for running services, so it must come after Boot, and before the tap whose events a
    // test wants to record.
    void Listen() {
        compact = Service<ShopCompactPopupMediator>();
        compact->OnCompactShopVisibilityChanged.Add(Host(), [this](bool shown) { shownStates.push_back(shown); });
        Hub().OnAddBoosters.Add(Host(), [this](BoosterType type, int count, std::string source) {
            granted.push_back(fmt::format("{} {} {}", int(type), count, source));
        });
    }
    // Listens before the tap, so that the popup's own opening is the first entry in shownStates.
    void OpenUndoPopup(int coins) {
        OpenHome(coins);
        StartLevel();
        Listen();
        TapButton("UndoBoosterButton");
    }

    // Empty until Listen has run.
    Ref<ShopCompactPopupMediator> compact;
    std::vector<bool> shownStates;
    // One entry for each grant, as type, count and source: three undos bought in a level read "0 3
    // in_level".
    std::vector<std::string> granted;
};

TEST_F(CompactShopTest, UndoSellsThreeForSevenHundredAndFifty) {
    OpenUndoPopup(1000);
    WaitForText("x3");
    EXPECT_TRUE(Sees("750"));
    TapButton("BuyUndoButton");
    // 1000 - 750 = 250.
    EXPECT_EQ(Coins(), 250);
    EXPECT_THAT(granted, ElementsAre("0 3 in_level"));
    // Shown once and hidden once: the purchase closes the popup by itself.
    EXPECT_THAT(shownStates, ElementsAre(true, false));
    // The board must take taps again once the popup is gone.
    Send({{0, 0}, {1, 0}});
    EXPECT_EQ(State(), "won");
}

// 500 coins fall short of the 750 asked. The compact popup closes, the full shop takes its place,
// and closing that returns to the same level with nothing spent or granted.
TEST_F(CompactShopTest, TooFewCoinsOpenTheShopAndTheLevelPlaysOnAfterIt) {
    OpenUndoPopup(500);
    TapButton("BuyUndoButton");
    Wait(0.5);
    EXPECT_TRUE(CanTap("vantor_coinpack_550"));
    EXPECT_FALSE(CanTap("BuyUndoButton"));
    EXPECT_THAT(shownStates, ElementsAre(true, false));
    EXPECT_EQ(EventsNamed("booster_cannot_afford").size(), 1u);

    TapButton("CloseButton");
    Wait(0.5);
    EXPECT_EQ(Coins(), 500);
    EXPECT_THAT(granted, testing::IsEmpty());
    Send({{0, 0}, {1, 0}});
    EXPECT_EQ(State(), "won");
}

TEST_F(CompactShopTest, AnUndoBoughtWithTheWaitingRowFullIsUsedAtOnce) {
    levelNumber = 12;
    // The first bus takes only reds, so greens tapped first go to the waiting row, which has five
    // places.
    Provide({TestLevel({"GGGGGRR"}, "R2 G G2")});
    options.preferences["KX_MONEY"] = 1000;
    Boot();
    WaitForSteps();
    StartLevel();
    Listen();
    // Four greens wait, leaving one place free.
    Send({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    // The fifth green fills the row; the popup, opened while it walks, holds back the loss.
    TapCell(4, 0);
    Step(2);
    TapButton("UndoBoosterButton");
    TapButton("BuyUndoButton");
    Settle();
    // 1000 - 750 = 250 coins. Three undos were bought and one was spent at once, which leaves 2.
    EXPECT_EQ(Coins(), 250);
    EXPECT_EQ(Service<BoostersManager>()->Count(BoosterType::Undo), 2);
    EXPECT_EQ(State(), "playing");
    // The undo took back the fifth green: the row has a free place again and the passenger stands
    // in its old cell.
    EXPECT_EQ(Bench(), "GGGG.");
    EXPECT_EQ(Grid(), "....GRR");
    // The bus written as a bare G has three seats, the default.
    EXPECT_EQ(Buses(), "R0/2 G0/3 G0/2");
    // The two reds fill the first bus. Behind it the four waiting greens and the last one from the
    // board fill 3 + 2 seats.
    Send({{5, 0}, {6, 0}, {4, 0}});
    EXPECT_EQ(State(), "won") << Grid() << " | " << Bench() << " | " << Buses();
}

// A level started again from the loss, not from the home screen, is a level all the same for the shop over it.
TEST_F(CompactShopTest, AfterTryingAgainTheShopOpenedForABoosterGivesTheLevelBackWhenClosed) {
    levelNumber = 12;
    Provide({TestLevel({"GGGGGRR"}, "R2 G G2")});
    // 100 coins are too few for the undo at 750, so its buy button leads to the shop.
    options.preferences["KX_MONEY"] = 100;
    Boot();
    WaitForSteps();
    StartLevel();
    // No popup is open this time, so the fifth green fills the row and the level is lost.
    Send({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    TapButton("GiveUpButton");
    TapButton("RetryButton");
    ASSERT_TRUE(WaitUntil([&] { return State() == "playing"; }));
    Settle();

    TapButton("UndoBoosterButton");
    TapButton("BuyUndoButton");
    TapButton("CloseButton");
    Wait(0.5);
    // The level's own button can be tapped again, so closing the shop led back to the level and
    // not to the home screen.
    EXPECT_TRUE(CanTap("GameplaySettingsButton"));
    // Both reds board their bus and one green moves to the waiting row, so four greens remain on
    // the grid.
    Send({{5, 0}, {6, 0}, {0, 0}});
    EXPECT_EQ(Grid(), ".GGGG..");
}

TEST_F(CompactShopTest, ClosingTheCompactCoinShopGivesTheBoardBackItsTaps) {
    OpenHome(40);
    StartLevel();
    // Opened straight from the service, without a booster button, to test the closing alone.
    Service<ShopCompactPopupMediator>()->RenderCoinsPopup();
    TapButton("CloseButton");
    Wait(0.5);
    EXPECT_FALSE(Service<ShopCompactPopupMediator>()->IsCompactViewOpened());
    Send({{0, 0}, {1, 0}});
    EXPECT_EQ(State(), "won");
}

TEST_F(ShopTest, NoAdsBoughtAfterTheFirstInterstitialEndsThemAndTheBannerForGood) {
    // The interval is 0, so the level number decides: the win at 34 shows no ad, the win at 35
    // does.
    Config(R"({"INTER_INTERVAL": 0})");
    // A player who has been asked for a rating already, so that no platform dialog covers the wins.
    options.preferences["IS_RATE_US_SHOWN"] = 1;
    OpenHome(40, 34);
    const auto win = [this] {
        StartLevel();
        Send({{0, 0}, {1, 0}});
        ASSERT_TRUE(WaitUntil([&] { return CanTap("Continue"); }));
    };
    // Home once its steps after the win are through, when Play starts the next level.
    int homes = 1;
    // Each call expects one more arrival than the last, so it must be called exactly once per
    // return home. It returns a bool so that the test itself can assert on it.
    const auto home = [this, &homes] {
        ++homes;
        return WaitUntil([&] { return Logged("launchpad steps completed") >= homes; });
    };
    win();
    TapButton("Continue");
    ASSERT_TRUE(home());
    EXPECT_FALSE(Sees("Interstitial ad")) << "none before level 35";

    win();
    TapButton("Continue");
    WaitForText("Interstitial ad");
    TapButton("CloseButton");

    // Cancelling at the store leaves the home screen as it was.
    TapButton("AcceptButton");
    TapButton("StoreCancelButton");
    Wait(1);
    EXPECT_TRUE(CanTap("ShopTab"));

    // The same offer can be opened again from its button after the cancelled purchase.
    TapButton("NoAdsButton");
    TapButton("AcceptButton");
    TapButton("StoreBuyButton");
    WaitForText("All interstitials and banner ads are removed.");
    TapButton("ContinueButton");
    EXPECT_TRUE(CanTap("ShopTab"));
    EXPECT_EQ(Get("NoAds"), 1);

    // Three days on, in a new run, the purchase must still hold.
    Restart(TimeSpan::FromDays(3));
    WaitForSteps();
    EXPECT_FALSE(Service<IAdsAPI>()->TryShowingInterstitialAds(36, InterstitialRequestSource::level_success));
    EXPECT_FALSE(Service<IAdsAPI>()->IsBannerLoaded());
    // Rewarded videos are started by the player and stay available after the purchase.
    ASSERT_TRUE(WaitUntil([] { return Service<IAdsAPI>()->IsRewardedVideoAvailable(); }));
    // Both callbacks write to this local, which has to outlive the video; the wait below covers
    // that.
    std::string result;
    Service<IAdsAPI>()->WatchRewardedAds(
        36, RewardedVideoSource::heart, [&] { result = "paid"; }, [&] { result = "failed"; });
    WaitForText("Rewarded video");
    Wait(6);
    EXPECT_EQ(result, "paid");
    EXPECT_EQ(Logged("Time to show interstitials!"), 1) << "only the one after level 35";

    // The next win's tripled reward is paid through a video all the same.
    homes = Logged("launchpad steps completed");
    // Read before the win, so that the comparison at the end covers everything the win pays.
    const int coins = Get("KX_MONEY").AsInt();
    win();
    TapButton("x3");
    WaitForText("Rewarded video");
    Wait(6);
    ASSERT_TRUE(home());
    EXPECT_GT(Get("KX_MONEY").AsInt(), coins);
    EXPECT_EQ(Logged("Time to show interstitials!"), 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// Level 12 with one green passenger in the middle row, the third for the first bus; the last two buses are of other
/// colours, so that it is the one that can be the VIP.
class VIPOfferTest : public ShopTest {
protected:
    /// With a doubling period stored until tomorrow, and the doubling feature switched on or off.
    void PlayListedLevel(std::optional<bool> coinDoubling = {}) {
        // The config lists the level by its ID, 9001, while the player is at level number 12.
        Config(R"({"VIP_CONFIG_3.4": {"IsEnabled": true, "LevelIds": [9001]}})");
        // With no value given, neither the feature's config nor an end date is set.
        if (coinDoubling) {
            // Doubled braces come out of fmt as single ones, and the bool prints as true or false,
            // which is valid JSON.
            Config(fmt::format(R"({{"multiply_rewards_config": {{"IsActive": {}}}}})", *coinDoubling));
            options.preferences["multiply_rewards_end_date"] = "12/27/2026 12:00:00";
        }
        // A bus without a number has three seats, so the three greens exactly fill the first one.
        // The red and the blue passenger are alone in their colours.
        TestLevel level({"GG.", "G..", "RB."}, "G R B");
        level.ID = 9001;
        levelNumber = 12;
        Provide({level});
        options.preferences["LEVEL"] = 12;
        Boot();
        WaitForSteps();
        StartLevel();
    }

    static Ref<LevelCompletedPopupView> Popup() { return Service<VIPMediator>()->offerView; }
    // Joins all texts under the button, so the result does not depend on which of them carries the
    // amount.
    static std::string BaseButtonText() {
        std::string text;
        for (const Ref<ui::Text>& each : Popup()->BaseRewardButtonV1->SceneObject()->FindAll<ui::Text>())
            text += each->GetText();
        return text;
    }

    /// Seats the VIP passenger, whose bus then leaves.
    void DeliverVIP() {
        EXPECT_TRUE(PassengerAt(0, 1)->IsTypeOf(PassengerType::VIP));
        // The VIP goes last and takes the third seat, which sends the bus off and brings up the
        // offer.
        Send({{0, 0}, {1, 0}, {0, 1}});
        ASSERT_TRUE(WaitUntil([] { return Popup()->SceneObject()->IsActiveSelf(); }));
        EXPECT_TRUE(Gameplay()->IsGameplayPaused());
    }

    // Expects a wallet that starts empty, since the balance is compared with the reward itself.
    void ClaimRegular(int reward) {
        DeliverVIP();
        // It comes up during the level, which it must not end for the shop.
        EXPECT_TRUE(Service<IAPShopMediator>()->InLevel());
        // A doubled reward is not doubled again on its way to the button.
        TapButton("BaseRewardButton");
        EXPECT_EQ(BaseButtonText(), fmt::format("{} <sprite=coin>", reward));
        ASSERT_TRUE(WaitUntil([&] { return Coins() == reward; }));
        EXPECT_FALSE(Gameplay()->IsGameplayPaused());
        // The level number is stored with the claim.
        EXPECT_EQ(Get("VIP_LAST_LEVEL_GET"), 12);
    }
};

TEST_F(VIPOfferTest, TheRegularClaimPaysWhatItsLabelSays) {
    PlayListedLevel();
    ClaimRegular(25);
}

// 25 becomes 50. Doubling both the label and the payment step would give 100.
TEST_F(VIPOfferTest, CoinDoublingDoublesTheClaimOnce) {
    PlayListedLevel(true);
    ClaimRegular(50);
}

// The end date alone must not double anything: the feature's switch decides, so 25 stays 25.
TEST_F(VIPOfferTest, APeriodLeftOverFromADoublingSwitchedOffDoublesNothing) {
    PlayListedLevel(false);
    ClaimRegular(25);
}

TEST_F(VIPOfferTest, ATicketPaysWhatTheArrowPointsAtAndNoVIPComesBackOnTheSameLevel) {
    options.preferences["TICKETS"] = 1;
    PlayListedLevel();
    DeliverVIP();
    Wait(0.7);
    TapButton("SpinMultiplierButton");
    const Ref<CircularBonusSlot> lit = Popup()->multipleHolderWithCircular.circularBonusManager->SlotActive();
    // Stops the test here when no slot is lit, before the pointer is used.
    ASSERT_TRUE(lit);
    const float multiplier = lit->MultiplierValue();
    EXPECT_THAT(multiplier, testing::AnyOf(1.5f, 2.0f, 2.5f, 3.0f));
    ASSERT_TRUE(WaitUntil([] { return Coins() > 0; }));
    // 1.5 times 25 is 37.5, so the rounding is left to MultipliedReward.
    EXPECT_EQ(Coins(), MultipliedReward(multiplier, 25));
    EXPECT_EQ(Get("TICKETS"), 0);
    EXPECT_THAT(EventsNamed("vip_offer_accepted"), testing::SizeIs(1));

    // The level was not finished, so Play starts level 12 again, now with an ordinary passenger in
    // the VIP's cell.
    Restart();
    WaitForSteps();
    StartLevel();
    EXPECT_FALSE(PassengerAt(0, 1)->IsTypeOf(PassengerType::VIP));
}

/// Offers the plane at level 12 and the old train five levels on.
class SkinOfferTest : public ShopTest {
protected:
    // The spacing is passed as text and pasted into the JSON unchanged.
    void OpenLevel12(int coins, std::string_view every = "5") {
        Config(fmt::format(R"({{"SKIN_OFFER": {{"Start": 12, "Every": {}, "OfferOrder": [1, 3]}}}})", every));
        OpenHome(coins);
        TapButton("PlayButton");
        ASSERT_TRUE(WaitUntil([&] { return State() == "playing"; }));
        // The offer comes up by itself once the level plays; the second gives it time to appear.
        Wait(1);
    }
};

TEST_F(SkinOfferTest, BuyingTheOfferedSkinWearsItAtOnce) {
    OpenLevel12(700);
    EXPECT_TRUE(Sees("Plane"));
    TapButton("BuySkinButton");
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Get("PURCHASED_SKINS"), "0,1");
    EXPECT_EQ(BusSkinManager::CurrentSkin(), BusSkin::Plane);
    // The index has moved past the plane, the first entry of the order.
    EXPECT_EQ(Get("SKIN_OFFER_INDEX"), 1);
    EXPECT_FALSE(CanTap("BuySkinButton"));
}

// One popup at a time: the offer comes once the booster that the level introduces has been claimed.
TEST_F(SkinOfferTest, TheOfferWaitsForTheBoosterIntroduction) {
    // Must be set before the boot inside OpenLevel12.
    introduceBoosters = true;
    OpenLevel12(700);
    EXPECT_TRUE(CanTap("ClaimBoosterButton"));
    EXPECT_FALSE(Sees("Plane"));
    // Nothing is stored while the offer waits, so the plane is not used up before it has been
    // seen.
    EXPECT_EQ(Get("SKIN_OFFER_INDEX"), nullptr);
    TapButton("ClaimBoosterButton");
    WaitForText("Plane");
    EXPECT_FALSE(CanTap("ClaimBoosterButton"));
    TapButton("BuySkinButton");
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Get("SKIN_OFFER_INDEX"), 1);
}

// 100 coins against a price of 500: no skin is stored, and the coin shop replaces the offer.
TEST_F(SkinOfferTest, TooFewCoinsCloseTheOfferAndOpenTheShop) {
    OpenLevel12(100);
    TapButton("BuySkinButton");
    Wait(0.5);
    EXPECT_FALSE(CanTap("BuySkinButton"));
    EXPECT_TRUE(CanTap("vantor_coinpack_550"));
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Get("PURCHASED_SKINS"), nullptr);
}

// A spacing of 0 must switch the offer off, even at its start level, and leave no index behind.
TEST_F(SkinOfferTest, AnOfferEveryNoLevelsIsNoOffer) {
    OpenLevel12(700, "0");
    EXPECT_FALSE(CanTap("BuySkinButton"));
    EXPECT_EQ(Get("SKIN_OFFER_INDEX"), nullptr);
}

TEST(SkinOfferSchedule, FollowsTheStartAndTheSpacing) {
    const SkinOfferConfig config{.Start = 10, .Every = 5};
    std::vector<int> offered;
    // Runs one level past 25, and from 1, so that levels before the start are covered too.
    for (int level = 1; level <= 26; ++level) {
        if (config.IsScheduled(level)) offered.push_back(level);
    }
    EXPECT_THAT(offered, ElementsAre(10, 15, 20, 25));
    // A config left at its defaults schedules nothing, even close to the largest int.
    EXPECT_FALSE(SkinOfferConfig{}.IsScheduled(std::numeric_limits<int>::max() - 1));
}

}  // namespace
}  // namespace game
