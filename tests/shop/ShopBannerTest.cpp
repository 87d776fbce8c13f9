/*
 * Checks how the shop, opened over a lost level, makes room for a banner ad. Both tests go through
 * OpenShopOverALoss and then read positions off the live page. With a banner the bottom shadow
 * rises by its height; with NoAds stored it drops to 0 and the cards reach further down.
 */
#include "core/ads/IAdsAPI.h"
#include "core/registry/ServiceLocator.h"
#include "engine/ui/Canvas.h"
#include "play/BoardTest.h"
#include "services/ads/banner/BannerHeightCalculator.h"
#include "shop/screen/IAPShopMediator.h"

namespace game {
namespace {

// The greens fill the bench while the red bus waits for its passenger.
const TestLevel kCrowded({"GGGGGGGGR"}, "R G3");

/// The shop opened over a lost level, because carrying on costs more coins than the player has, with banners on.
class ShopBannerTest : public BoardTest {
protected:
    ShopBannerTest() {
        Config(R"({"ARE_BANNERS_ENABLED": true})");
        options.preferences["life_timer_has_unlimited_checked_"] = 1;
        options.preferences["KX_MONEY"] = 100;
    }
    void OpenShopOverALoss() {
        Play(kCrowded);
        // Only greens, x 0 to 4, are tapped; the red at x 8 stays put, so the red bus keeps
        // waiting.
        for (int x = 0; x < 5; ++x) TapCell(x, 0);
        Settle();
        WaitForText("Out of space!");
        TapButton("ContinueButton");
        // A failed ASSERT leaves only this helper, so the calling test would still run on.
        ASSERT_TRUE(WaitUntil([] { return Service<IAPShopMediator>()->IsShopOpened(); }));
        Wait(1);
    }
    static Ref<Object> Page() { return Service<IAPShopMediator>()->page; }
    static float ShadowY() { return Page()->FindChild("BottomShadow")->AnchoredPosition().y; }
    // Subtracts half the height from the tab's y: at y 300 and height 600 this gives 0.
    static float CardsBottom() {
        const Ref<Object> tab = Page()->FindChild("CoinsTab");
        return tab->AnchoredPosition().y - tab->rect->sizeDelta.y / 2;
    }
};

TEST_F(ShopBannerTest, TheShopsFootStandsOnTheBannerOfALevelAndOnTheEdgeWithoutAds) {
    OpenShopOverALoss();
    EXPECT_TRUE(Service<IAdsAPI>()->IsBannerLoaded());
    EXPECT_TRUE(Sees("Placeholder banner"));
    // The height is divided by the canvas scale to compare with anchored positions.
    const float banner = float(BannerHeightCalculator::BannerHeight()) / ui::Canvas::PixelsPerUnit();
    EXPECT_GT(banner, 0);
    EXPECT_FLOAT_EQ(ShadowY(), banner);
    EXPECT_FLOAT_EQ(CardsBottom(), 0);
}

TEST_F(ShopBannerTest, WithNoAdsOwnedTheShopTakesTheBannersRoomBack) {
    // Stored before the helper plays the level.
    options.preferences["NoAds"] = 1;
    OpenShopOverALoss();
    EXPECT_FALSE(Sees("Placeholder banner"));
    EXPECT_FLOAT_EQ(ShadowY(), 0);
    EXPECT_FLOAT_EQ(CardsBottom(), -85);
}

}  // namespace
}  // namespace game
