/*
 * Buys products in the running game and checks what is granted, in which order, and what is
 * refused. Open() starts the game and then listens to the hub, the wallet and the shop, each of
 * which adds a line to told; Buy() confirms the store's sheet and waits until the last of these
 * lines reports the purchase. Because everything lands in one list, a test can compare the order
 * of grants across services. The catalogue is read at the start, so a test sets its config before
 * Open() or restarts the game afterwards.
 */
#include "aids/boosters/BoosterType.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/IWalletAPI.h"
#include "play/PlayTest.h"
#include "shop/catalogue/IAPManager.h"
#include "shop/catalogue/store/StorePrices.h"
#include "shop/offers/EGOConfig.h"
#include "shop/offers/EndGameOfferManager.h"
#include "shop/offers/IAPOfferConfig.h"
#include "shop/offers/IAPOfferPanel.h"
#include "shop/offers/LadderOfferConfig.h"

namespace game {
namespace {

using testing::ElementsAre;

/// The whole game at rest on the home screen, with what the hub and the wallet are told written down in order.
class IAPManagerTest : public PlayTest {
protected:
    // Preferences have to be set before this call; a LEVEL that a test has already chosen is kept.
    // The listeners are added after the start, so told holds nothing from the start itself.
    void Open() {
        options.preferences.try_emplace("LEVEL", 12);
        Boot();
        Wait(2);
        GamePlayActions& hub = Hub();
        // Writes the type as its number: two undos from a pack become "booster 0 2" and the
        // product's name.
        hub.OnAddBoosters.Add(Host(), [this](BoosterType type, int count, std::string source) {
            told.push_back(fmt::format("booster {} {} {}", int(type), count, source));
        });
        hub.OnLivesUnlimited.Add(Host(),
                                 [this](int seconds, bool) { told.push_back(fmt::format("lives {}", seconds)); });
        hub.OnAddMultiplyRewardsTime.Add(Host(), [this](int minutes) { told.push_back(fmt::format("x {}", minutes)); });
        Service<IWalletAPI>()->OnWalletUpdated.Add(Host(), [this](WalletUpdate update) {
            // The lives service fills the hearts itself when it hears of unlimited lives.
            if (update.Currency == Currency::Lives) return;
            told.push_back(fmt::format("wallet {} {}", int(update.Currency), update.To - update.From));
        });
        // The grants come before this signal, so its line closes each purchase and Buy() can wait
        // for it.
        Shop()->OnPurchaseProductSuccess.Add(
            Host(), [this](std::string productId, bool) { told.push_back("bought " + productId); });
        Events();
    }

    static Ref<IAPManager> Shop() { return Service<IAPManager>(); }

    /// As the store's answer would, after the sheet. Asks for the product unless the sheet already does.
    void Buy(const std::string& productId) {
        // Asking again while a sheet is open would be refused as a pending purchase, so an open
        // sheet is simply confirmed.
        if (!CanTap("StoreBuyButton")) Shop()->BuyProduct(productId, "shop");
        TapButton("StoreBuyButton");
        // If told already ended with this same line, the wait would be over at once, so a test
        // that buys in a loop clears told first. A failure here ends only this helper and not the
        // test that called it.
        ASSERT_TRUE(WaitUntil([&] { return !told.empty() && told.back() == "bought " + productId; }));
    }

    std::vector<std::string> told;
};

TEST_F(IAPManagerTest, APackIsGrantedInItsOrderBeforeAnyoneHearsOfIt) {
    Config(R"({"SHOP_CONFIG_V3": {"Products": [{"ProductId": "vantor_timed_ego_offer", "Coins": 100, "Tickets": 2,
        "UnlimitedLives": 3, "Slots": 1, "Undo": 2, "PickPassenger": 3, "DoubleBus": 4, "MultiplyRewards": 5}]}})");
    Open();
    Buy("vantor_timed_ego_offer");
    // Coins and tickets come first as wallet changes, then the lives, whose 3 minutes are passed
    // on as 180 seconds. The boosters follow with the product as their source, slots before undo,
    // then the reward multiplier with its minutes unchanged. The purchase itself is reported last.
    EXPECT_THAT(told, ElementsAre("wallet 1 100", "wallet 3 2", "lives 180", "booster 1 1 vantor_timed_ego_offer",
                                  "booster 0 2 vantor_timed_ego_offer", "booster 2 3 vantor_timed_ego_offer",
                                  "booster 3 4 vantor_timed_ego_offer", "x 5", "bought vantor_timed_ego_offer"));
    EXPECT_EQ(Logged("[IAP] Purchased 100 coins"), 1);
}

TEST_F(IAPManagerTest, ABundleStillPaysItsCoinsToAPlayerWhoOwnsNoAds) {
    // Stored before the start, so the game opens with no-ads already owned. The bundle must still
    // pay its 500 coins and leave the flag at 1.
    options.preferences["NoAds"] = 1;
    Open();
    Buy("vantor_bundle_01");
    EXPECT_THAT(told, ElementsAre("wallet 1 500", "bought vantor_bundle_01"));
    EXPECT_EQ(Get("NoAds"), 1);
}

TEST_F(IAPManagerTest, TheNoAdsProductFollowsTheLimitedSwitch) {
    Open();
    EXPECT_EQ(Shop()->noAdsProductId, "vantor_noads");
    // Both products ask to be shown in the shop. With the limited switch on, only the 30-day one
    // stays there, and it also becomes the product that the no-ads offer sells.
    Config(R"({"no_ads_limited_config": {"IsActive": true}, "SHOP_CONFIG_V3": {"Products": [
        {"ProductId": "vantor_noads_new", "ShowInShop": true, "NoAds": true},
        {"ProductId": "vantor_noads_30days", "ShowInShop": true, "NoAds": true}]}})");
    // The first start chose the product from the old config, so it takes another start to choose
    // anew.
    Restart();
    Wait(2);
    EXPECT_EQ(Shop()->noAdsProductId, "vantor_noads_30days");
    EXPECT_FALSE(Shop()->GetProductConfig("vantor_noads_new")->ShowInShop);
    EXPECT_TRUE(Shop()->GetProductConfig("vantor_noads_30days")->ShowInShop);
}

TEST_F(IAPManagerTest, AFailedPaymentGrantsNothing) {
    Open();
    std::vector<std::string> reasons;
    Shop()->OnPurchaseProductFailed.Add(Host(), [&](std::string, std::string reason) { reasons.push_back(reason); });
    Shop()->BuyProduct("vantor_coinpack_550", "shop");
    // Refused at once because the first sheet is still open, so its reason comes first; the cancel
    // then ends the first purchase.
    Shop()->BuyProduct("vantor_coinpack_2750", "shop");
    TapButton("StoreCancelButton");
    Wait(0.5);
    EXPECT_THAT(reasons, ElementsAre("ExistingPurchasePending", "UserCancelled"));
    EXPECT_THAT(told, testing::IsEmpty());
}

TEST_F(IAPManagerTest, EveryProductOnSaleHasOnePrice) {
    Open();
    std::map<std::string_view, double> prices;
    for (const StorePrice& entry : StorePrices()) {
        // emplace does not replace an entry that exists but returns false in second, which is how
        // a product listed twice is found.
        EXPECT_TRUE(prices.emplace(entry.productId, entry.dollars).second) << entry.productId << " is priced twice";
    }
    // The built-in catalogue, then what the offers, the ladders and the battle pass sell.
    std::vector<std::string> onSale;
    for (const ProductConfig& product : Shop()->Products()) onSale.push_back(product.ProductId);
    for (const char* id :
         {"vantor_vipoffer_remake", "vantor_olympicoffer", "vantor_4thofjuly_01", "vantor_ladderoffer_2_iap_2",
          "vantor_unlimitedlives_coins_01", "vantor_timed_ego_offer", "vantor_boosters_coins_unlimitedlives_01",
          "vantor_xmasmarketoffer", "vantor_goldenhouroffer"})
        onSale.emplace_back(id);
    // Taken from its constant, so a renamed product is still checked.
    onSale.emplace_back(kPremiumPassProductId);
    // Looking up an id that has no price adds it with 0, so a missing price and a price of zero
    // fail alike.
    for (const std::string& id : onSale) EXPECT_GT(prices[id], 0) << id << " has no price";
}

// Without a remote catalogue, what the built-in timed offers, carousel pages and ladders sell can be bought, and pays.
TEST_F(IAPManagerTest, EveryPackOfTheBuiltInOffersIsInTheBuiltInCatalogueAndPays) {
    Open();
    // A set, because several offers may sell the same pack and one purchase of each is enough.
    std::set<std::string> sold;
    for (const IAPOfferData& offer : IAPOfferConfig().OfferDatas) {
        for (const std::string& id : offer.ProductIDs()) {
            // This id names no product of its own; the real one depends on the config and is
            // bought at the end through noAdsProductId.
            if (id != "noads") sold.insert(id);
        }
    }
    const EGOConfig carousel;
    for (const EGOData& page : carousel.OfferDatas) sold.insert(page.ID);
    sold.insert(carousel.SpecialOfferData.ID);
    for (const std::string& id : EndGameOfferManager::SeasonalDefaultProductIDs()) sold.insert(id);
    for (const LadderOfferData& ladder : LadderOfferConfig().LadderOffers) {
        for (const LadderOfferTierData& tier : ladder.TierDatas) {
            // Only tiers of type "IAP" name a product that is sold.
            if (tier.Type == "IAP") sold.insert(tier.ProductID);
        }
    }
    for (const std::string& id : sold) {
        SCOPED_TRACE(id);
        ASSERT_NE(Shop()->GetProductConfig(id), nullptr);
        // Without this, lines from the pack before would count towards the two expected below,
        // which are at least one grant and the report.
        told.clear();
        Buy(id);
        EXPECT_GE(told.size(), 2u) << "it pays before it is reported";
    }
    // The no-ads offer sells the no-ads product that the catalogue chose.
    Buy(Shop()->noAdsProductId);
    EXPECT_TRUE(Shop()->IsNoAdsPurchased());
}

TEST_F(IAPManagerTest, TheBuiltInPacksOfUnlimitedLivesLastHours) {
    Open();
    const std::pair<const char*, int> packs[] = {{"vantor_unlimitedlives_coins_01", 60},
                                                 {"vantor_boosters_unlimitedlives_01", 180},
                                                 {"vantor_boosters_coins_unlimitedlives_01", 360},
                                                 {"vantor_noads_coins_unlimitedlives_01", 60},
                                                 {"vantor_unlimitedlives_coins_01_sale", 120}};
    // The catalogue holds minutes, the shop shows hours and the hub is told seconds: 180 minutes
    // read "3h" and arrive as "lives 10800".
    for (const auto& [id, minutes] : packs) {
        SCOPED_TRACE(id);
        ASSERT_NE(Shop()->GetProductConfig(id), nullptr);
        EXPECT_EQ(LivesHoursText(Shop()->GetProductConfig(id)->UnlimitedLives), fmt::format("{}h", minutes / 60));
        told.clear();
        Buy(id);
        EXPECT_THAT(told, testing::Contains(fmt::format("lives {}", minutes * 60)));
    }
}

TEST_F(IAPManagerTest, AProductWithoutAPriceIsRefusedNotGivenAway) {
    // The catalogue lists both products, but only the second has a store price, so being listed is
    // not enough to be sold.
    Config(R"({"SHOP_CONFIG_V3": {"Products": [{"ProductId": "vantor_unpriced", "Coins": 100},
        {"ProductId": "vantor_coinpack_550", "Coins": 550}]}})");
    Open();
    std::vector<std::string> failures;
    Shop()->OnPurchaseProductFailed.Add(
        Host(), [&](std::string productId, std::string reason) { failures.push_back(productId + " " + reason); });
    Shop()->BuyProduct("vantor_unpriced", "shop");
    // Leaves time for a sheet to open, so that its absence below means something.
    Wait(0.5);
    EXPECT_FALSE(CanTap("StoreBuyButton")) << "no sheet asks to pay for it";
    EXPECT_THAT(failures, ElementsAre("vantor_unpriced ProductUnavailable"));
    EXPECT_EQ(Shop()->GetProductLocalizedPrice("vantor_unpriced"), "");
    EXPECT_THAT(told, testing::IsEmpty());
    EXPECT_TRUE(EventsNamed("iap_item_purchased").empty());
    // Also shows that the refused request left nothing pending, which would have blocked this
    // purchase.
    Buy("vantor_coinpack_550");
    EXPECT_THAT(told, ElementsAre("wallet 1 550", "bought vantor_coinpack_550")) << "a priced one sells";
}

TEST_F(IAPManagerTest, WhereAPurchaseBeganIsShownOnTheSheetAndReportedWithTheSale) {
    Open();
    Shop()->BuyProduct("vantor_coinpack_550", "session_start");
    // A second purchase while the first is asked about is refused, and does not relabel the first.
    Shop()->BuyProduct("vantor_coinpack_2750", "ego");
    WaitForText("From: session_start");
    // The sheet of the first request is still open, so this confirms it instead of asking with the
    // source "shop". The sale must therefore carry session_start.
    Buy("vantor_coinpack_550");
    const Json::Array sales = EventsNamed("iap_item_purchased");
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales[0]["params"]["item_name"], "vantor_coinpack_550");
    EXPECT_EQ(sales[0]["params"]["source"], "session_start");
    EXPECT_EQ(sales[0]["params"]["price"], 1.99);
    EXPECT_EQ(sales[0]["params"]["currency"], "USD");
    EXPECT_THAT(told, ElementsAre("wallet 1 550", "bought vantor_coinpack_550"));
}

}  // namespace
}  // namespace game
