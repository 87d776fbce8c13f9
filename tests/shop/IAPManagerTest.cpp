#include "aids/boosters/BoosterType.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/IWalletAPI.h"
#include "play/PlayTest.h"
#include "shop/catalogue/IAPManager.h"

namespace game {
namespace {

using testing::ElementsAre;

/// The whole game at rest on the home screen, with what the hub and the wallet are told written down in order.
class IAPManagerTest : public PlayTest {
protected:
    void Open() {
        options.preferences.try_emplace("LEVEL", 12);
        Boot();
        Wait(2);
        GamePlayActions& hub = Hub();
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
        Shop()->OnPurchaseProductSuccess.Add(
            Host(), [this](std::string productId, bool) { told.push_back("bought " + productId); });
        Events();
    }

    static Ref<IAPManager> Shop() { return Service<IAPManager>(); }

    /// As the store's answer would, after the sheet.
    void Buy(const std::string& productId) {
        Shop()->BuyProduct(productId, "shop");
        TapButton("StoreBuyButton");
        ASSERT_TRUE(WaitUntil([&] { return !told.empty() && told.back() == "bought " + productId; }));
    }

    std::vector<std::string> told;
};

TEST_F(IAPManagerTest, APackIsGrantedInItsOrderBeforeAnyoneHearsOfIt) {
    Config(R"({"SHOP_CONFIG_V3": {"Products": [{"ProductId": "vantor_timed_ego_offer", "Coins": 100, "Tickets": 2,
        "UnlimitedLives": 3, "Slots": 1, "Undo": 2, "PickPassenger": 3, "DoubleBus": 4, "MultiplyRewards": 5}]}})");
    Open();
    Buy("vantor_timed_ego_offer");
    EXPECT_THAT(told, ElementsAre("wallet 1 100", "wallet 3 2", "lives 180", "booster 1 1 vantor_timed_ego_offer",
                                  "booster 0 2 vantor_timed_ego_offer", "booster 2 3 vantor_timed_ego_offer",
                                  "booster 3 4 vantor_timed_ego_offer", "x 5", "bought vantor_timed_ego_offer"));
    EXPECT_EQ(Logged("[IAP] Purchased 100 coins"), 1);
}

TEST_F(IAPManagerTest, ABundleStillPaysItsCoinsToAPlayerWhoOwnsNoAds) {
    options.preferences["NoAds"] = 1;
    Open();
    Buy("vantor_bundle_01");
    EXPECT_THAT(told, ElementsAre("wallet 1 500", "bought vantor_bundle_01"));
    EXPECT_EQ(Get("NoAds"), 1);
}

TEST_F(IAPManagerTest, TheNoAdsProductFollowsTheLimitedSwitch) {
    Open();
    EXPECT_EQ(Shop()->noAdsProductId, "vantor_noads");
    Config(R"({"no_ads_limited_config": {"IsActive": true}, "SHOP_CONFIG_V3": {"Products": [
        {"ProductId": "vantor_noads_new", "ShowInShop": true, "NoAds": true},
        {"ProductId": "vantor_noads_30days", "ShowInShop": true, "NoAds": true}]}})");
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
    Shop()->BuyProduct("vantor_coinpack_2750", "shop");
    TapButton("StoreCancelButton");
    Wait(0.5);
    EXPECT_THAT(reasons, ElementsAre("ExistingPurchasePending", "UserCancelled"));
    EXPECT_THAT(told, testing::IsEmpty());
}

}  // namespace
}  // namespace game
