/*
 * Puts rewards into the reward panel and checks what it shows, that it calls back once, and how
 * often the coin and booster counters are told to refresh. `SetUp` hooks counters to the hub's
 * events, and `Present` taps the panel through to its callback. The last test leaves `GiveReward`
 * out and plays the opening animation of one cell directly.
 */
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "flow/rewards/RewardPanel.h"
#include "flow/rewards/RewardUI.h"
#include "play/PlayTest.h"

namespace game {
namespace {

using Rewards = std::vector<RewardWrapperData>;

class RewardPanelTest : public PlayTest {
protected:
    void SetUp() override {
        options.preferences["LEVEL"] = 5;
        Boot();
        // The counters are attached only after the home steps have ended, so refreshes during
        // start-up are not counted.
        ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad steps completed") > 0; }));
        Hub().OnUpdateCoinsUI.Add(Host(), [this] { ++coinRefreshes; });
        Hub().OnDynamicQuestBoosterRewardEarned.Add(Host(), [this] { ++boosterRefreshes; });
    }

    /// Presents the rewards and taps through whatever the panel asks for, until it calls back.
    void Present(const Rewards& rewards, bool flyRewards = true) {
        Service<RewardPanel>()->GiveReward("REWARDS", rewards, [this] { ++completions; }, flyRewards);
        // `completions` must be 0 on entry, or the wait ends at its first check with the panel
        // still open. Sixty seconds leave time for several chests in a row.
        ASSERT_TRUE(WaitUntil(
            [&] {
                if (CanTap("ClaimButton") && Sees("Tap to claim")) TapName("ClaimButton");
                if (CanTap("FrameContinue")) TapName("FrameContinue");
                return completions > 0;
            },
            60));
    }

    // The wrapper kind "None" holds rewards outside a chest; the "Tier" kinds are chests.
    static RewardWrapperData Loose(std::string id, int amount) { return {"None", {{std::move(id), amount}}}; }

    int completions = 0;
    int coinRefreshes = 0;
    int boosterRefreshes = 0;
};

TEST_F(RewardPanelTest, LooseRewardsOfAKindAreAddedUpAndFlyToTheirCounters) {
    Service<RewardPanel>()->GiveReward(
        "REWARDS", {Loose("Coin", 100), Loose("Coin", 50), Loose("UndoBooster", 2)}, [this] { ++completions; }, true);
    // The two coin rewards, 100 and 50, share one entry of 150. That neither is shown alone is
    // checked below, and one entry makes one refresh.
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
    // The lone chest has to stay last, because the coin check after the loop sees only what the
    // last case has counted. `Rewards(12, ...)` makes twelve equal chests, three more than there
    // are places.
    const std::pair<const char*, Rewards> cases[] = {
        {"nothing", {}},
        {"an empty wrapper and an unknown kind", {{"None", {}}, Loose("Gem", 5)}},
        {"a chest of an unknown tier beside a coin", {{"Tier9", {{"Coin", 5}}}, Loose("Coin", 20)}},
        {"more chests than places", Rewards(12, {"Tier1", {{"Coin", 10}}})},
        {"a lone chest that holds a frame", {chestWithFrame}},
    };
    for (const auto& [name, rewards] : cases) {
        SCOPED_TRACE(name);
        // Without this reset the second case would find the completion of the first and return
        // before its own panel was done.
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
    // The last chest holds no coins, so the second refresh can only come from the 40 of the first
    // chest.
    EXPECT_EQ(coinRefreshes, 2) << "the loose coins and, with the last chest, those of the first";
    EXPECT_GE(boosterRefreshes, 1);
}

TEST_F(RewardPanelTest, AChestCellOpensAndOnlyAVisibleOneLetsItsContentsRise) {
    const auto panel = Service<RewardPanel>();
    // The cell is used without `GiveReward`, so the panel and the parent of its cells are switched
    // on by hand.
    panel->SetActive(true);
    panel->multiRewardsParent->SetActive(true);
    const Ref<RewardUI> cell = panel->gridCells.at(0);
    for (const bool staysVisible : {true, false}) {
        SCOPED_TRACE(staysVisible);
        cell->SetActive(true);
        cell->SetData({"Tier3", {{"Coin", 10}, {"UndoBooster", 1}, {"Coin", 30}}});
        EXPECT_TRUE(cell->IsChestReward());
        EXPECT_FLOAT_EQ(cell->GetChestOpenAnimationDuration(), 1.1f);

        int opened = 0;
        int completed = 0;
        cell->OnChestOpened.Add(Host(), [&] { ++opened; });
        cell->PlayChestOpenAnimation([&] { ++completed; }, 0, 1.3f, "animation", 0, 0.2f);
        // Hidden only once the animation has begun. The completion must still arrive, but no
        // opening is reported and no content rises.
        if (!staysVisible) cell->SetActive(false);
        // Where each content appears, in order: left of the chest, or right.
        std::string sides;
        std::set<Object*> seen;
        for (int frame = 0; frame < 150; ++frame, Step()) {
            for (const auto& content : Scene::Current().Root().FindAll<RewardUI>()) {
                const Ref<Object> node = content->SceneObject();
                // The order of these tests matters: an object enters `seen` only once it is
                // active, so it is noted in the frame in which it first appears. Inserted earlier,
                // a content found while inactive would never be noted.
                if (node->Name() != "ChestContent" || !node->IsActive() || !seen.insert(node.Get()).second) continue;
                sides += node->LocalPosition().x < 0 ? 'L' : 'R';
            }
        }
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(opened, staysVisible ? 1 : 0);
        // The three rewards appear in turn on the left, the right and the left.
        EXPECT_EQ(sides, staysVisible ? "LRL" : "");
        // The handler refers to this round's `opened`, so it has to go before that variable does.
        cell->OnChestOpened.RemoveAll(Host());
    }
}

}  // namespace
}  // namespace game
