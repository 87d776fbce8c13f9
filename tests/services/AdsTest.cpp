#include "board/gameplay/GameplayManager.h"
#include "core/ads/IAdsAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/sdk/LtvManager.h"
#include "core/sdk/TamsikAdUnitIds.h"
#include "flow/navbar/NavbarMediator.h"
#include "services/ServicesTest.h"
#include "services/ads/banner/BannerAreaUpdater.h"
#include "services/ads/banner/BannerHeightCalculator.h"
#include "services/ads/banner/BannerLayout.h"
#include "services/ads/no_ads/NoAdsManager.h"
#include "services/ads/placeholder/PlaceholderAds.h"
#include "shop/catalogue/IAPManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum InterstitialRequestSource;

constexpr std::string_view kBanner = "Placeholder banner";

class AdsTest : public ServicesTest {
protected:
    // With no interval between interstitials, a test can ask for several in a row. The pacing test
    // clears options.remote before it boots, to get the default waits back.
    AdsTest() { Config(R"({"INTER_INTERVAL": 0})"); }

    static Ref<IAdsAPI> Ads() { return Service<IAdsAPI>(); }
    static Ref<PlaceholderAds> Network() { return Service<IAdMediation>().As<PlaceholderAds>(); }

    /// Asks for an interstitial, and closes it and any offer after it.
    bool SitsThroughInterstitial(int level = 35, InterstitialRequestSource source = level_success) {
        // A refusal returns before wasOffered is written, so that field still holds the answer of
        // the last ad that was shown.
        if (!Ads()->TryShowingInterstitialAds(level, source)) return false;
        WaitForText("Interstitial ad");
        TapButton("CloseButton");
        // The offer opens only after the ad has closed, so it gets half a second to appear before
        // the button is looked for.
        Wait(0.5);
        wasOffered = CanTap("AcceptButton");
        if (wasOffered) TapButton("CloseButton");
        return true;
    }

    // Only starts the video. One of the two callbacks adds its word later, or within the call if
    // no ad is ready, so a test has to wait before it reads results.
    void WatchRewarded() {
        Ads()->WatchRewardedAds(
            12, RewardedVideoSource::heart, [this] { results += "paid "; }, [this] { results += "failed "; });
    }

    // Raises the shop's success signal directly, without a store sheet, so listeners react as they
    // would after a sale.
    static void ReportPurchase(std::string productId) {
        Service<IAPManager>()->OnPurchaseProductSuccess.Raise(std::move(productId), false);
    }

    // Restarts the game with the clock moved on by the given span, which adds to earlier ones. An
    // empty span just starts the game again, for example to pick up a new config.
    void ReturnLater(TimeSpan away) {
        Restart(away);
        Wait(kStartUpSeconds);
    }

    bool wasOffered = false;
    // Never cleared, so a second outcome is appended to the first, as in "paid failed ".
    std::string results;
};

TEST_F(AdsTest, InterstitialsKeepToTheDefaultPacing) {
    options.remote.clear();
    BootToHome();
    // The 2 seconds of BootToHome and these 77 leave 2 to go, as the log line says, and the next
    // wait uses them up.
    Wait(77);
    EXPECT_FALSE(SitsThroughInterstitial());
    EXPECT_EQ(Logged("[Interstitial] NO-SHOW: still 2 seconds to go for the next one"), 1);
    Wait(2);
    Events();
    // The wait is over by now, so these two are refused for other reasons: the first for level 34,
    // the second for its source. Neither refusal may send an event.
    EXPECT_FALSE(SitsThroughInterstitial(34));
    EXPECT_FALSE(SitsThroughInterstitial(35, level_fail));
    EXPECT_THAT(Events(), IsEmpty());

    EXPECT_TRUE(SitsThroughInterstitial());
    EXPECT_THAT(EventNames(), ElementsAre("ad_int_impression", "iap_item_popup_opened", "iap_item_popup_rejected"));
    EXPECT_EQ(Get("interstitial_count"), 1);
    EXPECT_FALSE(SitsThroughInterstitial());

    // A video's cooldown replaces the longer wait.
    WatchRewarded();
    // After the video, 34 seconds are too few and 36 are enough.
    Wait(34);
    EXPECT_FALSE(SitsThroughInterstitial());
    Wait(2);
    EXPECT_TRUE(SitsThroughInterstitial());
}

TEST_F(AdsTest, HourTiersThinInterstitialsOutForNewPlayers) {
    Config(R"({"INTER_CONFIG": {"IsNewInterConfigActive": true}})");
    BootToHome();
    // The spans add up, so the three visits come about 10, 30 and 100 hours after the first start.
    // The first allows no ad, the second only the one at the even level, the third both.
    for (const auto& [hoursLater, odd, even] : {std::tuple{10, false, false}, {20, false, true}, {70, true, true}}) {
        ReturnLater(TimeSpan::FromHours(hoursLater));
        EXPECT_EQ(SitsThroughInterstitial(35), odd) << hoursLater;
        EXPECT_EQ(SitsThroughInterstitial(36), even) << hoursLater;
    }
}

TEST_F(AdsTest, TheFirstDayRuleWaitsItsMinutesButNeverPastTheDay) {
    Config(R"({"INTER_CONFIG_D0_v2": {"IsD0InterConfigActive": true}})");
    BootToHome();
    ReturnLater(TimeSpan::FromMinutes(5));
    EXPECT_FALSE(SitsThroughInterstitial());
    // Now 25 minutes have passed since the first start instead of 5, which is enough for the
    // rule's own minimum time.
    ReturnLater(TimeSpan::FromMinutes(20));
    EXPECT_TRUE(SitsThroughInterstitial());

    // A MinTime of 9999 is not reached in this test, so only the end of the first day can let an
    // ad through. The next return comes 23 hours and 25 minutes after the first start and is
    // refused; one hour more passes the day.
    Config(
        R"({"INTER_CONFIG_D0_v2": {"IsD0InterConfigActive": true, "MinTime": 9999, "UseOrvantheInstallTime": true}})");
    ReturnLater(TimeSpan::FromHours(23));
    EXPECT_FALSE(SitsThroughInterstitial());
    ReturnLater(TimeSpan::FromHours(1));
    EXPECT_TRUE(SitsThroughInterstitial());
}

TEST_F(AdsTest, ARewardedVideoPaysOnlyWhenWatchedToItsEnd) {
    BootToHome();
    WatchRewarded();
    Wait(1);
    // The video covers the home screen, and no second ad may open over it, not even one asked for
    // with the vip source.
    EXPECT_FALSE(CanTap("NoAdsButton"));
    EXPECT_FALSE(Ads()->TryShowingInterstitialAds(35, vip));
    EXPECT_EQ(Logged("We are still showing some other ad"), 1);
    Wait(5);
    EXPECT_EQ(results, "paid ");
    // Reading the names also empties the list, so the check at the end sees the second video
    // alone.
    EXPECT_THAT(EventNames(), ElementsAre("rw_heart_tapped", "rw_heart_impression", "rw_heart_completed"));
    EXPECT_GT(LtvManager::GetInstance().LifeTimeRevenue(), 0);

    WatchRewarded();
    TapButton("CloseButton");
    // Waits past the full length of the video, to show that one closed early does not pay later
    // on.
    Wait(6);
    EXPECT_EQ(results, "paid failed ");
    EXPECT_THAT(EventNames(), ElementsAre("rw_heart_tapped", "rw_heart_impression"));
}

TEST_F(AdsTest, AdsThatFailAreAnsweredAndLoadedAgain) {
    BootToHome();
    int dismissals = 0;
    Ads()->OnInterstitialDismissed.Add(Host(), [&] { ++dismissals; });
    // Both ads were loaded during the boot, so both requests are taken up and fail only when they
    // are to be shown. The rewarded unit then finds no new ad, which is why the later request
    // fails at once with ad_is_not_ready.
    Network()->failsToShow = true;
    Network()->unitsWithoutFill = {TamsikAdUnitIds::MainUnit(AdFormat::Rewarded)};
    // True means that the request was accepted. The dismissal still has to follow when the ad
    // fails to show, or whoever waits for it would never go on.
    EXPECT_TRUE(Ads()->TryShowingInterstitialAds(35, vip));
    WatchRewarded();
    EXPECT_EQ(results, "");
    Wait(1);
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(results, "failed ");

    WatchRewarded();
    EXPECT_EQ(results, "failed failed ");
    EXPECT_EQ(EventsNamed("ad_is_not_ready").at(0)["params"].Dump(), R"({"ad_type":"rewarded","source":"heart"})");
    Network()->unitsWithoutFill.clear();
    // Nothing asks for a video here; the retry has to load one by itself.
    Wait(2);
    EXPECT_TRUE(Ads()->IsRewardedVideoAvailable());
}

TEST_F(AdsTest, TheBackEndCanSwitchAllAdsOff) {
    Config(R"({"orvanthe_start_answer": {"internal_config": {"ads_disabled": true}}})");
    BootToHome();
    EXPECT_FALSE(SitsThroughInterstitial());
    WatchRewarded();
    EXPECT_EQ(results, "failed ");
    // The first ad_is_not_ready belongs to the interstitial and the second to the video, whose tap
    // is reported even though nothing can be shown.
    EXPECT_THAT(EventNames(), ElementsAre("ad_is_not_ready", "rw_heart_tapped", "ad_is_not_ready"));
    TapButton("PlayButton");
    Wait(3);
    EXPECT_FALSE(Sees(kBanner));
}

TEST_F(AdsTest, TheHighestPriceFloorWithAnAdIsShown) {
    Config(R"({"orvanthe_start_answer": {"internal_config": {"debug_logging": true},
                                         "ad_config": {"price_floors": true, "interstitial_price_floors": true}}})");
    BootToHome();
    // Set after the boot, when the highest unit already holds an ad. That ad is shown first; the
    // unit cannot fill again, so the second interstitial comes from the middle floor.
    Network()->unitsWithoutFill = {TamsikAdUnitIds::PriceFloorUnits(AdFormat::Interstitial, false).front()};
    EXPECT_TRUE(SitsThroughInterstitial());
    EXPECT_TRUE(SitsThroughInterstitial());
    WatchRewarded();
    EXPECT_EQ(Logged("showInterstitial, high"), 1);
    EXPECT_EQ(Logged("showInterstitial, mid"), 1);
    EXPECT_EQ(Logged("showRewardedVideo"), 0);
}

TEST_F(AdsTest, RevenueMilestonesAreSentAsTheyArePassed) {
    // The lifetime revenue starts at 0.12. Adding 0.14 makes 0.26 and passes 0.15, 0.2 and 0.25;
    // adding 0.2 makes 0.46 and passes 0.3 and 0.4; adding 0.9 makes 1.36 and passes 0.5, 0.75 and
    // 1.
    options.preferences["LtvManagerltv_storage_key"] = 0.12f;
    BootToHome();
    const auto earn = [&](double revenue) {
        Network()->OnRevenuePaid.Raise({.revenue = revenue});
        Wait(0.3);
        return SentTokens();
    };
    EXPECT_THAT(earn(0.14), ElementsAre("ltv_0.15", "ltv_0.2", "ltv_0.25"));
    // Earning nothing sends nothing, so a milestone already passed is not sent twice.
    EXPECT_THAT(earn(0), IsEmpty());

    ReturnLater(TimeSpan::FromDays(3));
    EXPECT_THAT(earn(0.2), ElementsAre("ltv_0.3", "ltv_0.4", "ltv_d3_0.1"));
    EXPECT_THAT(earn(0), IsEmpty());
    ReturnLater(TimeSpan::FromDays(1));
    EXPECT_THAT(earn(0.9), ElementsAre("ltv_0.5", "ltv_0.75", "ltv_1"));
}

TEST_F(AdsTest, TheBannerShowsInLevelsAndTheLayoutMakesRoom) {
    BootToHome();
    const ui::Node canvas = ui::Canvas::Create("Test", 0);
    const ui::Node spacer = BuildBannerSpacer(canvas);
    const ui::Node page = canvas.Child("Page").Stretch({0, 40, 0, 10});
    const auto pageUpdater = page.Add<BannerAreaUpdater>();
    pageUpdater->targets = {page};
    pageUpdater->useNewLogic = true;
    const float roomBelowTop = canvas->Size().y - 40;
    Wait(2);
    EXPECT_FALSE(Sees(kBanner));
    EXPECT_EQ(spacer->Size().y, 0);

    TapButton("PlayButton");
    WaitForText(kBanner);
    Step(2);
    // The spacer is measured on the screen instead of in canvas units, to compare it with
    // BannerHeight to within 1.
    EXPECT_NEAR(ui::Canvas::ScreenRect(spacer).Size().y, BannerHeightCalculator::BannerHeight(), 1);
    // With a banner, the page ends up as high as the canvas less the 40 at its top: 1880 on a
    // canvas 1920 high. Without one it is 85 higher, 1965.
    EXPECT_EQ(page->Size().y, roomBelowTop);

    Service<GameplayManager>()->OnFailedLevel.Raise(false);
    EXPECT_FALSE(Sees(kBanner));
    TapButton("PlayButton");
    WaitForText(kBanner);

    ReportPurchase("vantor_noads");
    // After the purchase, even a direct request to resume must not bring the banner back.
    Ads()->ResumeBanner();
    Step(2);
    EXPECT_FALSE(Sees(kBanner));
    EXPECT_EQ(spacer->Size().y, 0);
    EXPECT_EQ(page->Size().y, roomBelowTop + 85);
}

TEST_F(AdsTest, ABannerThatArrivesOnTheHomeScreenIsHidden) {
    BootToHome();
    // The banner is requested where none may be seen: it has to count as loaded and still stay
    // hidden.
    Ads()->LoadBanner();
    Wait(1.5);
    EXPECT_TRUE(Ads()->IsBannerLoaded());
    EXPECT_FALSE(Sees(kBanner));
}

TEST_F(AdsTest, TheOfferFollowsTheFirstInterstitialAndOptionallyEachDaysFirst) {
    BootToHome();
    // wasOffered is read only when an ad was shown, so an old value cannot count. False can
    // therefore mean no offer or no ad at all.
    const auto isOffered = [&] { return SitsThroughInterstitial() && wasOffered; };
    EXPECT_TRUE(isOffered());
    EXPECT_EQ(Get("NOADS_OFFER_DAY"), 360);
    ReturnLater(TimeSpan::FromDays(1));
    EXPECT_FALSE(isOffered());

    Config(R"({"NOADS_POPUP_EVERY_DAY": true})");
    // No time passes, so the day is the same. The interstitial asked for before the switch does
    // not use up the day's offer, but the next one does.
    ReturnLater({});
    EXPECT_TRUE(isOffered());
    EXPECT_FALSE(isOffered());

    // A timed no-ads offer that runs today takes the popup's place.
    Config(R"({"iap_offer_config_v6": {"IsActive": true, "Order": ["noads"], "SessionMaxOfferCount": 0,
        "OfferDatas": [{"ID": "noads", "ProductID": "noads", "IsActive": true, "ActiveDays": [0, 1, 2, 3, 4, 5, 6],
        "MaxBuyCount": 1, "PurchaseType": "Lifetime", "StartLevel": 2, "EndLevel": 9999}]}})");
    ReturnLater(TimeSpan::FromDays(1));
    EXPECT_FALSE(isOffered());
    // False above would also fit an ad that never came, so the timed offer's own button is looked
    // for as well.
    EXPECT_TRUE(CanTap("Buy_noads"));
    EXPECT_EQ(EventsNamed("iap_item_popup_opened").size(), 1);
}

TEST_F(AdsTest, HoweverTheOfferClosesTheNavigationBarWorksAgain) {
    BootToHome();
    const auto navbar = Service<NavbarMediator>();
    // The second way closes the offer from outside, through the hub's signal that a level has
    // ended, without a tap on the popup.
    const Action ways[] = {[&] { TapButton("CloseButton"); }, [] { Hub().OnLevelFinished.Raise(false); },
                           [&] { TapButton("AcceptButton"); }};
    for (const Action& close : ways) {
        TapButton("NoAdsButton");
        WaitForText("No ads, for good!");
        // The bar's group blocks taps while the bar is in use, so false means that it is switched
        // off behind the offer.
        EXPECT_FALSE(navbar->group->blocksTaps);
        close();
        EXPECT_FALSE(Sees("No ads, for good!"));
        EXPECT_TRUE(navbar->group->blocksTaps);
    }
    EXPECT_EQ(EventsNamed("iap_item_popup_accepted").size(), 1);
}

TEST_F(AdsTest, BuyingNoAdsEndsAllButRewardedVideosForGood) {
    BootToHome();
    // A coin pack must not end the ads; only the no-ads product does.
    ReportPurchase("vantor_coinpack_550");
    EXPECT_TRUE(SitsThroughInterstitial());

    ReportPurchase("vantor_noads");
    WaitForText("All interstitials and banner ads are removed.");
    TapButton("ContinueButton");
    EXPECT_FALSE(CanTap("NoAdsButton"));
    EXPECT_FALSE(SitsThroughInterstitial());

    ReturnLater(TimeSpan::FromDays(400));
    EXPECT_FALSE(CanTap("NoAdsButton"));
    EXPECT_FALSE(SitsThroughInterstitial());
    TapButton("PlayButton");
    WatchRewarded();
    Wait(6);
    EXPECT_EQ(results, "paid ");
    EXPECT_FALSE(Sees(kBanner));
}

TEST_F(AdsTest, LimitedNoAdsRunsOut) {
    Config(R"({"no_ads_limited_config": {"IsActive": true, "DayCount": 7}})");
    BootToHome();
    EXPECT_TRUE(Sees("7 days"));
    Service<NoAdsManager>()->SetNoAdsPurchased(true);
    WaitForText("All interstitials and banner ads are removed for 7 days.");

    // Six days into the seven the ads are still off. One more day completes the seven, and both
    // the button and the interstitials are back.
    ReturnLater(TimeSpan::FromDays(6));
    EXPECT_FALSE(SitsThroughInterstitial());
    ReturnLater(TimeSpan::FromDays(1));
    EXPECT_TRUE(CanTap("NoAdsButton"));
    EXPECT_TRUE(SitsThroughInterstitial());
}

}  // namespace
}  // namespace game
