/*
 * Drives the shop's timed offers, the carousel on the lost-level popup and the ladder event
 * through the running game. Tests put records into the remote configuration and values into the
 * stored preferences, boot, tap buttons by name, and read back coins, stored counters, texts and
 * logged events. OffersTest supplies the home screen and the store sheet steps, which LadderTest
 * inherits, while CarouselTest starts from a lost level instead. A purchase runs from a button
 * through the store sheet to an answer some frames later, so tests wait for the coin balance to
 * change before they check the rest. Configuration and preferences go in ahead of the boot or
 * restart that is to see them, and tests that kill the game check what had already been stored by
 * then.
 */
#include "aids/lives/LifeController.h"
#include "aids/lives/LifeFailedPopupView.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/StoredValue.h"
#include "core/wallet/IWalletAPI.h"
#include "engine/ui/Canvas.h"
#include "events/battle_pass/BattlePassStore.h"
#include "flow/rewards/RewardUI.h"
#include "play/BoardTest.h"
#include "shop/offers/EndGameOfferManager.h"
#include "shop/offers/IAPOfferButtons.h"
#include "shop/offers/IAPOfferManager.h"
#include "shop/offers/IAPOfferPanel.h"
#include "shop/offers/LadderOffer.h"

namespace game {
namespace {

constexpr const char* kSheet = "Test purchase";

// The greens fill the bench while the red bus waits for its passenger.
const TestLevel kCrowded({"GGGGGGGGR"}, "R G3");

/// One offer of the timed offers' record, running every day from level 2 on unless `fields` say otherwise.
std::string Offer(std::string_view id, std::string_view product, std::string_view fields = "") {
    // The extra fields land right behind the last member, so a non-empty value has to begin with a
    // comma. They may repeat a member given here: with "MaxBuyCount": 1 appended, the record holds
    // both 2 and 1, and the tests count on the later one winning. Doubled braces are how fmt
    // writes a single literal brace.
    return fmt::format(R"({{"ID": "{}", "ProductID": "{}", "IsActive": true, "ActiveDays": [0, 1, 2, 3, 4, 5, 6],
        "ShowAvailability": true, "MaxBuyCount": 2, "PurchaseType": "Daily", "StartLevel": 2, "EndLevel": 9999,
        "IapButton": true {}}})",
                       id, product, fields);
}

/// The home screen at level 12, whose levels are won with two taps.
class OffersTest : public BoardTest {
protected:
    // The balance is stored before the boot, so the game starts with it and the tests can name
    // exact sums afterwards. A ladder test that needs a lower level than 12 passes its own.
    void OpenHome(int coins, int level = 12) {
        options.preferences["KX_MONEY"] = coins;
        BootAt(level, 4);
    }
    // Returns as soon as the sheet's buy button is tapped, not when the store has answered.
    // Callers follow it with a wait on the coins or another result; checking at once would read
    // the state before the purchase.
    void Buy(std::string_view button) {
        TapButton(button);
        WaitForText(kSheet);
        TapButton("StoreBuyButton");
    }
    // The service is looked up at every call instead of being kept, so the helper holds nothing
    // from before a Kill or Restart and can be used on both sides of one.
    static int Coins() { return Service<IWalletAPI>()->GetBalance(Currency::Coins); }
    static Ref<IAPOfferManager> Offers() { return Service<IAPOfferManager>(); }
};

TEST_F(OffersTest, TheSessionStartShowsTheFirstOffersInOrderOneAfterTheOther) {
    // The panel table serves these ids with the weekend, champion's and summer panels.
    Config(R"({"iap_offer_config_v6": {"IsActive": true, "Order": ["weekend_offer", "olympic_offer", "summer_offer"],
        "OfferDatas": [)" +
           Offer("weekend_offer", "vantor_coinpack_550") + "," + Offer("olympic_offer", "vantor_timed_ego_offer") +
           "," + Offer("summer_offer", "vantor_unlimitedlives_coins_01") + "]}}");
    // Three offers are configured and no SessionMaxOfferCount is given, so this also checks the
    // limit that applies without one: two popups at the start, and the third offer stays away.
    OpenHome(40);
    WaitForText("Weekend Deal");
    EXPECT_FALSE(Sees("Champion's Pack"));
    // The event name is put together from the product, not the offer's id, and from how the popup
    // came up: forced when it opened by itself, mainmenu when the player tapped the button.
    EXPECT_EQ(EventsNamed("vantor_coinpack_550_popup_shown_forced").size(), 1u);
    TapButton("CloseButton");
    WaitForText("Champion's Pack");
    // The bundle of three boosters alike shows as one cell.
    EXPECT_TRUE(Sees("1000"));
    TapButton("CloseButton");
    WaitForHomeSteps();
    // Checked only after the home screen's steps have ended. Any earlier, a third popup that was
    // still on its way would go unnoticed.
    EXPECT_FALSE(Sees("Summer Bundle"));

    // The sales button offers the same first two, and never again by itself this session.
    TapButton("SalesButton");
    WaitForText("Weekend Deal");
    EXPECT_EQ(EventsNamed("vantor_coinpack_550_popup_shown_mainmenu").size(), 1u);
}

TEST_F(OffersTest, AnOfferOfAProductThatTheCatalogueLacksIsLeftOutAndTheOthersShow) {
    // The unknown product sits first in the order on purpose: leaving the offer out must neither
    // stop the chain there nor use up the turn of the offer behind it.
    Config(R"({"iap_offer_config_v6": {"IsActive": true, "Order": ["weekend_offer", "olympic_offer"],
        "OfferDatas": [)" +
           Offer("weekend_offer", "nope_product") + "," + Offer("olympic_offer", "vantor_timed_ego_offer") + "]}}");
    OpenHome(40);
    WaitForText("Champion's Pack");
    EXPECT_FALSE(Sees("Weekend Deal"));
    // One line in the log tells whoever maintains the record which offer and which product do not
    // match; it is counted here before the sales button goes through the offers again.
    EXPECT_EQ(Logged("The offer weekend_offer sells nope_product, which the catalogue does not hold"), 1);
    TapButton("CloseButton");
    WaitForHomeSteps();
    EXPECT_FALSE(Sees("Weekend Deal")) << "nothing opens empty after it";
    TapButton("SalesButton");
    WaitForText("Champion's Pack");
    EXPECT_FALSE(Sees("Weekend Deal"));
}

TEST_F(OffersTest, APurchaseCountsOnceForOffersThatShareAProductAndASoldOutOfferIsGone) {
    // Both offers sell one product and the purchase count is stored under the product's name, so
    // they share it. With two sales allowed a day, two purchases of the first offer also sell out
    // the second, which was never bought itself.
    Config(R"({"iap_offer_config_v6": {"IsActive": true, "Order": ["weekend_offer", "olympic_offer"],
        "ShowNextOfferOnBuy": false, "OfferDatas": [)" +
           Offer("weekend_offer", "vantor_coinpack_550") + "," + Offer("olympic_offer", "vantor_coinpack_550") + "]}}");
    // Taken before the boot, so that the wait further down can tell a run of the steps that ended
    // in the meantime from one that never took place.
    const int steps = HomeStepsRun();
    OpenHome(40);
    WaitForText("Available 2/2");
    Buy("Buy_weekend_offer");
    // 40 coins plus the pack's 550 make 590; the second purchase brings 590 + 550 = 1140.
    ASSERT_TRUE(WaitUntil([] { return Coins() == 590; }));
    // Bought, the popup closes and the queued one is dropped.
    Wait(1);
    EXPECT_FALSE(Sees("Champion's Pack"));
    EXPECT_EQ(Get("iap_offer_purchased_countvantor_coinpack_550"), 1);
    EXPECT_EQ(EventsNamed("vantor_coinpack_550_popup_claimed_forced").size(), 1u);
    // One of two sales is used, so the other offer is still running although its popup was dropped
    // from the queue. Dropping a popup and selling out an offer are separate things.
    EXPECT_TRUE(Offers()->CheckOfferActive("olympic_offer"));
    // The steps may have ended with the popup.
    WaitForHomeSteps({}, steps);

    TapButton("SalesButton");
    WaitForText("Available 1/2");
    Buy("Buy_weekend_offer");
    ASSERT_TRUE(WaitUntil([] { return Coins() == 1140; }));
    Wait(1);
    EXPECT_EQ(Get("iap_offer_purchased_countvantor_coinpack_550"), 2);
    EXPECT_FALSE(Offers()->CheckOfferActive("weekend_offer"));
    EXPECT_FALSE(Offers()->CheckOfferActive("olympic_offer"));
    // With both offers sold out the sales button has nothing left to open, so it goes away too.
    EXPECT_FALSE(CanTap("SalesButton"));

    // Sold out for today, it stays away across a restart on the same day.
    Restart(TimeSpan::FromHours(1));
    WaitForHomeSteps();
    Wait(1);
    EXPECT_FALSE(Sees("Weekend Deal"));
    EXPECT_FALSE(CanTap("SalesButton"));
}

TEST_F(OffersTest, ACoinOfferThatCannotBePaidForOpensTheShopAndSellsAfterATopUp) {
    // The appended fields turn the offer from a store purchase into one paid with 500 coins. The
    // player holds 300, so the first tap cannot pay for it.
    Config(R"({"iap_offer_config_v6": {"IsActive": true, "Order": ["olympic_offer"], "OfferDatas": [)" +
           Offer("olympic_offer", "vantor_timed_ego_offer", R"(, "IapButton": false, "CoinAmount": 500)") + "]}}");
    OpenHome(300);
    WaitForText("500");
    TapButton("Buy_olympic_offer");
    // The coin shop opens in place of the offer.
    ASSERT_TRUE(WaitUntil([&] { return CanTap("vantor_coinpack_550"); }));
    EXPECT_FALSE(Sees("Champion's Pack"));
    // The failed attempt must leave no trace: no coins taken and no purchase counted, or the offer
    // would lose one of its sales for nothing.
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(Get("iap_offer_purchased_countvantor_timed_ego_offer"), 0);
    Buy("vantor_coinpack_550");
    // 300 + 550 = 850, which now covers the price of 500.
    ASSERT_TRUE(WaitUntil([] { return Coins() == 850; }));
    Wait(1);
    TapButton("HomeTab");

    // The offer is back on the home screen after the detour through the shop, so its button can be
    // tapped without opening it from the sales button again.
    TapButton("Buy_olympic_offer");
    // The price goes and the pack's coins come: 850 - 500 + 1000 = 1350. The purchase is counted
    // under the product's name just as one paid through the store would be.
    ASSERT_TRUE(WaitUntil([] { return Coins() == 1350; }));
    EXPECT_EQ(Get("iap_offer_purchased_countvantor_timed_ego_offer"), 1);
    Wait(0.5);
    EXPECT_FALSE(Sees("Champion's Pack"));
}

TEST_F(OffersTest, AKillJustAfterTheAnswerOfABuyOneGetOneKeepsBothPacks) {
    // Two products separated by a comma make a buy one, get one: the first is sold through the
    // store, the second comes free with it, and the purchase is counted under the first.
    Config(R"({"iap_offer_config_v6": {"IsActive": true, "Order": ["bogo_offer"], "OfferDatas": [)" +
           Offer("bogo_offer", "vantor_coinpack_550,vantor_timed_ego_offer") + "]}}");
    OpenHome(40);
    WaitForText("Free!");
    Buy("Buy_bogo_offer");
    // Waits for any change instead of the full sum. Waiting for 1590 would also pass if the free
    // pack arrived some frames after the paid one, and a kill in between would then lose it.
    ASSERT_TRUE(WaitUntil([] { return Coins() > 40; }));
    // The paid pack and the free one are the player's in the frame of the answer.
    EXPECT_EQ(Coins(), 40 + 550 + 1000);
    Kill();
    Restart();
    // Still on sale once more, it opens again by itself.
    WaitForText("Free!");
    // The same balance as before the kill shows both that the packs were stored in time and that
    // the restart does not pay the purchase a second time.
    EXPECT_EQ(Coins(), 1590);
    EXPECT_EQ(Get("iap_offer_purchased_countvantor_coinpack_550"), 1);
}

TEST_F(OffersTest, ASoldOutBuyOneGetOneNeitherCountsNorPaysTheShopsLaterSalesOfItsPack) {
    // With a single sale allowed, the first purchase ends the offer. The test then buys the
    // offer's paid product in the coin shop, where nothing of the ended offer may cling to it.
    Config(R"({"iap_offer_config_v6": {"IsActive": true, "Order": ["bogo_offer"], "OfferDatas": [)" +
           Offer("bogo_offer", "vantor_coinpack_550,vantor_timed_ego_offer", R"(, "MaxBuyCount": 1)") + "]}}");
    const int steps = HomeStepsRun();
    OpenHome(40);
    WaitForText("Free!");
    Buy("Buy_bogo_offer");
    ASSERT_TRUE(WaitUntil([] { return Coins() == 40 + 550 + 1000; }));
    // The popup closes by itself once sold out, and the home screen's steps end.
    WaitForHomeSteps({}, steps);
    EXPECT_FALSE(Offers()->CheckOfferActive("bogo_offer"));

    // The same pack from the coin shop is only that pack.
    TapButton("ShopTab");
    Buy("vantor_coinpack_550");
    // Any rise ends the wait; the second that follows gives a wrongly added free pack time to
    // arrive before the exact sum is checked. Only 550 may come, so 1590 becomes 2140.
    ASSERT_TRUE(WaitUntil([] { return Coins() > 1590; }));
    Wait(1);
    EXPECT_EQ(Coins(), 1590 + 550);
    // Still 1 after two sales of the product. A shop sale is not counted for an offer that is no
    // longer running, in contrast to the running offer of the next test.
    EXPECT_EQ(Get("iap_offer_purchased_countvantor_coinpack_550"), 1);
}

TEST_F(OffersTest, TheShopSellsTheSegmentsPackOfARunningOfferAndCountsItUnderTheOffersOwn) {
    // Separate calls of Config add up as long as they name different records: this one fills the
    // shop, the next adds the offers, and both hold at the boot.
    Config(R"({"SHOP_CONFIG_V3": {"Products": [
        {"ProductId": "vantor_unlimitedlives_coins_01", "ShowInShop": true, "Coins": 1500, "UnlimitedLives": 60,
         "BundleName": "Lives and coins", "Tag": "Weekend"},
        {"ProductId": "vantor_coinpack_550", "ShowInShop": true, "Coins": 550}]}})");
    // The offer's own product is the lives pack, while players of the second segment get the 550
    // coin pack in its place. The two differ in coins, 1500 against 550, so the balance shows
    // which one was delivered.
    Config(R"({"iap_offer_config_v6": {"IsActive": true, "Order": ["weekend_offer"], "OfferDatas": [)" +
           Offer("weekend_offer", "vantor_unlimitedlives_coins_01",
                 R"(, "MaxBuyCount": 1, "Segments": [{"ID": "segment2", "ProductID": "vantor_coinpack_550"}])") +
           "]}}");
    // A player who bought nothing for thirty days falls into the second segment.
    options.preferences["IAP_REVENUE_LAST_30_DAYS"] = R"({"FirstCheckedDate": "10/01/2026 12:00:00",
        "LastCheckedDate": "12/25/2026 12:00:00", "Revenues": []})";
    OpenHome(40);
    WaitForText("Weekend Deal");
    TapButton("CloseButton");
    WaitForHomeSteps();
    TapButton("ShopTab");
    WaitForText("AVAILABLE 1/1");
    EXPECT_TRUE(Sees("Lives and coins"));
    // The button still carries the name of the offer's own product, yet the purchase pays the
    // segment's pack: 40 + 550 = 590, not 1540.
    Buy("vantor_unlimitedlives_coins_01");
    ASSERT_TRUE(WaitUntil([] { return Coins() == 590; }));
    // Counting under the offer's own product keeps one count for the offer whatever segment the
    // player is in. That count reaches the maximum of 1 here, which ends the offer and takes its
    // entry out of the shop.
    EXPECT_EQ(Get("iap_offer_purchased_countvantor_unlimitedlives_coins_01"), 1);
    Wait(0.5);
    EXPECT_FALSE(CanTap("vantor_unlimitedlives_coins_01"));
    EXPECT_FALSE(Offers()->CheckOfferActive("weekend_offer"));
}

TEST_F(OffersTest, TheSpecialOfferHasAButtonInItsSeasonsSkinAndTheSalesButtonLeavesItOut) {
    // The special offer also stands first in the order and only one popup is allowed at the start,
    // so the start uses up its single turn on it and the weekend offer is left for the sales
    // button.
    Config(R"({"iap_offer_config_v6": {"IsActive": true, "SpecialOffer": "halloween_offer",
        "Order": ["halloween_offer", "weekend_offer"], "SessionMaxOfferCount": 1, "OfferDatas": [)" +
           Offer("halloween_offer", "vantor_timed_ego_offer") + "," + Offer("weekend_offer", "vantor_coinpack_550") +
           "]}}");
    OpenHome(40);
    // The session start leaves the special offer in.
    WaitForText("Spooky Sale");
    TapButton("CloseButton");
    WaitForHomeSteps();
    const Ref<Object> special = FindNamed(*Offers()->specialOfferButton->SceneObject(), "SpecialOfferButton");
    ASSERT_TRUE(WaitUntil([&] { return CanTap("SpecialOfferButton"); })) << Screen();
    // All three skins are children of the one button, so it is not enough that the right one is
    // on; the others have to be off, or they would lie over each other.
    for (const char* skin : {"Skin_halloween_offer", "Skin_4th_of_july", "Skin_thanksgiving_offer"}) {
        EXPECT_EQ(FindNamed(*special, skin)->IsActiveSelf(), std::string_view(skin) == "Skin_halloween_offer") << skin;
    }
    TapButton("SalesButton");
    WaitForText("Weekend Deal");
    EXPECT_FALSE(Sees("Spooky Sale"));
    TapButton("CloseButton");
    Wait(0.5);
    TapButton("SpecialOfferButton");
    WaitForText("Spooky Sale");
    EXPECT_EQ(EventsNamed("vantor_timed_ego_offer_popup_shown_mainmenu").size(), 1u);
}

TEST_F(OffersTest, TheSalesButtonIsThereFromTheFirstVisitWhenTheSessionStartShowsNothing) {
    // With a limit of 0 no popup ever opens and closes at the start, so the button cannot depend
    // on a popup closing to appear.
    Config(R"({"iap_offer_config_v6": {"IsActive": true, "Order": ["weekend_offer"], "SessionMaxOfferCount": 0,
        "OfferDatas": [)" +
           Offer("weekend_offer", "vantor_coinpack_550") + "]}}");
    OpenHome(40);
    WaitForHomeSteps();
    EXPECT_TRUE(WaitUntil([&] { return CanTap("SalesButton"); })) << Screen();
    EXPECT_FALSE(Sees("Weekend Deal"));
}

TEST_F(OffersTest, TheNoAdsButtonOpensTheTimedNoAdsOfferOnItsDaysAndItsOwnPopupOnOthers) {
    // The test's clock stands on a Saturday, 6.
    const std::pair<const char*, const char*> cases[] = {{"[6]", "Buy_noads"}, {"[1]", "AcceptButton"}};
    levelNumber = 16;
    Provide({TestLevel({"RR"}, "R2")});
    bool booted = false;
    for (const auto& [days, button] : cases) {
        SCOPED_TRACE(days);
        // Emptied on each pass so that the second case does not start from the record of the
        // first, since Config adds to what is already there.
        options.remote = {};
        Config(R"({"iap_offer_config_v6": {"IsActive": true, "Order": ["noads", "weekend_offer"],
            "SessionMaxOfferCount": 0, "OfferDatas": [)" +
               Offer("noads", "noads", fmt::format(R"(, "ActiveDays": {}, "MaxBuyCount": 1)", days)) + "," +
               Offer("weekend_offer", "vantor_coinpack_550") + "]}}");
        options.preferences["LEVEL"] = 12;
        // Boots on the first pass and restarts on the second, after the Kill at the end of the
        // loop. The exchange hands back the old value and sets the flag in one go.
        std::exchange(booted, true) ? Restart() : Boot();
        WaitForHomeSteps();
        TapButton("NoAdsButton");
        EXPECT_TRUE(WaitUntil([&] { return CanTap(button); })) << Screen();
        Kill();
    }
}

TEST_F(OffersTest, LivesOfAPackReadAsHoursFromAnHourOn) {
    // Below 60 minutes the text stays in minutes. From there it is hours with at most two decimals
    // and no trailing zeros: 90 / 60 gives 1.5, 100 / 60 is rounded to 1.67, and 180 / 60 is plain
    // 3.
    const std::pair<int, const char*> cases[] = {{30, "30m"}, {60, "1h"}, {90, "1.5h"}, {100, "1.67h"}, {180, "3h"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(LivesHoursText(minutes), text) << minutes;
}

TEST_F(OffersTest, WithTheBuiltInRecordNoOfferShows) {
    // No Config call comes before this, so the game falls back on the record it carries itself.
    OpenHome(40);
    WaitForHomeSteps();
    EXPECT_FALSE(CanTap("SalesButton"));
    EXPECT_FALSE(Offers()->CheckOfferActive("vip_offer"));
    // A count of 0 against a maximum of 0 reads as reached, so callers asking whether the offer
    // may still be sold get a no even though nothing was bought.
    EXPECT_TRUE(Offers()->GetOfferReachedMaxBuyCount("vip_offer"));
    EXPECT_EQ(Offers()->GetOfferCurrentBuyCountAndMaxBuyCount("vip_offer"), std::pair(0, 0));
}

/// A level lost to a full bench, with the carousel switched on.
class CarouselTest : public BoardTest {
protected:
    // Set in the constructor so that the values are there before Lose starts the level. The 100
    // coins are the base of the sums in the tests below.
    CarouselTest() {
        options.preferences["life_timer_has_unlimited_checked_"] = 1;
        options.preferences["KX_MONEY"] = 100;
    }
    // Five greens are tapped out of the front of the row without the red that the waiting bus
    // needs. Returning only once the popup's text shows lets callers tap its buttons straight
    // away.
    void Lose() {
        Play(kCrowded);
        for (int x = 0; x < 5; ++x) TapCell(x, 0);
        Settle();
        WaitForText("Out of space!");
    }
    static int Coins() { return Service<IWalletAPI>()->GetBalance(Currency::Coins); }
};

TEST_F(CarouselTest, ALossShowsThePagesAndBuyingOnePaysItAndLetsTheLevelGoOn) {
    Config(R"({"ego_config_v3": {"IsActive": true, "OfferDatas": [{"ID": "vantor_coinpack_550"},
        {"ID": "vantor_unlimitedlives_coins_01"}]}})");
    Lose();
    ASSERT_TRUE(CanTap("EGOBuy_vantor_coinpack_550"));
    TapButton("EGOBuy_vantor_coinpack_550");
    WaitForText(kSheet);
    TapButton("StoreBuyButton");
    // 100 + 550 = 650. Carrying on then costs 600, which leaves the 50 checked at the end; without
    // the pack the player could not have paid for it.
    ASSERT_TRUE(WaitUntil([] { return Coins() == 650; }));
    EXPECT_EQ(EventsNamed("iap_item_tapped").size(), 1u);
    // The coins pay for carrying on.
    TapButton("ContinueButton");
    Settle();
    EXPECT_EQ(State(), "playing");
    EXPECT_EQ(Coins(), 50);
}

TEST_F(CarouselTest, TheCountdownPageCountsDownOnTheFirstLossAndStandsStillWhileItsPurchaseIsPending) {
    Config(R"({"ego_config_v3": {"IsActive": true, "SpecialOfferActive": true, "SpecialOfferDuration": 10,
        "OfferDatas": [], "SpecialOfferData": {"ID": "vantor_timed_ego_offer"}}})");
    Lose();
    WaitForText("10s");
    // Slightly more than two seconds, so the label has surely changed from 10 to 8 and is far from
    // its next change.
    Wait(2.05);
    EXPECT_TRUE(Sees("8s"));
    TapButton("EGOBuy_vantor_timed_ego_offer");
    WaitForText(kSheet);
    // Three seconds pass with the store sheet open and the label must not move: the player does
    // not lose the offer while deciding. After the cancel it runs on from 8, so two seconds later
    // it reads 6.
    Wait(3);
    EXPECT_TRUE(Sees("8s"));
    // A second tap of the sheet's cancel, or another page's failure, must not set it running while pending.
    TapButton("StoreCancelButton");
    Wait(2.05);
    EXPECT_TRUE(Sees("6s"));

    TapButton("EGOBuy_vantor_timed_ego_offer");
    TapButton("StoreBuyButton");
    // 100 coins and the pack's 1000. The page goes after the sale, so it cannot be bought twice.
    ASSERT_TRUE(WaitUntil([] { return Coins() == 1100; }));
    Wait(0.5);
    EXPECT_FALSE(CanTap("EGOBuy_vantor_timed_ego_offer"));
}

TEST_F(CarouselTest, LockedBoostersHideTheirPagesAndOnlyThoseComeBack) {
    // At level 2 every booster is still locked: the bundle page goes, the coin page stays, and the seasonal page of an
    // offer that does not run stays away throughout.
    Config(R"({"ego_config_v3": {"IsActive": true, "OfferDatas": [{"ID": "vantor_coinpack_550"},
        {"ID": "vantor_timed_ego_offer"}, {"ID": "vantor_thanksgivingoffer"}]}})");
    Lose();
    const Ref<EndGameOfferManager> carousel =
        Service<LifeController>()->failedPopupOutOfSlots->offers.As<EndGameOfferManager>();
    // Lists the products of the pages whose own active flag is set, in the carousel's order. It
    // reads the pages again at every call, so one lambda serves before and after each change.
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const Ref<EndGameOfferView>& page : carousel->OfferViews()) {
            if (page->SceneObject()->IsActiveSelf()) names.push_back(page->InitProductID());
        }
        return names;
    };
    EXPECT_THAT(shown(), testing::ElementsAre("vantor_coinpack_550"));
    EXPECT_EQ(carousel->ActiveOfferCount(), 1);

    // Once nothing is locked, what the lock hid comes back, and only that.
    carousel->HideOffersWith({});
    EXPECT_THAT(shown(), testing::ElementsAre("vantor_coinpack_550", "vantor_timed_ego_offer"));
    // The bundle holds this booster among others; one locked reward is enough to hide a page.
    carousel->HideOffersWith({RewardUIType::AddSlotBooster});
    EXPECT_THAT(shown(), testing::ElementsAre("vantor_coinpack_550"));
}

TEST_F(CarouselTest, TheCountdownPageLeadsAndTheDaysPagesFollowInTheirOrderEachUnderItsDot) {
    // Both durations are far longer than the test runs, so neither the countdown's end nor a page
    // turning by itself can disturb what the taps bring up.
    Config(R"({"ego_config_v3": {"IsActive": true, "SpecialOfferActive": true, "SpecialOfferDuration": 100,
        "OfferChangeDuration": 100, "SpecialOfferData": {"ID": "vantor_timed_ego_offer"},
        "OfferDatas": [{"ID": "vantor_coinpack_550"}, {"ID": "vantor_unlimitedlives_coins_01"}]}})");
    Lose();
    // One page shows at a time; each dot brings its own.
    const std::array pages{"EGOBuy_vantor_timed_ego_offer", "EGOBuy_vantor_coinpack_550",
                           "EGOBuy_vantor_unlimitedlives_coins_01"};
    EXPECT_TRUE(CanTap(pages[0])) << Screen();
    for (size_t page = 0; page < pages.size(); ++page) {
        // The dots are collected anew for each page. All of them share one name, so they are told
        // apart by their place in the list, which has to match the order of the pages.
        std::vector<ui::SeenButton> dots = ui::ReachableButtons();
        std::erase_if(dots, [](const ui::SeenButton& button) { return button.name != "DotButton"; });
        ASSERT_EQ(dots.size(), pages.size()) << Screen();
        Tap(dots[page].rect.Center());
        Wait(1);
        // Checks every page against every dot: exactly the chosen one can be tapped, which also
        // catches two pages lying in reach at once.
        for (size_t other = 0; other < pages.size(); ++other) EXPECT_EQ(CanTap(pages[other]), other == page) << page;
    }
}

TEST_F(CarouselTest, APageChosenByItsDotStaysAFullPeriodBeforeThePagesTurnOnFromIt) {
    // The pages turn every 4 seconds. The waits below are chosen around that period, so a change
    // of one needs the others looked at again.
    Config(R"({"ego_config_v3": {"IsActive": true, "OfferChangeDuration": 4,
        "OfferDatas": [{"ID": "vantor_coinpack_550"}, {"ID": "vantor_unlimitedlives_coins_01"},
        {"ID": "vantor_coinpack_2750"}]}})");
    Lose();
    const std::array pages{"EGOBuy_vantor_coinpack_550", "EGOBuy_vantor_unlimitedlives_coins_01",
                           "EGOBuy_vantor_coinpack_2750"};
    const auto showing = [&] {
        std::string shown;
        for (const char* page : pages) {
            if (CanTap(page)) shown = page;
        }
        return shown;
    };
    ASSERT_EQ(showing(), pages[0]) << Screen();
    // The third page, chosen a second before the first would have turned by itself.
    Wait(3);
    std::vector<ui::SeenButton> dots = ui::ReachableButtons();
    std::erase_if(dots, [](const ui::SeenButton& button) { return button.name != "DotButton"; });
    ASSERT_EQ(dots.size(), pages.size()) << Screen();
    Tap(dots[2].rect.Center());
    // 6.5 seconds after the loss but only 3.5 after the tap. If the tap did not start the period
    // afresh, the page would have turned at second 4 and the check would find another one.
    Wait(3.5);
    EXPECT_EQ(showing(), pages[2]) << "still the chosen page";
    // A full period after the tap, the pages turn on from the one chosen.
    Wait(1.5);
    EXPECT_EQ(showing(), pages[0]) << Screen();
}

TEST_F(CarouselTest, ThePremiumPassBoughtFromItsPageAfterACancelOpensTheTilesItPromisedAndTheLevelGoesOn) {
    // The shipped records supply the carousel and the pass; the call after it replaces the
    // calendar, so that the pass runs on the test's date and from level 2.
    ShippedConfig();
    Config(R"({"events_config_v3": {"Events": [{"EventType": "BattlePass", "IsActive": true, "TimeType": "Monthly",
        "StartHour": 0, "EndHour": 23, "StartLevel": 2}]}})");
    Lose();
    // The size before the purchase, to be compared once the level goes on. The test asks only for
    // more places, not for a fixed number.
    const size_t places = Bench().size();
    TapButton("EGOBuy_vantor_battlepass_premium");
    TapButton("BuyPremiumPassButton");
    WaitForText(kSheet);
    // Cancelled, the pass's panel stays for another try, which still counts as the page's.
    TapButton("StoreCancelButton");
    // The second try starts from the pass's panel, not from the carousel page. The purchase must
    // still be credited to the page, or the pass would be bought while the level stayed lost.
    TapButton("BuyPremiumPassButton");
    TapButton("StoreBuyButton");
    ASSERT_TRUE(WaitUntil([] { return BattlePassStore::GetPremiumActive(); }));
    Settle();
    EXPECT_EQ(State(), "playing");
    EXPECT_FALSE(Sees("Out of space!"));
    EXPECT_GT(Bench().size(), places);
    // The balance is untouched: the pass pays for carrying on, and the coin price of the continue
    // button is not charged as well.
    EXPECT_EQ(Coins(), 100);
}

TEST_F(CarouselTest, ThePassPageOffersThePremiumMaximumOfLivesThatThePremiumPassGives) {
    // The shipped record names 8; a record that names none, or fewer than the usual 5, leaves the usual 5.
    const std::pair<std::optional<int>, const char*> kCases[] = {
        {8, "8 lives"}, {std::nullopt, "5 lives"}, {3, "5 lives"}};
    for (const auto& [named, shown] : kCases) {
        SCOPED_TRACE(shown);
        // Loaded on every pass because the previous one edited the pass's record; the edit has to
        // start from the shipped text again.
        ShippedConfig();
        Config(R"({"events_config_v3": {"Events": [{"EventType": "BattlePass", "IsActive": true, "TimeType": "Monthly",
            "StartHour": 0, "EndHour": 23, "StartLevel": 2}]}})");
        Json::Object record = Json::Parse(options.remote.at("battle_pass_event_config_v3")).AsObject();
        // The member is taken out before a new one is added, so the record never holds it twice,
        // and the case without a number really lacks it.
        std::erase_if(record, [](const Json::Member& member) { return member.key == "PremiumMaxLivesCount"; });
        if (named) record.push_back({"PremiumMaxLivesCount", *named});
        options.remote["battle_pass_event_config_v3"] = Json(record).Dump();
        // Each case gets a folder of its own, data-8, data-0 and data-3, so nothing saved in one
        // pass reaches the next. The 0 only names the folder; it is not put into the record.
        options.dataFolder = folder / fmt::format("data-{}", named.value_or(0));
        options.preferences["life_timer_has_unlimited_checked_"] = 1;
        options.preferences["KX_MONEY"] = 100;
        Lose();
        ASSERT_TRUE(WaitUntil([&] { return CanTap("EGOBuy_vantor_battlepass_premium"); })) << Screen();
        EXPECT_TRUE(Sees(shown)) << Screen();
        // stoi reads the leading digits and stops at the space, so "8 lives" gives 8. The page's
        // promise and the rule the game applies are thus compared with the same number.
        EXPECT_EQ(Service<LifeController>()->PremiumMaxLives(), std::stoi(shown));
        ShutDown();
    }
}

/// The calendar entry of a ladder that runs all week around the test's clock.
std::string LadderEntry(std::string_view type, int startLevel = 2) {
    // Calendar dates are written day first, whereas the end date the ladder stores in the
    // preferences is month first: 31/12/2026 here is 12/31/2026 there. Tests that prepare a stored
    // ladder have to use both forms for the same moment.
    return fmt::format(R"({{"events_config_v3": {{"Events": [{{"EventType": "{}", "IsActive": true, "TimeType": "Date",
        "StartDate": "20/12/2026 00:00:00", "EndDate": "31/12/2026 23:59:59", "StartLevel": {}}}]}}}})",
                       type, startLevel);
}

/// A ladder's tiers: a free one, then a paid one and a free one.
std::string LadderTiers(std::string_view type) {
    // Tiers are addressed by their place from 0, as in LadderClaim_0. The paid one names no
    // reward, since its coins come from the store's product; the free ones list theirs and need a
    // product name only as an id.
    return fmt::format(R"({{"ladder_offer_config_v2": {{"LadderOffers": [{{"OfferType": "{}", "TierDatas": [
        {{"Type": "Free", "ProductID": "first_free", "Coins": 100, "DoubleBus": 1}},
        {{"Type": "IAP", "ProductID": "vantor_coinpack_550"}},
        {{"Type": "Free", "ProductID": "second_free", "Undo": 2}}]}}]}}}})",
                       type);
}

class LadderTest : public OffersTest {
protected:
    // Starts the three boosters from none. The tests still read the counters after the boot and
    // compare differences, so anything handed out at the start does not upset them.
    LadderTest() {
        for (const char* counter :
             {"COUNTER_ADD_SLOTS_BOOSTER", "COUNTER_UNDO_BOOSTER", "COUNTER_MULTIPLEBUS_BOOSTER"}) {
            options.preferences[counter] = 0;
        }
    }
    // The stored number is the place of the tier to claim next: 0 for a new ladder and, with three
    // tiers, 3 once all are claimed. A key that was never written reads as 0.
    static int Tier(std::string_view type) { return Counter(fmt::format("ladder_offer_current_tier{}", type)); }
    static int Counter(const std::string& key) { return ReadStored(key, 0); }
};

TEST_F(LadderTest, TheColumnOpensByItselfOnceAndItsFreeTierPaysAndMovesTheLadderOn) {
    // Only the calendar is configured, so the tiers come from the record the game carries: the
    // first pays 300 coins, one slot booster and two undo boosters.
    Config(LadderEntry("LadderOffer_Default"));
    OpenHome(0, 2);
    WaitForText("Treasure Ladder");
    const Json::Array shown = EventsNamed("ladder_offer_shown_forced");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["params"]["id"], "ladder_offer_1");
    EXPECT_FALSE(CanTap("LadderClaim_1"));

    const int slots = Counter("COUNTER_ADD_SLOTS_BOOSTER");
    const int undo = Counter("COUNTER_UNDO_BOOSTER");
    TapButton("LadderClaim_0");
    // Checked without any wait after the tap. The rewards and the step are settled at once, and
    // the card's animation merely follows, so leaving during it costs the player nothing.
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(Counter("COUNTER_ADD_SLOTS_BOOSTER"), slots + 1);
    EXPECT_EQ(Counter("COUNTER_UNDO_BOOSTER"), undo + 2);
    EXPECT_EQ(Get("ladder_offer_current_tierLadderOffer_Default"), 1);
    std::vector<Json> claimed;
    std::vector<std::string> sources;
    for (const Json& event : Events()) {
        if (event["name"] == "ladder_offer_item_claimed_forced") claimed.push_back(event);
        if (event["name"] == "transaction") sources.push_back(event["params"]["source"].AsString());
    }
    ASSERT_EQ(claimed.size(), 1u);
    // The two numbers count differently: the item's id starts at 1, the step at 0, and both mean
    // the first tier. The source of the transactions is that id with ladder_offer_ put before it.
    EXPECT_EQ(claimed[0]["params"]["item_id"], "ladder_offer_non_iap_1");
    EXPECT_EQ(claimed[0]["params"]["step"], 0);
    EXPECT_THAT(sources, testing::Contains("ladder_offer_ladder_offer_non_iap_1"));

    // Closed once its claim has played, it waits for its button, and the next tier is the one to claim.
    Wait(2);
    TapButton("CloseButton");
    WaitForHomeSteps();
    // A new session opens the ladder by itself again, so it has to be closed once more before the
    // button can open it as the player would.
    Restart();
    WaitForText("Treasure Ladder");
    TapButton("CloseButton");
    WaitForHomeSteps();
    TapButton("LadderOfferButton");
    WaitForText("Treasure Ladder");
    EXPECT_EQ(EventsNamed("ladder_offer_shown_mainmenu").size(), 1u);
    EXPECT_TRUE(CanTap("LadderClaim_1"));
}

struct LadderCase {
    const char* type;
    const char* title;
};

class LadderLayoutTest : public LadderTest, public testing::WithParamInterface<LadderCase> {};

// Runs once for each layout with the same three tiers, so the columns, the path and the wheel are
// held to the same rules for claiming, whatever they look like.
TEST_P(LadderLayoutTest, ClaimsItsTiersInTurnThroughTheStoreToo) {
    const auto [type, title] = GetParam();
    Config(LadderEntry(type));
    Config(LadderTiers(type));
    OpenHome(0, 3);
    WaitForText(title);
    Wait(2);
    ExpectTidyScreen(type);
    const int doubleBus = Counter("COUNTER_MULTIPLEBUS_BOOSTER");
    TapButton("LadderClaim_0");
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Counter("COUNTER_MULTIPLEBUS_BOOSTER"), doubleBus + 1);
    EXPECT_EQ(Tier(type), 1);
    // The free tier after the paid one stays locked until the store has answered.
    Wait(3);
    // Tapped by name because a locked tier is not expected to pass as a button in reach. The tap
    // has to be without effect on the step.
    TapName("LadderClaim_2");
    EXPECT_EQ(Tier(type), 1);
    Buy("LadderClaim_1");
    // 100 coins from the free tier plus 550 from the store. The step moves to 2 with that answer,
    // which opens the last free tier.
    ASSERT_TRUE(WaitUntil([] { return Coins() == 650; }));
    EXPECT_EQ(Tier(type), 2);
    Wait(3);
    TapButton("LadderClaim_2");
    // One past the last place: the ladder is finished. That sends the event for all items and
    // takes the main button away once the screen is closed.
    EXPECT_EQ(Tier(type), 3);
    EXPECT_EQ(EventsNamed("ladder_offer_all_items_claimed").size(), 1u);
    Wait(3);
    TapButton("CloseButton");
    WaitForHomeSteps();
    EXPECT_FALSE(CanTap("LadderOfferButton"));
}

// The names of the runs drop the 12 characters of "LadderOffer_", leaving Default, ZigZag and
// Wheel, so a single layout can be picked by a test filter.
INSTANTIATE_TEST_SUITE_P(Layouts, LadderLayoutTest,
                         testing::Values(LadderCase{"LadderOffer_Default", "Treasure Ladder"},
                                         LadderCase{"LadderOffer_ZigZag", "Winding Road"},
                                         LadderCase{"LadderOffer_Wheel", "Prize Wheel"}),
                         [](const auto& info) { return std::string(info.param.type).substr(12); });

/// The wheel's cards by tier, those that show.
std::map<int, Ref<LadderOfferTier>> WheelCards() {
    // Built afresh at each call, because a claim takes one card off the wheel and brings in
    // another. A map kept from before a claim would go on naming the old set.
    std::map<int, Ref<LadderOfferTier>> cards;
    for (const Ref<LadderOfferTier>& card :
         Service<LadderOfferStep>()->ActiveOfferPanel()->wheel->FindAll<LadderOfferTier>()) {
        if (card->SceneObject()->IsActive()) cards[card->Index()] = card;
    }
    return cards;
}

/// Degrees from -180 to 180.
float Turned(Quat rotation) {
    // Adding 540 before the remainder and taking off 180 after it maps 315 to 855, then 135, then
    // -45, while 2 stays 2. Tiny leftovers become 0, so that a card at rest compares cleanly.
    const float degrees = std::fmod(ToEuler(rotation).z + 540.0f, 360.0f) - 180;
    return std::abs(degrees) < 1e-3f ? 0 : degrees;
}

TEST_F(LadderTest, TheWheelsCardsHoldTheirRewardsClearOfTheirButtonsAndSpreadDownTheRoomAtEachSize) {
    Config(LadderEntry("LadderOffer_Wheel"));
    // Up to four rewards on a card.
    Config(R"({"ladder_offer_config_v2": {"LadderOffers": [{"OfferType": "LadderOffer_Wheel", "TierDatas": [
        {"Type": "Free", "ProductID": "a", "Coins": 300, "Slots": 1, "Undo": 2},
        {"Type": "IAP", "ProductID": "vantor_unlimitedlives_coins_01"},
        {"Type": "Free", "ProductID": "b", "Coins": 1000, "Slots": 2, "Undo": 3, "PickPassenger": 5},
        {"Type": "Free", "ProductID": "c", "Slots": 3, "Undo": 3, "PickPassenger": 3},
        {"Type": "Free", "ProductID": "d", "Coins": 50}]}]}})");
    for (const Vec2Int size : {Vec2Int{540, 960}, Vec2Int{540, 1260}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        // The size and a fresh data folder are set before each boot, and ShutDown ends the pass,
        // so the second size opens an untouched ladder instead of carrying on from the first.
        options.size = size;
        options.dataFolder = folder / fmt::format("data-{}x{}", size.x, size.y);
        OpenHome(0, 3);
        WaitForText("Prize Wheel");
        Wait(2);
        ExpectTidyScreen("wheel");
        const Vec2 screen(size);
        const Rect clock = ui::FindVisible("Time").value();
        const std::map<int, Ref<LadderOfferTier>> cards = WheelCards();
        // Five tiers are configured and four cards show; the fifth waits for a claim.
        ASSERT_THAT(cards, testing::SizeIs(4));
        std::vector<Rect> rects;
        float lowest = 0;
        for (const auto& [index, card] : cards) {
            SCOPED_TRACE(index);
            const Rect rect = ui::Canvas::ScreenRect(card->SceneObject());
            EXPECT_GT(rect.min.x, 0);
            EXPECT_LT(rect.max.x, screen.x);
            EXPECT_GT(rect.min.y, clock.max.y) << "under the header";
            EXPECT_LT(rect.max.y, screen.y);
            lowest = std::max(lowest, rect.max.y);
            // Each card is compared with those already visited, which covers every pair once.
            for (const Rect& other : rects) EXPECT_TRUE(rect.Intersection(other).IsEmpty()) << "cards apart";
            rects.push_back(rect);
            // What the card offers stands clear of its price.
            std::set<std::string> own;
            for (const Ref<ui::Text>& text : card->SceneObject()->FindAll<ui::Text>()) {
                if (text->IsActiveAndEnabled()) own.insert(text->GetText());
            }
            const Rect button = ui::Canvas::ScreenRect(card->claimButton->SceneObject());
            for (const ui::SeenText& text : ui::VisibleTexts()) {
                // Two cards may show the same text, such as equal amounts. A text is taken as this
                // card's only if the card has such a text and its centre lies within the card's
                // rectangle.
                if (!own.contains(text.text) || !rect.Contains(text.rect.Center())) continue;
                const Rect overlap = text.rect.Intersection(button);
                // If the overlap is as large as the text itself, the text lies wholly on the
                // button and is the price. Any other text may touch the button by less than one
                // unit in width or height, which allows for rounding.
                const bool price = overlap.Size() == text.rect.Size();
                EXPECT_TRUE(price || overlap.Size().x < 1 || overlap.Size().y < 1)
                    << "\"" << text.text << "\" under the price";
            }
        }
        // The y axis runs downwards, so the lowest edge is the largest value. On the 960 high
        // screen the cards must reach below 800, on the 1260 high one below 1050.
        EXPECT_LT(screen.y - lowest, screen.y / 6) << "the wheel's cards reach down the room under the header";
        ShutDown();
    }
}

TEST_F(LadderTest, TheWheelsCardsSwayUprightAndShakeAndSwingToRestWhileItTurnsOneStep) {
    Config(LadderEntry("LadderOffer_Wheel"));
    Config(R"({"ladder_offer_config_v2": {"LadderOffers": [{"OfferType": "LadderOffer_Wheel", "TierDatas": [
        {"Type": "Free", "ProductID": "a", "Coins": 10}, {"Type": "Free", "ProductID": "b", "Coins": 20},
        {"Type": "Free", "ProductID": "c", "Coins": 30}, {"Type": "Free", "ProductID": "d", "Coins": 40},
        {"Type": "Free", "ProductID": "e", "Coins": 50}, {"Type": "Free", "ProductID": "f", "Coins": 60}]}]}})");
    OpenHome(0, 3);
    WaitForText("Prize Wheel");
    const Ref<LadderOfferEvent> panel = Service<LadderOfferStep>()->ActiveOfferPanel();
    ASSERT_THAT(WheelCards(), testing::SizeIs(4));

    // While the screen shows, the first card flashes both its groups of lights four times, 0.2 s apart, and the
    // header's lamps chase along.
    const auto lit = [](const Ref<LadderOfferTier>& card) {
        return fmt::format("{}{}", card->lightGroups[0]->IsActiveSelf() ? 1 : 0,
                           card->lightGroups[1]->IsActiveSelf() ? 1 : 0);
    };
    EXPECT_EQ(lit(WheelCards()[1]), "00");
    std::set<std::string> firstLights;
    int mostLamps = 0;
    // 600 frames are ten seconds at 60 a second, long enough to pass through the opening flashes,
    // where both groups go on and off together, into the later pattern where they take turns.
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        firstLights.insert(lit(WheelCards()[0]));
        mostLamps = std::max(mostLamps, int(std::ranges::count_if(panel->headerLamps, [](const Ref<Object>& lamp) {
                                 return lamp->IsActiveSelf();
                             })));
    }
    EXPECT_THAT(firstLights, testing::IsSupersetOf({"11", "00", "10", "01"}));
    EXPECT_EQ(mostLamps, int(panel->headerLamps.size()) / 2) << "at most the odd or the even ones";
    ExpectTidyScreen("wheel");

    // The cards hang upright and sway 2 degrees either way on the screen, each in its own time.
    std::map<int, std::pair<float, float>> swing;
    for (int frame = 0; frame < 660; ++frame) {
        Step();
        for (const auto& [index, card] : WheelCards()) {
            // The pair starts at 0 and 0 the first time a card is seen; later calls of try_emplace
            // find the entry and leave it alone, so the extremes build up over all frames.
            auto& [low, high] = swing.try_emplace(index, 0.f, 0.f).first->second;
            // The rotation on the screen, not the one relative to the wheel. The cards hang from
            // the wheel, so only this one tells whether they stay upright while it turns under
            // them.
            low = std::min(low, Turned(card->SceneObject()->Rotation()));
            high = std::max(high, Turned(card->SceneObject()->Rotation()));
        }
    }
    for (const auto& [index, range] : swing) {
        EXPECT_NEAR(range.first, -2, 0.05) << index;
        EXPECT_NEAR(range.second, 2, 0.05) << index;
    }

    // Frame by frame from the claim: the wheel waits 0.3 s and turns 45 degrees in 1.5 s; the cards turn to -2
    // degrees by 0.6 s and shake there for 0.5 s, then swing through 5, -5.5, 1.3 and -1 degrees to rest at 0.
    TapButton("LadderClaim_0");
    const double frame = 1.0 / 60;
    struct Mark {
        double at;
        float wheel;
        float card;
    };
    // NAN marks a value that is not checked at that moment, for example the wheel's angle in the
    // middle of its turn. The times count from the tap and have to rise, since the loop only steps
    // forward.
    const Mark marks[] = {{0.25, 0, NAN},    {0.6, NAN, -2},  {0.85, NAN, -2}, {1.25, NAN, 5},
                          {1.55, NAN, -5.5}, {1.8, -45, 1.3}, {2.1, -45, -1},  {2.4, -45, 0}};
    // Half a frame of slack in the loop below keeps rounding in the summed time from adding a
    // step: the mark at 0.25 s is reached after exactly 15 frames.
    double time = 0;
    for (const Mark& mark : marks) {
        SCOPED_TRACE(mark.at);
        while (time + frame / 2 < mark.at) Step(), time += frame;
        if (!std::isnan(mark.wheel)) EXPECT_NEAR(Turned(panel->wheel->LocalRotation()), mark.wheel, 0.5);
        if (std::isnan(mark.card)) continue;
        // The cards that stayed on the wheel; the claimed one shrinks away, and a new one grows in from 1.8 s.
        for (const auto& [index, card] : WheelCards()) {
            if (index > 0 && index < 4) EXPECT_NEAR(Turned(card->SceneObject()->Rotation()), mark.card, 0.3) << index;
        }
    }
    // The next card is open with its lights on, and the fifth tier has grown in at the last place.
    Wait(1);
    // Tier 0 is gone and tier 4 has come in, so the wheel still carries four cards, now tiers 1 to
    // 4. The old map would not show that.
    const std::map<int, Ref<LadderOfferTier>> after = WheelCards();
    EXPECT_THAT(after, testing::SizeIs(4));
    EXPECT_FALSE(after.contains(0));
    ASSERT_TRUE(after.contains(4));
    EXPECT_FLOAT_EQ(after.at(4)->SceneObject()->LocalScale().x, 1);
    EXPECT_FALSE(after.at(1)->IsLocked());
    EXPECT_NE(lit(after.at(1)), "00");
    EXPECT_TRUE(panel->CanClose());
}

/// Ten free tiers of that ladder, tier t paying t + 1 coins.
std::string TenFreeTiers(std::string_view type) {
    // The separator is written before every tier except the first, since a comma after the last
    // would make the list invalid.
    std::string tiers;
    for (int t = 0; t < 10; ++t) {
        tiers += fmt::format(R"({}{{"Type": "Free", "ProductID": "t{}", "Coins": {}}})", t ? ", " : "", t, t + 1);
    }
    return fmt::format(
        R"({{"ladder_offer_config_v2": {{"LadderOffers": [{{"OfferType": "{}", "TierDatas": [{}]}}]}}}})", type, tiers);
}

/// The cards of the active ladder by tier, shown or not.
std::map<int, Ref<LadderOfferTier>> LadderCards() {
    // Unlike the wheel's helper, this one includes hidden cards, so a test can hold a card before
    // it appears or after it has gone. It searches the whole screen and thus works for any layout.
    std::map<int, Ref<LadderOfferTier>> cards;
    for (const Ref<LadderOfferTier>& card :
         Service<LadderOfferStep>()->ActiveOfferPanel()->screen->FindAll<LadderOfferTier>()) {
        cards[card->Index()] = card;
    }
    return cards;
}

TEST_F(LadderTest, ThePathsHintRisesAndFadesAndAClaimFliesTheRewardsMovesTheCardsUpAndGrowsTheNextOneIn) {
    Config(LadderEntry("LadderOffer_ZigZag"));
    Config(TenFreeTiers("LadderOffer_ZigZag"));
    OpenHome(0, 3);
    WaitForText("Winding Road");
    Wait(2);
    const Ref<LadderOfferEvent> panel = Service<LadderOfferStep>()->ActiveOfferPanel();
    std::map<int, Ref<LadderOfferTier>> cards = LadderCards();
    ASSERT_THAT(cards, testing::SizeIs(10));
    const auto shown = [&](int tier) { return cards.at(tier)->SceneObject()->IsActive(); };
    // All ten cards exist from the start, but the path has only six places, so the other four stay
    // hidden until one falls free.
    for (int tier = 0; tier < 10; ++tier) EXPECT_EQ(shown(tier), tier < 6) << "six along the path, " << tier;
    const std::vector<Vec2>& places = panel->tierPositions;
    ASSERT_EQ(places.size(), 6u);
    // A tap on a locked card: its hint stands white at first, 250 units up after 1 s, fading from 0.65 s.
    TapName("LadderClaim_1");
    const Ref<ui::Text> hint = cards.at(1)->unlockText;
    EXPECT_TRUE(hint->SceneObject()->IsActive());
    EXPECT_FLOAT_EQ(hint->Alpha(), 1);
    Wait(0.6);
    EXPECT_FLOAT_EQ(hint->Alpha(), 1);
    // After 0.6 s it is already past 200 of its 250 units, where an even speed would have brought
    // it to 150: the hint rises fast and slows down towards the end.
    EXPECT_GT(hint->SceneObject()->LocalPosition().y, 200);
    Wait(0.2);
    EXPECT_GT(hint->Alpha(), 0);
    EXPECT_LT(hint->Alpha(), 1);
    Wait(0.3);
    EXPECT_FALSE(hint->SceneObject()->IsActive());

    // Fetched before the claim, because the claim moves the reward off its card onto the screen.
    // The reference also tells later whether the object still exists.
    const Ref<Object> reward = cards.at(0)->rewardUIs.front()->SceneObject();
    const float rewardY = reward->Position().y;

    // Frame by frame from the claim: the rewards rise off the card and fade from 0.35 s; the card waits 0.2 s and
    // shrinks away in 0.5 s; from 0.85 s the next five cards move up a place each, 0.15 s apart, the first one
    // opening as it arrives; then the seventh card grows in on the last place from 1.6 s to 1.85 s.
    TapButton("LadderClaim_0");
    EXPECT_FALSE(panel->CanClose());
    const auto scale = [&](int tier) { return cards.at(tier)->SceneObject()->LocalScale().x; };
    const auto at = [&](int tier) { return cards.at(tier)->SceneObject()->AnchoredPosition(); };
    const double frame = 1.0 / 60;
    double time = 0;
    // Steps to a time counted from the claim, not by a length, so the marks below can be read
    // against the schedule above. Each has to lie after the one before.
    const auto until = [&](double mark) {
        while (time + frame / 2 < mark) Step(), time += frame;
    };
    until(0.15);
    EXPECT_FLOAT_EQ(scale(0), 1);
    until(0.3);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->Parent(), panel->screen) << "the rewards leave the card";
    EXPECT_GT(reward->Position().y, rewardY + 60);
    EXPECT_FLOAT_EQ(reward->Find<ui::Group>()->Alpha(), 1);
    until(0.6);
    EXPECT_LT(reward->Find<ui::Group>()->Alpha(), 0.6f);
    EXPECT_GT(scale(0), 0);
    EXPECT_LT(scale(0), 0.5f);
    EXPECT_EQ(at(1), places[1]);
    until(0.95);
    // The reference turns false once the object is gone, so this checks that the faded reward is
    // removed and not merely left invisible on the screen.
    EXPECT_FALSE(reward) << "faded away";
    EXPECT_FALSE(shown(0));
    EXPECT_NE(at(1), places[1]);
    // A card opens on arrival and not at the claim. Opening it while it moves would let the player
    // claim from a card that has not yet reached its place.
    EXPECT_TRUE(cards.at(1)->IsLocked()) << "still on its way";
    until(1.15);
    EXPECT_EQ(at(1), places[0]);
    EXPECT_FALSE(cards.at(1)->IsLocked());
    // Its padlock swells and fades for half a second.
    const Ref<Object> lock = cards.at(1)->lock;
    EXPECT_TRUE(lock->IsActive());
    EXPECT_GT(lock->LocalScale().x, 1);
    EXPECT_LT(lock->Find<ui::Group>()->Alpha(), 1);
    // The five cards start 0.15 s apart, the first at 0.85 s, so the fifth follows at 0.85 + 4 x
    // 0.15 = 1.45 s. At 1.15 s it still stands on the last place, and the seventh card has to wait
    // for that place.
    EXPECT_EQ(at(5), places[5]) << "the last card leaves at 1.45 s";
    EXPECT_FALSE(shown(6));
    until(1.55);
    EXPECT_TRUE(shown(6));
    EXPECT_EQ(at(6), places[5]);
    // The new card is already placed and active but has no size yet; it grows from 0 to 1 between
    // 1.6 s and 1.85 s.
    EXPECT_FLOAT_EQ(scale(6), 0);
    until(1.75);
    EXPECT_FALSE(lock->IsActive());
    EXPECT_GT(scale(6), 0.3f);
    EXPECT_LT(scale(6), 1);
    until(1.95);
    EXPECT_FLOAT_EQ(scale(6), 1);
    // Every card that stayed has moved up exactly one place, so tier 1 stands on the first and
    // tier 5 on the fifth.
    for (int tier = 1; tier <= 5; ++tier) EXPECT_EQ(at(tier), places[size_t(tier - 1)]) << tier;
    EXPECT_FALSE(shown(7));
    EXPECT_TRUE(panel->CanClose());
    ExpectTidyScreen("path after a claim");
}

TEST_F(LadderTest, AWheelsOpenCardSparklesAroundItsButton) {
    Config(LadderEntry("LadderOffer_Wheel"));
    Config(TenFreeTiers("LadderOffer_Wheel"));
    OpenHome(0, 3);
    WaitForText("Prize Wheel");
    Wait(1);
    std::map<int, Ref<LadderOfferTier>> cards = LadderCards();
    // Takes the map by reference, so after the map is filled again below, the same lambda looks at
    // the new cards.
    const auto sparkles = [&](int tier) { return cards.at(tier)->buttonParticles.front()->IsActive(); };
    EXPECT_TRUE(sparkles(0));
    EXPECT_FALSE(sparkles(1));

    TapButton("LadderClaim_0");
    EXPECT_FALSE(sparkles(0)) << "the claimed card's go out at once";
    Wait(3);
    cards = LadderCards();
    EXPECT_TRUE(sparkles(1)) << "the next card opens with its own";
    EXPECT_FALSE(sparkles(2));
    EXPECT_FALSE(sparkles(4)) << "the card that grew in is still locked";
}

// One case: the ladder's type, the seasonal switches as a record for Config, and the title that
// then has to show. The screen and the button are dressed by separate rules, so the button's look
// is listed on its own.
struct SkinCase {
    const char* type;
    const char* switches;
    const char* title;
    /// The main button's look.
    const char* button;
};

TEST_F(LadderTest, SeasonalSwitchesDressTheScreensAndTheButtonInTheirOrder) {
    // Where two switches are on, the expected title shows which one wins: on the column Halloween
    // goes before Christmas. The wheel takes no notice of a switch made for the path.
    const SkinCase cases[] = {
        {"LadderOffer_Default", "{}", "Treasure Ladder", "Default"},
        {"LadderOffer_Default", R"({"christmas_default_ladder_active": true})", "Winter Ladder", "Default"},
        {"LadderOffer_Default",
         R"({"christmas_default_ladder_active": true, "halloween_config": {"LadderDefaultHalloweenActive": true}})",
         "Spooky Ladder", "Default"},
        {"LadderOffer_ZigZag", R"({"4th_of_july_zigzag_ladder_active": true})", "Stars & Stripes", "Stars & Stripes"},
        // The treasure hunt comes first on the path; the button keeps the Fourth of July.
        {"LadderOffer_ZigZag",
         R"({"4th_of_july_zigzag_ladder_active": true, "ladder_offer_treasure_hunt_active": true})", "Treasure Hunt",
         "Stars & Stripes"},
        {"LadderOffer_Wheel", R"({"4th_of_july_zigzag_ladder_active": true})", "Prize Wheel", "Wheel"},
    };
    levelNumber = 7;
    Provide({TestLevel({"RR"}, "R2")});
    bool booted = false;
    for (const SkinCase& skin : cases) {
        SCOPED_TRACE(skin.switches);
        // Cleared for each case, or the switches of the earlier ones would stay on and decide the
        // look of the later ones.
        options.remote = {};
        Config(LadderEntry(skin.type));
        Config(LadderTiers(skin.type));
        Config(skin.switches);
        options.preferences["LEVEL"] = 3;
        std::exchange(booted, true) ? Restart() : Boot();
        WaitForText(skin.title);
        for (const char* title : {"Treasure Ladder", "Winding Road", "Winter Ladder", "Spooky Ladder",
                                  "Stars & Stripes", "Treasure Hunt"}) {
            if (std::string_view(title) != skin.title) EXPECT_FALSE(Sees(title)) << title;
        }
        const Ref<Object> button = Service<LadderOfferStep>()->mainButton->SceneObject();
        for (const char* look : {"Default", "Stars & Stripes", "Wheel"}) {
            EXPECT_EQ(FindNamed(*button, look)->IsActiveSelf(), std::string_view(look) == skin.button) << look;
        }
        Kill();
    }
}

TEST_F(LadderTest, AKillJustAfterAPaidTiersAnswerKeepsThePackAndTheStep) {
    Config(LadderEntry("LadderOffer_Default"));
    Config(LadderTiers("LadderOffer_Default"));
    // The stored step counts only together with an end date that matches the running window.
    // Without the second line the ladder would take itself for a new one and start at the first
    // tier instead of the paid one.
    options.preferences["ladder_offer_current_tierLadderOffer_Default"] = 1;
    options.preferences["ladder_offer_end_dateLadderOffer_Default"] = "12/31/2026 23:59:59";
    OpenHome(40, 2);
    WaitForText("Treasure Ladder");
    Buy("LadderClaim_1");
    ASSERT_TRUE(WaitUntil([] { return Coins() == 590; }));
    // The step has moved on as soon as the coins are there. If it came later, a kill in between
    // would let the player keep the pack and find the tier unclaimed.
    EXPECT_EQ(Tier("LadderOffer_Default"), 2);
    Kill();
    Restart();
    WaitForText("Treasure Ladder");
    EXPECT_EQ(Coins(), 590);
    EXPECT_EQ(Tier("LadderOffer_Default"), 2);
    EXPECT_TRUE(WaitUntil([&] { return CanTap("LadderClaim_2"); }));
}

// A ladder's paid tier and the weekend deal sell the same pack. Each purchase counts for the offer that started it and
// for no other: a tier whose store sheet was cancelled is not claimed by the deal's purchase, and a tier's purchase
// takes nothing from what the deal may still sell.
TEST_F(LadderTest, APurchaseCountsOnlyForTheOfferThatStartedIt) {
    Config(LadderEntry("LadderOffer_Default"));
    Config(LadderTiers("LadderOffer_Default"));
    Config(R"({"iap_offer_config_v6": {"IsActive": true, "Order": ["weekend_offer"], "ShowNextOfferOnBuy": false,
        "OfferDatas": [)" +
           Offer("weekend_offer", "vantor_coinpack_550") + "]}}");
    options.preferences["ladder_offer_current_tierLadderOffer_Default"] = 1;
    options.preferences["ladder_offer_end_dateLadderOffer_Default"] = "12/31/2026 23:59:59";
    const auto openLadder = [&] {
        TapButton("LadderOfferButton");
        WaitForText("Treasure Ladder");
    };
    const auto openDeal = [&] {
        TapButton("SalesButton");
        WaitForText("Weekend Deal");
    };
    int steps = 0;
    // Closes whatever popups the start brings until the log reports one more completed run of the
    // steps. The count reached is remembered, so the same lambda works again after the restart
    // further down without taking the first run for the second.
    const auto closeStartPopups = [&] {
        ASSERT_TRUE(WaitUntil([&] {
            if (CanTap("CloseButton")) TapName("CloseButton");
            return Logged("launchpad steps completed") > steps;
        })) << Screen();
        steps = Logged("launchpad steps completed");
    };
    OpenHome(40);
    closeStartPopups();

    // The tier's sheet cancelled, the deal's purchase is the deal's alone.
    openLadder();
    // The cancelled sheet leaves the tier unclaimed. The deal bought next sells the very same
    // product, so a tier still waiting for that product would wrongly take the purchase as its
    // own.
    TapButton("LadderClaim_1");
    WaitForText(kSheet);
    TapButton("StoreCancelButton");
    Wait(1);
    TapButton("CloseButton");
    Wait(1);
    openDeal();
    WaitForText("Available 2/2");
    Buy("Buy_weekend_offer");
    ASSERT_TRUE(WaitUntil([] { return Coins() == 590; }));
    Wait(1);
    // The deal's purchase brought the coins to 590 and used one of its two sales, while the ladder
    // stays at its paid tier and reports no claim.
    EXPECT_EQ(Tier("LadderOffer_Default"), 1);
    EXPECT_EQ(Get("iap_offer_purchased_countvantor_coinpack_550"), 1);
    EXPECT_TRUE(EventsNamed("ladder_offer_item_claimed_mainmenu").empty());

    // The tier's purchase is the ladder's alone, also across a kill right after it.
    if (Sees("Weekend Deal")) TapButton("CloseButton");
    openLadder();
    Buy("LadderClaim_1");
    // 590 + 550 = 1140, this time paid by the ladder: its step moves to 2 and the deal's count has
    // to stay at 1.
    ASSERT_TRUE(WaitUntil([] { return Coins() == 1140; }));
    EXPECT_EQ(Tier("LadderOffer_Default"), 2);
    Kill();
    Restart();
    closeStartPopups();
    EXPECT_EQ(Coins(), 1140);
    EXPECT_EQ(Tier("LadderOffer_Default"), 2);
    EXPECT_EQ(Get("iap_offer_purchased_countvantor_coinpack_550"), 1);
    // Opening the deal once more shows that the player sees the same as the stored count says: one
    // of two sales is left, although the pack was bought twice.
    openDeal();
    EXPECT_TRUE(Sees("Available 1/2"));
}

TEST_F(LadderTest, TheWindowsEndClosesTheScreenAndTakesTheButtonAway) {
    // The test's clock starts at noon; the window ends a minute later.
    Config(R"({"events_config_v3": {"Events": [{"EventType": "LadderOffer_Default", "IsActive": true,
        "TimeType": "Date", "StartDate": "20/12/2026 00:00:00", "EndDate": "26/12/2026 12:01:00", "StartLevel": 2}]}})");
    std::vector<std::pair<bool, bool>> shown;
    OpenHome(0, 3);
    // Added after the boot and before the window ends, so it records what the game announces at
    // the end: a pair of false and true, the ladder no longer active.
    Hub().OnLadderOfferShown.Add(Host(), [&](bool isActive, bool check) { shown.emplace_back(isActive, check); });
    WaitForText("Treasure Ladder");
    TapButton("CloseButton");
    WaitForHomeSteps();
    EXPECT_TRUE(CanTap("LadderOfferButton"));
    Events();
    // A full minute on top of the time already spent since noon carries the clock past the end at
    // 12:01.
    Wait(60);
    EXPECT_FALSE(CanTap("LadderOfferButton"));
    EXPECT_EQ(EventsNamed("ladder_offer_closed_forced").size(), 1u);
    EXPECT_THAT(shown, testing::Contains(std::pair(false, true)));
}

TEST_F(LadderTest, AChainStartedAgainOverTheOpenLadderWaitsForItBeforeTheNextPopup) {
    Config(LadderEntry("LadderOffer_Default"));
    Config(R"({"iap_offer_config_v6": {"IsActive": true, "Order": ["weekend_offer"], "OfferDatas": [)" +
           Offer("weekend_offer", "vantor_coinpack_550") + "]}}");
    OpenHome(0, 3);
    WaitForText("Treasure Ladder");
    // As when the bus drives on to the next level under the open screen.
    Hub().OnLaunchpadBusMovedToNextLevel.Raise();
    Wait(2);
    EXPECT_FALSE(Sees("Weekend Deal"));
    TapButton("CloseButton");
    WaitForText("Weekend Deal");
    EXPECT_FALSE(Sees("Treasure Ladder"));
}

TEST_F(LadderTest, ANewWindowStartsAtTheFirstTierAndLevelOneNeverSeesTheLadder) {
    Config(LadderEntry("LadderOffer_Default"));
    // The stored step belongs to a window that ended on the 24th, while the running one ends on
    // the 31st. The differing end date is what sends the ladder back to its first tier.
    options.preferences["ladder_offer_current_tierLadderOffer_Default"] = 6;
    options.preferences["ladder_offer_end_dateLadderOffer_Default"] = "12/24/2026 23:59:59";
    OpenHome(0, 1);
    // Something that must not appear cannot be waited for, so a fixed time is given in which a
    // popup could have opened.
    Wait(3);
    EXPECT_FALSE(Sees("Treasure Ladder"));
    EXPECT_FALSE(CanTap("LadderOfferButton"));
    // The step is reset even though level 1 lies below the start level of 2 and nothing is shown,
    // so the old progress is gone before the player first gets to see the new ladder.
    EXPECT_EQ(Tier("LadderOffer_Default"), 0);
}

}  // namespace
}  // namespace game
