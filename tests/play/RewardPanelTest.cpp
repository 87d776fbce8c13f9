#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "flow/rewards/RewardPanel.h"
#include "play/PlayTest.h"

namespace game {
namespace {

using Rewards = std::vector<RewardWrapperData>;

class RewardPanelTest : public PlayTest {
protected:
    void SetUp() override {
        options.preferences["LEVEL"] = 5;
        Boot();
        ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad steps completed") > 0; }));
        Hub().OnUpdateCoinsUI.Add(Host(), [this] { ++coinRefreshes; });
        Hub().OnDynamicQuestBoosterRewardEarned.Add(Host(), [this] { ++boosterRefreshes; });
    }

    /// Presents the rewards and taps through whatever the panel asks for, until it calls back.
    void Present(const Rewards& rewards, bool flyRewards = true) {
        Service<RewardPanel>()->GiveReward("REWARDS", rewards, [this] { ++completions; }, flyRewards);
        ASSERT_TRUE(WaitUntil(
            [&] {
                if (CanTap("ClaimButton") && Sees("Tap to claim")) TapName("ClaimButton");
                if (CanTap("FrameContinue")) TapName("FrameContinue");
                return completions > 0;
            },
            60));
    }

    static RewardWrapperData Loose(std::string id, int amount) { return {"None", {{std::move(id), amount}}}; }

    int completions = 0;
    int coinRefreshes = 0;
    int boosterRefreshes = 0;
};

TEST_F(RewardPanelTest, LooseRewardsOfAKindAreAddedUpAndFlyToTheirCounters) {
    Service<RewardPanel>()->GiveReward(
        "REWARDS", {Loose("Coin", 100), Loose("Coin", 50), Loose("UndoBooster", 2)}, [this] { ++completions; }, true);
    WaitForText("150");
    WaitForText("x2");
    WaitForText("REWARDS");
    EXPECT_FALSE(Sees("100"));
    TapButton("ClaimButton");
    ASSERT_TRUE(WaitUntil([&] { return completions == 1; }));
    ASSERT_TRUE(WaitUntil([&] { return coinRefreshes == 1 && boosterRefreshes == 1; }));
    EXPECT_TRUE(Service<RewardPanel>()->IsFinished());
    ASSERT_TRUE(WaitUntil([&] { return CanTap("PlayButton"); })) << "the panel leaves nothing in the way";
}

TEST_F(RewardPanelTest, WhatCannotBeShownIsLeftOutAndThePanelAlwaysCallsBack) {
    const RewardWrapperData chestWithFrame{"Tier2", {{"Coin", 100}, {"ProfileFrame", 3}, {"Gem", 1}}};
    const std::pair<const char*, Rewards> cases[] = {
        {"nothing", {}},
        {"an empty wrapper and an unknown kind", {{"None", {}}, Loose("Gem", 5)}},
        {"a chest of an unknown tier beside a coin", {{"Tier9", {{"Coin", 5}}}, Loose("Coin", 20)}},
        {"more chests than places", Rewards(12, {"Tier1", {{"Coin", 10}}})},
        {"a lone chest that holds a frame", {chestWithFrame}},
    };
    for (const auto& [name, rewards] : cases) {
        SCOPED_TRACE(name);
        completions = coinRefreshes = 0;
        Present(rewards);
        EXPECT_EQ(completions, 1);
        ASSERT_TRUE(WaitUntil([&] { return CanTap("PlayButton"); }));
    }
    EXPECT_GE(coinRefreshes, 1) << "a lone chest's coins are counted on the HUD too";
    EXPECT_EQ(chestWithFrame.Rewards.size(), 3u);
    EXPECT_EQ(Logged("more than the 9 places"), 1);
}

TEST_F(RewardPanelTest, ChestsOpenOneAfterTheOtherAndOnlyTheLastOneFlies) {
    Present(
        {{"Tier2", {{"Coin", 40}, {"UndoBooster", 1}}}, Loose("Coin", 100), {"Tier1", {{"PickPassengerBooster", 2}}}});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(coinRefreshes, 2) << "the loose coins and, with the last chest, those of the first";
    EXPECT_GE(boosterRefreshes, 1);
}

}  // namespace
}  // namespace game
