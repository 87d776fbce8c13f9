/*
 * Checks the offer to go on after a failed level, first as a plain model computed from remote
 * values and then through the popup that renders it. The first test restarts the game for each
 * further case, since the config has to be in place before a boot. The second renders the same
 * popup view twice, with and without free places, and counts what its two buttons call back.
 */
#include "flow/warnings/FailViewModel.h"
#include "flow/warnings/SimpleOfferView.h"
#include "play/PlayTest.h"

namespace game {

namespace {

using KeepPlayingOfferTest = PlayTest;

// The price is the base multiplied by the increase once for each failure after the first: 100 * 2
// * 2 = 400 on the third, 100 * 1.5 = 150 on the second. A price of 0 leaves nothing to offer
// unless a video is available, and without places even a video does not help.
TEST_F(KeepPlayingOfferTest, ThePriceGrowsWithEachLossAndNothingIsOfferedWithoutPlaces) {
    struct Case {
        const char* config;
        bool hasSlots;
        bool video;
        int failCount;
        int coin;
        bool canOffer;
        float delay;
    };
    const Case cases[] = {
        {R"({"REVIVE_COST_BASE": 100, "REVIVE_COST_INCREASE": 2})", true, false, 3, 400, true, 3},
        {R"({"REVIVE_COST_BASE": 100, "REVIVE_COST_INCREASE": 1.5})", true, false, 2, 150, true, 3},
        {R"({"REVIVE_COST_BASE": 0})", true, false, 1, 0, false, 3},
        {R"({"REVIVE_COST_BASE": 0})", true, true, 1, 0, true, 3},
        {R"({"REVIVE_COST_BASE": 100})", false, true, 1, 100, false, 0},
        // Remote values add up from boot to boot, so the one that changes the delay comes last.
        {R"({"REVIVE_COST_BASE": 90, "REVIVE_COST_INCREASE": 1.1, "LEVEL_COMPLETED_POPUP": {"DelayDecline": 5}})", true,
         false, 2, 99, true, 5},
    };
    for (const Case& test : cases) {
        Config(test.config);
        IsBooted() ? Restart() : Boot();
        const FailViewModel model = FailViewModel::Create(test.hasSlots, test.video, test.failCount);
        EXPECT_EQ(model.Coin, test.coin) << test.config;
        EXPECT_EQ(model.CanOffer, test.canOffer) << test.config;
        EXPECT_EQ(model.Delay, test.delay) << test.config;
        EXPECT_EQ(model.Title + "/" + model.Offer + "/" + model.Reject, "LEVEL FAILED/KEEP PLAYING/TAP TO CONTINUE");
    }
}

TEST_F(KeepPlayingOfferTest, ThePopupOffersOnlyWhatCanBeHadAndClosesOnItsRefusal) {
    Config(R"({"REVIVE_COST_BASE": 100})");
    Boot();
    const auto view = Scene::Current().Root().FindAll<LevelFailedPopupView>().at(0);
    int offers = 0;
    int closes = 0;
    const auto render = [&](bool hasSlots) {
        // The config names no increase, yet the second failure must cost 200, twice the base.
        view->Render(FailViewModel::Create(hasSlots, false, 2), [&] { ++offers; }, [&] { ++closes; });
        Wait(0.3);
    };

    render(true);
    EXPECT_TRUE(Sees("200"));
    TapButton("AcceptOfferButton");
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(view->IsActive()) << "the owner decides when an accepted offer goes";

    render(false);
    EXPECT_FALSE(CanTap("AcceptOfferButton"));
    TapButton("RejectOfferButton");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(offers, 1);
}

}  // namespace

}  // namespace game
