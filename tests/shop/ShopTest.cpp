#include "aids/boosters/BoosterType.h"
#include "aids/boosters/BoostersManager.h"
#include "aids/lives/LifeController.h"
#include "board/buses/Bus.h"
#include "board/buses/BusSkinManager.h"
#include "board/buses/BusesManager.h"
#include "board/passengers/Passenger.h"
#include "core/ads/IAdsAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/LtvManager.h"
#include "core/wallet/CurrencyRenderer.h"
#include "core/wallet/IWalletAPI.h"
#include "flow/completion/CircularBonusManager.h"
#include "flow/completion/LevelCompletedPopupView.h"
#include "flow/completion/LevelCompletedPopupViewV2.h"
#include "flow/completion/LevelCompletionMediator.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "flow/navbar/NavbarMediator.h"
#include "play/BoardTest.h"
#include "shop/catalogue/IAPManager.h"
#include "shop/catalogue/IAPSegmentManager.h"
#include "shop/compact/ShopCompactPopupMediator.h"
#include "shop/screen/IAPShopMediator.h"
#include "shop/screen/ProductView.h"
#include "shop/screen/ShopItems.h"
#include "shop/skins/SkinOfferConfig.h"
#include "shop/vip/VIPMediator.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr const char* kSheet = "Test purchase";

/// The home screen at level 12, whose every level is won with two taps.
class ShopTest : public BoardTest {
protected:
    void OpenHome(int coins, int level = 12) {
        options.preferences["KX_MONEY"] = coins;
        // A few more levels of the same kind, for the wins that follow.
        BoardTest::OpenHome(level, 4);
    }

    void StartLevel() {
        TapButton("PlayButton");
        ASSERT_TRUE(WaitUntil([&] { return State() == "playing"; }));
        Settle();
    }

    static int Coins() { return Service<IWalletAPI>()->GetBalance(Currency::Coins); }
    static Ref<IAPManager> Shop() { return Service<IAPManager>(); }
};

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
    EXPECT_TRUE(CanTap("vantor_coinpack_550"));

    // Hurried taps land on the sheet, or on nothing while it fades.
    for (int i = 0; i < 3; ++i) TapName("vantor_coinpack_550");
    WaitForText(kSheet);
    for (int i = 0; i < 4; ++i) TapName("StoreBuyButton");
    ASSERT_TRUE(WaitUntil([] { return Coins() == 590; }));
    Kill();
    Restart();
    WaitForHomeSteps();
    Wait(1);
    EXPECT_EQ(Coins(), 590);
    EXPECT_FALSE(Sees(kSheet));
}

// What the pack cost is stored in the frame that grants it: a kill right after leaves a buyer, whose ads start for
// buyers from the next start on.
TEST_F(ShopTest, ABoughtPackMakesThePlayerABuyerThroughAKill) {
    Config(R"({"quillon_ads_verbose_logging_enabled": true})");
    OpenHome(40);
    EXPECT_FALSE(LtvManager::GetInstance().IsBuyer());
    EXPECT_EQ(Logged("Placeholder ads start for the segment \"non_buyer\""), 1);
    TapButton("ShopTab");
    TapButton("vantor_coinpack_550");
    TapButton("StoreBuyButton");
    ASSERT_TRUE(WaitUntil([] { return Coins() == 590; }));
    EXPECT_TRUE(LtvManager::GetInstance().IsBuyer());
    Kill();

    Restart();
    WaitForHomeSteps();
    EXPECT_EQ(Coins(), 590);
    EXPECT_TRUE(LtvManager::GetInstance().IsBuyer());
    EXPECT_FLOAT_EQ(LtvManager::GetInstance().IapLifetimeRevenue(), 1.99f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat("LtvManageriap_ltv_storage_key"), 1.99f);
    EXPECT_EQ(Logged("Placeholder ads start for the segment \"buyer\""), 1);
    EXPECT_EQ(Logged("Placeholder ads start for the segment \"non_buyer\""), 1) << "only before the purchase";

    TapButton("ShopTab");
    TapButton("vantor_coinpack_550");
    TapButton("StoreBuyButton");
    ASSERT_TRUE(WaitUntil([] { return Coins() == 1140; }));
    EXPECT_FLOAT_EQ(LtvManager::GetInstance().IapLifetimeRevenue(), 3.98f) << "a second purchase adds its price";
}

TEST_F(ShopTest, NothingThatWouldGrantNothingReachesTheStore) {
    OpenHome(40);
    TapButton("ShopTab");
    Wait(0.5);
    Drag({270, 800}, {270, 150});
    Drag({270, 800}, {270, 150});
    Wait(1);
    EXPECT_TRUE(CanTap("vantor_rvticket_01"));
    EXPECT_FALSE(CanTap("vantor_hearts_01"));

    std::vector<std::string> failures;
    Shop()->OnPurchaseProductFailed.Add(Host(),
                                        [&](std::string productId, std::string) { failures.push_back(productId); });
    Shop()->BuyProduct("vantor_hearts_02", "shop");
    Shop()->BuyProduct("vantor_not_in_the_catalogue", "shop");
    Wait(0.5);
    EXPECT_FALSE(Sees(kSheet));
    EXPECT_THAT(failures, ElementsAre("vantor_hearts_02", "vantor_not_in_the_catalogue"));
}

TEST_F(ShopTest, NoAdsOnceBoughtIsNeverOfferedAgain) {
    OpenHome(40);
    TapButton("ShopTab");
    EXPECT_TRUE(CanTap("vantor_bundle_01"));
    TapButton("no_ads_new");
    TapButton("StoreBuyButton");
    TapButton("ContinueButton");
    EXPECT_EQ(Get("NoAds"), 1);
    for (const bool restarted : {false, true}) {
        if (restarted) {
            Restart();
            WaitForHomeSteps();
        } else {
            // The bar takes no second tap within a moment of the first.
            TapButton("HomeTab");
            Wait(1);
        }
        TapButton("ShopTab");
        Wait(1);
        EXPECT_TRUE(CanTap("vantor_coinpack_550")) << restarted;
        EXPECT_FALSE(CanTap("no_ads_new")) << restarted;
        EXPECT_FALSE(CanTap("vantor_bundle_01")) << restarted;
    }
}

TEST_F(ShopTest, ABundleCardShowsEveryContentOfItsPack) {
    Config(R"({"SHOP_CONFIG_V3": {"Products": [{"ProductId": "vantor_bundle_01", "ShowInShop": true, "NoAds": true,
        "Coins": 500, "Tickets": 8, "Slots": 9, "Undo": 4, "PickPassenger": 6, "DoubleBus": 7, "MultiplyRewards": 45}]}})");
    OpenHome(40);
    TapButton("ShopTab");
    WaitForText("500");
    for (const char* content : {"No Ads", "x8", "x9", "x4", "x6", "x7", "45m"}) EXPECT_TRUE(Sees(content)) << content;
}

/// The card of that product in the shop.
Ref<BundleItem> BundleCard(std::string_view productId) {
    const Ref<Object> card = FindNamed(*Service<IAPShopMediator>()->page, productId);
    return card ? card->Find<ProductView>()->shopItemObject.As<BundleItem>() : nullptr;
}

/// The row of icons with their amounts, the row's width, and the lives area when it shows.
std::string Drawn(const BundleItem& item) {
    std::string text;
    for (const RewardWidget& widget : item.boosters) {
        if (!widget.root->IsActiveSelf()) continue;
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", widget.icon->sprite, widget.amount->GetText());
    }
    text += fmt::format(" / {}", item.boosterContent->Size().x);
    if (item.livesContent->IsActiveSelf()) text += " / lives " + item.lives.amount->GetText();
    return text;
}

// Three equal boosters with lives or a multiplier are one set; the lives take their own area beside a short row
// when the rest is coins and one icon. The special bundle counts only its boosters for that.
TEST_F(ShopTest, BundleCardsGatherEqualBoostersIntoOneSetAndGiveLivesTheirOwnArea) {
    struct Case {
        const char* pack;
        const char* bundle;
        const char* special;
    };
    const Case cases[] = {
        {R"("Coins": 500, "Undo": 5, "Slots": 5, "PickPassenger": 5, "UnlimitedLives": 60)",
         "booster_bundle x5 / 250 / lives 1h", "booster_bundle x5 / 250 / lives 1h"},
        {R"("Coins": 500, "Undo": 5, "Slots": 5, "PickPassenger": 5, "DoubleBus": 1, "UnlimitedLives": 60)",
         "booster_bundle_4 x5 / 250 / lives 1h", "booster_bundle_4 x5 / 250 / lives 1h"},
        {R"("Undo": 5, "Slots": 5, "PickPassenger": 5, "UnlimitedLives": 90)",
         "booster_bundle x5, heart_infinite 1.5h / 550", "booster_bundle x5 / 250 / lives 1.5h"},
        {R"("Coins": 500, "Undo": 5, "Slots": 5, "PickPassenger": 5)",
         "booster_slots x5, booster_undo x5, booster_pick x5 / 550",
         "booster_slots x5, booster_undo x5, booster_pick x5 / 550"},
        {R"("Coins": 500, "Undo": 2, "Slots": 2, "PickPassenger": 2, "MultiplyRewards": 30)",
         "booster_bundle x2, multiplier 30m / 550", "booster_slots x2, booster_undo x2, booster_pick x2 / 550"},
        {R"("Coins": 5000, "Slots": 10, "UnlimitedLives": 360)", "booster_slots x10 / 250 / lives 6h",
         "booster_slots x10 / 250 / lives 6h"},
    };
    levelNumber = 16;
    Provide({TestLevel({"RR"}, "R2")});
    bool booted = false;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.pack);
        options.remote = {};
        Config(fmt::format(R"({{"SHOP_CONFIG_V3": {{"Products": [
            {{"ProductId": "vantor_bundle_01", "ShowInShop": true, {0}}},
            {{"ProductId": "vantor_boosters_coins_unlimitedlives_01", "ShowInShop": true, {0}}}]}}}})",
                           each.pack));
        options.preferences["LEVEL"] = 12;
        std::exchange(booted, true) ? Restart() : Boot();
        WaitForHomeSteps();
        TapButton("ShopTab");
        Wait(0.5);
        EXPECT_EQ(Drawn(*BundleCard("vantor_bundle_01")), each.bundle);
        EXPECT_EQ(Drawn(*BundleCard("vantor_boosters_coins_unlimitedlives_01")), each.special);
        Kill();
    }
}

// The pile of coins grows with the amount: the first up to its top, the last from its top on, between them the one
// whose range holds the amount, and none in a gap.
TEST(CoinSprites, ThePileIsTheOneWhoseRangeHoldsTheAmount) {
    const CoinValueSprites table[] = {{0, 100, "a"}, {200, 300, "b"}, {300, 400, "c"}};
    const std::pair<int, const char*> cases[] = {{-5, "a"},  {100, "a"}, {150, ""},  {200, ""},  {201, "b"},
                                                 {300, "b"}, {301, "c"}, {400, "c"}, {9000, "c"}};
    for (const auto& [amount, sprite] : cases)
        EXPECT_EQ(IAPShopMediator::CoinSpriteIn(table, amount), sprite) << amount;
    EXPECT_EQ(IAPShopMediator::CoinSpriteIn({}, 50), "");
    // The smaller amounts of a bundle have piles of their own.
    EXPECT_EQ(IAPShopMediator::GetCoinSpriteForShop(1500), "coins_2");
    EXPECT_EQ(IAPShopMediator::GetCoinSpriteForBundles(1500), "coins_3");
}

// The offer card follows the segment even when the segment's pack is not one the shop shows by itself. A pack of
// coins alone is one large pile, and the next pack gets its row back.
TEST_F(ShopTest, APurchaseThatChangesTheSegmentChangesThePackTheOfferCardSells) {
    Config(R"({"SHOP_CONFIG_V3": {"Products": [
        {"ProductId": "vantor_unlimitedlives_coins_01", "ShowInShop": true, "Coins": 1500,
         "BundleName": "Lives and coins", "Tag": "Weekend"},
        {"ProductId": "vantor_timed_ego_offer", "Coins": 1000, "Slots": 2, "Undo": 3, "PickPassenger": 5},
        {"ProductId": "vantor_coinpack_550", "ShowInShop": true, "Coins": 550, "OriginalPrice": 3.99}]},
        "iap_offer_config_v6": {"IsActive": true, "Order": ["weekend_offer"], "SessionMaxOfferCount": 0,
        "OfferDatas": [{"ID": "weekend_offer", "ProductID": "vantor_unlimitedlives_coins_01", "IsActive": true,
        "ActiveDays": [0, 1, 2, 3, 4, 5, 6], "MaxBuyCount": 2, "PurchaseType": "Daily", "StartLevel": 2,
        "EndLevel": 9999, "IapButton": true,
        "Segments": [{"ID": "segment1", "ProductID": "vantor_timed_ego_offer"}]}]}})");
    OpenHome(40);
    TapButton("ShopTab");
    WaitForText("AVAILABLE 2/2");
    const Ref<IAPOfferBundleItem> offer = BundleCard("vantor_unlimitedlives_coins_01").As<IAPOfferBundleItem>();
    const auto isSingleCoin = [&] {
        return offer->singleCoinObj->IsActiveSelf() && !offer->coinContent->IsActiveSelf() &&
               !offer->boosterContent->IsActiveSelf();
    };
    EXPECT_TRUE(isSingleCoin());
    EXPECT_EQ(offer->singleCoinAmount->GetText(), "1500");

    TapButton("vantor_coinpack_550");
    TapButton("StoreBuyButton");
    ASSERT_TRUE(WaitUntil([] { return Coins() == 590; }));
    EXPECT_EQ(Service<IAPSegmentManager>()->PlayerSegment(), "segment1");
    Wait(0.5);
    EXPECT_FALSE(offer->singleCoinObj->IsActiveSelf());
    EXPECT_TRUE(offer->coinContent->IsActiveSelf() && offer->boosterContent->IsActiveSelf());
    EXPECT_EQ(Drawn(*offer), "booster_slots x2, booster_undo x3, booster_pick x5 / 550");
    EXPECT_TRUE(Sees("1000"));
    EXPECT_TRUE(Sees("Lives and coins"));
    EXPECT_FALSE(Sees("1500"));

    // The segment's pack is what a tap buys, now and after a restart, and it counts under the offer's own.
    for (const bool restarted : {false, true}) {
        if (restarted) {
            Restart();
            WaitForHomeSteps();
            TapButton("ShopTab");
        }
        const int before = Coins();
        TapButton("vantor_unlimitedlives_coins_01");
        WaitForText(kSheet);
        EXPECT_TRUE(Sees("Special Offer")) << restarted;
        TapButton("StoreBuyButton");
        ASSERT_TRUE(WaitUntil([&] { return Coins() == before + 1000; }));
    }
    EXPECT_EQ(Get("iap_offer_purchased_countvantor_unlimitedlives_coins_01"), 2);
    Wait(0.5);
    EXPECT_FALSE(CanTap("vantor_unlimitedlives_coins_01")) << "sold out";
}

// Without a remote catalogue: the weekend's own pack is on the offer card although the card's slot stands for a
// product that the shop does not sell, and buying it puts the player into the first segment, whose pack the card
// then sells.
TEST_F(ShopTest, TheBuiltInWeekendPackMovesItsBuyerIntoASegmentThatIsSoldAnotherPack) {
    Config(R"({"iap_offer_config_v6": {"IsActive": true, "Order": ["weekend_offer"], "SessionMaxOfferCount": 0,
        "OfferDatas": [{"ID": "weekend_offer", "ProductID": "vantor_ladderoffer_2_iap_2", "IsActive": true,
        "ActiveDays": [0, 1, 2, 3, 4, 5, 6], "MaxBuyCount": 2, "PurchaseType": "Daily", "StartLevel": 2,
        "EndLevel": 9999, "IapButton": true,
        "Segments": [{"ID": "segment1", "ProductID": "vantor_4thofjuly_01"}]}]}})");
    OpenHome(40);
    EXPECT_FALSE(Shop()->GetProductConfig("vantor_unlimitedlives_coins_01")->ShowInShop);
    TapButton("ShopTab");
    WaitForText("Weekend Offer");
    const Ref<BundleItem> offer = BundleCard("vantor_unlimitedlives_coins_01");
    EXPECT_EQ(Drawn(*offer), "booster_undo x2 / 250 / lives 1h");
    TapButton("vantor_unlimitedlives_coins_01");
    WaitForText("$2.99");
    TapButton("StoreBuyButton");
    ASSERT_TRUE(WaitUntil([] { return Coins() == 1540; }));
    EXPECT_EQ(Service<IAPSegmentManager>()->PlayerSegment(), "segment1");
    Wait(0.5);
    EXPECT_EQ(Drawn(*offer), "booster_bundle x2 / 250 / lives 2h");
    EXPECT_TRUE(Sees("2000"));
    TapButton("vantor_unlimitedlives_coins_01");
    WaitForText("$4.99");
    TapButton("StoreBuyButton");
    ASSERT_TRUE(WaitUntil([] { return Coins() == 3540; }));
}

// While ads go for a number of days at a time the shop has one no-ads card, which says for how many.
TEST_F(ShopTest, TheNoAdsForDaysCardSaysHowLongAndIsOwnedFromTheFrameOfItsPurchase) {
    Config(R"({"no_ads_limited_config": {"IsActive": true, "DayCount": 7}})");
    OpenHome(40);
    TapButton("ShopTab");
    WaitForText("Remove interstitial and banner ads for 7 days");
    EXPECT_FALSE(CanTap("no_ads_new"));
    TapButton("vantor_noads_30days");
    WaitForText("$1.99");
    TapButton("StoreBuyButton");
    ASSERT_TRUE(WaitUntil([&] { return Get("NoAds_Limited") != nullptr; }));
    Kill();
    Restart();
    WaitForHomeSteps();
    EXPECT_TRUE(Shop()->IsNoAdsPurchased());
    EXPECT_EQ(Get("NoAds"), nullptr) << "for days, not for good";
    TapButton("ShopTab");
    Wait(1);
    EXPECT_TRUE(CanTap("vantor_coinpack_550"));
    EXPECT_FALSE(CanTap("vantor_noads_30days"));
    EXPECT_FALSE(Sees("Remove interstitial and banner ads for 7 days"));

    // Once the days have run out the card is back.
    Restart(TimeSpan::FromDays(8));
    WaitForHomeSteps();
    TapButton("ShopTab");
    EXPECT_TRUE(WaitUntil([&] { return CanTap("vantor_noads_30days"); }));
}

TEST_F(ShopTest, TheSpecialBundleIsPaidInTheFrameOfItsPurchaseAndOnlyOnce) {
    Config(R"({"SHOP_CONFIG_V3": {"Products": [
        {"ProductId": "vantor_boosters_coins_unlimitedlives_01", "ShowInShop": true, "Coins": 5000,
         "UnlimitedLives": 120, "Undo": 4, "Slots": 4, "PickPassenger": 4, "BundleName": "Mega Bundle"},
        {"ProductId": "vantor_coinpack_550", "ShowInShop": true, "Coins": 550}]}})");
    OpenHome(40);
    TapButton("ShopTab");
    WaitForText("Mega Bundle");
    EXPECT_EQ(Drawn(*BundleCard("vantor_boosters_coins_unlimitedlives_01")), "booster_bundle x4 / 250 / lives 2h");
    constexpr std::array kBoosters{BoosterType::Undo, BoosterType::AddSlots, BoosterType::PickPassenger};
    std::map<BoosterType, int> had;
    for (const BoosterType type : kBoosters) had[type] = Service<BoostersManager>()->Count(type);
    TapButton("vantor_boosters_coins_unlimitedlives_01");
    TapButton("StoreBuyButton");
    ASSERT_TRUE(WaitUntil([] { return Coins() > 40; }));
    Kill();
    Restart();
    WaitForHomeSteps();
    Wait(1);
    EXPECT_EQ(Coins(), 5040);
    for (const BoosterType type : kBoosters)
        EXPECT_EQ(Service<BoostersManager>()->Count(type), had[type] + 4) << int(type);
    EXPECT_NEAR(Service<LifeController>()->LifeTimerRemainingTime().TotalSeconds(), 120 * 60, 60);
    EXPECT_FALSE(Sees(kSheet));
}

TEST_F(ShopTest, TheStarterBundleCountsPurchasesMadeWhileTheShopIsClosed) {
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

    Shop()->BuyProduct("vantor_starterbundle", "shop");
    TapButton("StoreBuyButton");
    ASSERT_TRUE(WaitUntil([] { return Coins() == 240; }));
    Wait(0.5);
    TapButton("ShopTab");
    Wait(0.5);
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
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Get("PURCHASED_SKINS"), "0,1");
    EXPECT_EQ(Get("SELECTED_SKIN"), 1);
    EXPECT_EQ(EventsNamed("shop_item_purchased").size(), 1u);

    // The bar takes no second tap within a moment of the first.
    Wait(1);
    TapButton("HomeTab");
    StartLevel();
    const auto& buses = Service<BusesManager>()->BusInGame();
    ASSERT_FALSE(buses.empty());
    for (const Ref<Bus>& bus : buses) EXPECT_EQ(bus->busSkin, BusSkin::Plane);
}

TEST_F(ShopTest, ASkinThatCannotBePaidForOpensTheCoinShop) {
    OpenHome(499);
    TapButton("SkinsTab");
    TapButton("SkinTruck");
    TapButton("vantor_coinpack_550");
    EXPECT_EQ(Coins(), 499);
    EXPECT_EQ(Get("PURCHASED_SKINS"), nullptr);
}

TEST_F(ShopTest, AnUnreadablePieceOfTheOwnedSkinsOwnsNothing) {
    options.preferences["PURCHASED_SKINS"] = "0,x,3,4y, 5";
    OpenHome(0);
    EXPECT_THAT(BusSkinManager::PurchasedSkins(), ElementsAre(0, 3, 5));
    EXPECT_TRUE(BusSkinManager::IsPurchased(BusSkin::OldTrain));
    EXPECT_FALSE(BusSkinManager::IsPurchased(BusSkin::SpeedTrain));
}

/// In a level with no undo left, whose button opens the compact shop's undo popup.
class CompactShopTest : public ShopTest {
protected:
    CompactShopTest() { options.preferences["COUNTER_UNDO_BOOSTER"] = 0; }

    void Listen() {
        compact = Service<ShopCompactPopupMediator>();
        compact->OnCompactShopVisibilityChanged.Add(Host(), [this](bool shown) { shownStates.push_back(shown); });
        Hub().OnAddBoosters.Add(Host(), [this](BoosterType type, int count, std::string source) {
            granted.push_back(fmt::format("{} {} {}", int(type), count, source));
        });
    }
    void OpenUndoPopup(int coins) {
        OpenHome(coins);
        StartLevel();
        Listen();
        TapButton("UndoBoosterButton");
    }

    Ref<ShopCompactPopupMediator> compact;
    std::vector<bool> shownStates;
    std::vector<std::string> granted;
};

TEST_F(CompactShopTest, UndoSellsThreeForSevenHundredAndFifty) {
    OpenUndoPopup(1000);
    WaitForText("x3");
    EXPECT_TRUE(Sees("750"));
    TapButton("BuyUndoButton");
    EXPECT_EQ(Coins(), 250);
    EXPECT_THAT(granted, ElementsAre("0 3 in_level"));
    EXPECT_THAT(shownStates, ElementsAre(true, false));
    Send({{0, 0}, {1, 0}});
    EXPECT_EQ(State(), "won");
}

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
    Provide({TestLevel({"GGGGGRR"}, "R2 G G2")});
    options.preferences["KX_MONEY"] = 1000;
    BootHome();
    StartLevel();
    Listen();
    Send({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    // The fifth green fills the row; the popup, opened while it walks, holds back the loss.
    TapCell(4, 0);
    Step(2);
    TapButton("UndoBoosterButton");
    TapButton("BuyUndoButton");
    Settle();
    EXPECT_EQ(Coins(), 250);
    EXPECT_EQ(Service<BoostersManager>()->Count(BoosterType::Undo), 2);
    EXPECT_EQ(State(), "playing");
    EXPECT_EQ(Bench(), "GGGG.");
    EXPECT_EQ(Grid(), "....GRR");
    EXPECT_EQ(Buses(), "R0/2 G0/3 G0/2");
    Send({{5, 0}, {6, 0}, {4, 0}});
    EXPECT_EQ(State(), "won") << Grid() << " | " << Bench() << " | " << Buses();
}

// A level started again from the loss, not from the home screen, is a level all the same for the shop over it.
TEST_F(CompactShopTest, AfterTryingAgainTheShopOpenedForABoosterGivesTheLevelBackWhenClosed) {
    levelNumber = 12;
    Provide({TestLevel({"GGGGGRR"}, "R2 G G2")});
    options.preferences["KX_MONEY"] = 100;
    BootHome();
    StartLevel();
    Send({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    TapButton("GiveUpButton");
    TapButton("RetryButton");
    ASSERT_TRUE(WaitUntil([&] { return State() == "playing"; }));
    Settle();

    TapButton("UndoBoosterButton");
    TapButton("BuyUndoButton");
    TapButton("CloseButton");
    Wait(0.5);
    EXPECT_TRUE(CanTap("GameplaySettingsButton"));
    Send({{5, 0}, {6, 0}, {0, 0}});
    EXPECT_EQ(Grid(), ".GGGG..");
}

TEST_F(CompactShopTest, ClosingTheCompactCoinShopGivesTheBoardBackItsTaps) {
    OpenHome(40);
    StartLevel();
    Service<ShopCompactPopupMediator>()->RenderCoinsPopup();
    TapButton("CloseButton");
    Wait(0.5);
    EXPECT_FALSE(Service<ShopCompactPopupMediator>()->IsCompactViewOpened());
    Send({{0, 0}, {1, 0}});
    EXPECT_EQ(State(), "won");
}

TEST_F(ShopTest, NoAdsBoughtAfterTheFirstInterstitialEndsThemAndTheBannerForGood) {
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

    TapButton("NoAdsButton");
    TapButton("AcceptButton");
    TapButton("StoreBuyButton");
    WaitForText("All interstitials and banner ads are removed.");
    TapButton("ContinueButton");
    EXPECT_TRUE(CanTap("ShopTab"));
    EXPECT_EQ(Get("NoAds"), 1);

    Restart(TimeSpan::FromDays(3));
    WaitForHomeSteps();
    EXPECT_FALSE(Service<IAdsAPI>()->TryShowingInterstitialAds(36, InterstitialRequestSource::level_success));
    EXPECT_FALSE(Service<IAdsAPI>()->IsBannerLoaded());
    ASSERT_TRUE(WaitUntil([] { return Service<IAdsAPI>()->IsRewardedVideoAvailable(); }));
    std::string result;
    Service<IAdsAPI>()->WatchRewardedAds(
        36, RewardedVideoSource::heart, [&] { result = "paid"; }, [&] { result = "failed"; });
    WaitForText("Rewarded video");
    Wait(6);
    EXPECT_EQ(result, "paid");
    EXPECT_EQ(Logged("Time to show interstitials!"), 1) << "only the one after level 35";

    // The next win's tripled reward is paid through a video all the same.
    homes = Logged("launchpad steps completed");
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
        Config(R"({"VIP_CONFIG_3.4": {"IsEnabled": true, "LevelIds": [9001]}})");
        if (coinDoubling) {
            Config(fmt::format(R"({{"multiply_rewards_config": {{"IsActive": {}}}}})", *coinDoubling));
            options.preferences["multiply_rewards_end_date"] = "12/27/2026 12:00:00";
        }
        TestLevel level({"GG.", "G..", "RB."}, "G R B");
        level.ID = 9001;
        levelNumber = 12;
        Provide({level});
        options.preferences["LEVEL"] = 12;
        BootHome();
        StartLevel();
    }

    static Ref<LevelCompletedPopupView> Popup() { return Service<VIPMediator>()->offerView; }
    static std::string BaseButtonText() {
        std::string text;
        for (const Ref<ui::Text>& each : Popup()->BaseRewardButtonV1->SceneObject()->FindAll<ui::Text>())
            text += each->GetText();
        return text;
    }

    /// Seats the VIP passenger, whose bus then leaves.
    void DeliverVIP() {
        EXPECT_TRUE(PassengerAt(0, 1)->IsTypeOf(PassengerType::VIP));
        Send({{0, 0}, {1, 0}, {0, 1}});
        ASSERT_TRUE(WaitUntil([] { return Popup()->SceneObject()->IsActiveSelf(); }));
        EXPECT_TRUE(Gameplay()->IsGameplayPaused());
    }

    void ClaimRegular(int reward) {
        DeliverVIP();
        // It comes up during the level, which it must not end for the shop.
        EXPECT_TRUE(Service<IAPShopMediator>()->InLevel());
        // A doubled reward is not doubled again on its way to the button.
        TapButton("BaseRewardButton");
        EXPECT_EQ(BaseButtonText(), fmt::format("{} <sprite=coin>", reward));
        // The coins are paid at the tap; the board goes on once they have flown.
        ASSERT_TRUE(WaitUntil([] { return !Popup()->SceneObject()->IsActiveSelf(); }));
        EXPECT_EQ(Coins(), reward);
        EXPECT_FALSE(Gameplay()->IsGameplayPaused());
        EXPECT_EQ(Get("VIP_LAST_LEVEL_GET"), 12);
    }
};

TEST_F(VIPOfferTest, TheRegularClaimPaysWhatItsLabelSays) {
    PlayListedLevel();
    ClaimRegular(25);
}

TEST_F(VIPOfferTest, CoinDoublingDoublesTheClaimOnce) {
    PlayListedLevel(true);
    ClaimRegular(50);
}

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
    ASSERT_TRUE(lit);
    const float multiplier = lit->MultiplierValue();
    EXPECT_THAT(multiplier, testing::AnyOf(1.5f, 2.0f, 2.5f, 3.0f));
    ASSERT_TRUE(WaitUntil([] { return Coins() > 0; }));
    EXPECT_EQ(Coins(), MultipliedReward(multiplier, 25));
    EXPECT_EQ(Get("TICKETS"), 0);
    EXPECT_THAT(EventsNamed("vip_offer_accepted"), testing::SizeIs(1));

    Restart();
    WaitForHomeSteps();
    StartLevel();
    EXPECT_FALSE(PassengerAt(0, 1)->IsTypeOf(PassengerType::VIP));
}

// The video button shows, beside its film, what the arrow's multiplier pays as the arrow moves, not the base reward.
TEST_F(VIPOfferTest, TheVideoButtonShowsTheMultipliedRewardThatItPays) {
    for (const Vec2Int size : {Vec2Int(540, 960), Vec2Int(540, 1260)}) {
        SCOPED_TRACE(size.y);
        options.size = size;
        options.dataFolder = folder / fmt::format("data-{}", size.y);
        PlayListedLevel();
        DeliverVIP();
        Wait(0.7);
        ExpectTidyScreen("vip");
        const Ref<Object> button = FindNamed(*Popup()->SceneObject(), "SpinMultiplierButton");
        ASSERT_TRUE(button);
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            const Ref<CircularBonusSlot> lit = Popup()->multipleHolderWithCircular.circularBonusManager->SlotActive();
            ASSERT_TRUE(lit);
            std::string text;
            for (const Ref<ui::Text>& each : button->FindAll<ui::Text>()) {
                if (each->IsActiveAndEnabled()) text += each->GetText();
            }
            const int paid = MultipliedReward(lit->MultiplierValue(), 25);
            EXPECT_EQ(text, CurrencyRenderer::FormatWithDotSeperator(paid) + " <sprite=coin>") << "frame " << frame;
        }
        ShutDown();
    }
}

// Every claim is paid and stored in the frame that decides it: a kill while its coins fly leaves the next start with
// the coins and the tickets as the whole claim leaves them, and no VIP on the same level to be claimed again.
TEST_F(VIPOfferTest, AKillWhileTheCoinsFlyKeepsTheClaimAndOffersNoSecond) {
    struct Case {
        const char* path;
        bool multiplied;
        int tickets;
        int ticketsLeft;
    };
    const Case cases[] = {
        {"regular", false, 1, 1},
        {"ticket", true, 1, 0},
        {"video", true, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        if (IsBooted()) ShutDown();
        options.dataFolder = folder / fmt::format("data-{}", test.path);
        options.preferences["TICKETS"] = test.tickets;
        SeenFirstTimeScreens();
        PlayListedLevel();
        DeliverVIP();
        Wait(0.7);
        TapButton(test.multiplied ? "SpinMultiplierButton" : "BaseRewardButton");
        const Ref<CircularBonusSlot> lit = Popup()->multipleHolderWithCircular.circularBonusManager->SlotActive();
        ASSERT_TRUE(lit);
        const int reward = test.multiplied ? MultipliedReward(lit->MultiplierValue(), 25) : 25;
        if (test.multiplied && test.tickets == 0) {
            WaitForText("Rewarded video");
            ASSERT_TRUE(WaitUntil([&] { return !Sees("Rewarded video"); }));
        }
        Step(10);
        ASSERT_TRUE(Popup()->SceneObject()->IsActiveSelf()) << "the coins are still on their way";
        Kill();

        Restart();
        WaitForHomeSteps();
        EXPECT_EQ(Coins(), reward);
        EXPECT_EQ(Service<IWalletAPI>()->GetBalance(Currency::Tickets), test.ticketsLeft);
        StartLevel();
        EXPECT_FALSE(PassengerAt(0, 1)->IsTypeOf(PassengerType::VIP));
    }
}

/// Offers the plane at level 12 and the old train five levels on.
class SkinOfferTest : public ShopTest {
protected:
    void OpenLevel12(int coins, std::string_view every = "5") {
        Config(fmt::format(R"({{"SKIN_OFFER": {{"Start": 12, "Every": {}, "OfferOrder": [1, 3]}}}})", every));
        OpenHome(coins);
        TapButton("PlayButton");
        ASSERT_TRUE(WaitUntil([&] { return State() == "playing"; }));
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
    EXPECT_EQ(Get("SKIN_OFFER_INDEX"), 1);
    EXPECT_FALSE(CanTap("BuySkinButton"));
}

// One popup at a time: the offer comes once the booster that the level introduces has been claimed.
TEST_F(SkinOfferTest, TheOfferWaitsForTheBoosterIntroduction) {
    introduceBoosters = true;
    OpenLevel12(700);
    EXPECT_TRUE(CanTap("ClaimBoosterButton"));
    EXPECT_FALSE(Sees("Plane"));
    EXPECT_EQ(Get("SKIN_OFFER_INDEX"), nullptr);
    TapButton("ClaimBoosterButton");
    WaitForText("Plane");
    EXPECT_FALSE(CanTap("ClaimBoosterButton"));
    TapButton("BuySkinButton");
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Get("SKIN_OFFER_INDEX"), 1);
}

TEST_F(SkinOfferTest, TooFewCoinsCloseTheOfferAndOpenTheShop) {
    OpenLevel12(100);
    TapButton("BuySkinButton");
    Wait(0.5);
    EXPECT_FALSE(CanTap("BuySkinButton"));
    EXPECT_TRUE(CanTap("vantor_coinpack_550"));
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Get("PURCHASED_SKINS"), nullptr);
}

TEST_F(SkinOfferTest, AnOfferEveryNoLevelsIsNoOffer) {
    OpenLevel12(700, "0");
    EXPECT_FALSE(CanTap("BuySkinButton"));
    EXPECT_EQ(Get("SKIN_OFFER_INDEX"), nullptr);
}

TEST(SkinOfferSchedule, FollowsTheStartAndTheSpacing) {
    const SkinOfferConfig config{.Start = 10, .Every = 5};
    std::vector<int> offered;
    for (int level = 1; level <= 26; ++level) {
        if (config.IsScheduled(level)) offered.push_back(level);
    }
    EXPECT_THAT(offered, ElementsAre(10, 15, 20, 25));
    EXPECT_FALSE(SkinOfferConfig{}.IsScheduled(std::numeric_limits<int>::max() - 1));
}

}  // namespace
}  // namespace game
