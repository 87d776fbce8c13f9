/*
 * Drives the reward panel in a booted game and watches it from outside, through the completion
 * callback it is given and the hub signals for coins, boosters and the profile. The fixture counts
 * these, and the counts run on through a whole test, so loops over several cases set them back
 * where needed. Some tests follow the full path from showing to claiming; others switch the
 * panel's grid on by hand and set one cell directly. Rewards that are given travel in wrappers,
 * which name a chest tier, or "None" for loose ones, and list what is inside.
 */
#include "art/Kit.h"
#include "core/hub/GamePlayActions.h"
#include "core/pool/SimpleObjectPool.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/IWalletAPI.h"
#include "flow/rewards/RewardPanel.h"
#include "flow/rewards/RewardUI.h"
#include "play/PlayTest.h"
#include "social/profile/ProfilePrefs.h"

namespace game {
namespace {

using Rewards = std::vector<RewardWrapperData>;

class RewardPanelTest : public PlayTest {
protected:
    void SetUp() override {
        options.preferences["LEVEL"] = 5;
        Boot();
        // Waits for the start-up steps to finish before a test asks for the panel, and subscribes
        // after that, so the counts start from a settled home screen.
        ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad steps completed") > 0; }));
        Hub().OnUpdateCoinsUI.Add(Host(), [this] { ++coinRefreshes; });
        Hub().OnDynamicQuestBoosterRewardEarned.Add(Host(), [this] { ++boosterRefreshes; });
        Hub().OnProfileImageChanged.Add(Host(), [this] { ++profileChanges; });
    }

    // Reads the stored profile and changes just the avatar, so the worn frame survives. Pictures
    // already on screen are not redrawn by this helper; tests that want that raise
    // OnProfileImageChanged themselves.
    static void SetAvatar(int avatarID) {
        ProfileData profile = ProfilePrefs::GetProfileData();
        profile.avatarID = avatarID;
        ProfilePrefs::SetProfileData(profile);
    }

    /// Presents the rewards and taps through whatever the panel asks for, until it calls back.
    void Present(const Rewards& rewards, bool flyRewards = true) {
        Service<RewardPanel>()->GiveReward("REWARDS", rewards, [this] { ++completions; }, flyRewards);
        // A fatal assertion ends this helper and not the test that called it, so callers still
        // compare completions. Frame pages are passed with FrameContinue, which leaves the worn
        // frame as it was.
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
    int profileChanges = 0;
};

TEST_F(RewardPanelTest, ShownCoinsFlyToTheirCounterAndThePanelCallsBackOnceWithoutPaying) {
    // The balance is taken before the panel opens, because the counter's refresh alone would not
    // tell whether coins were also paid.
    const int coins = Service<IWalletAPI>()->GetBalance(Currency::Coins);
    Service<RewardPanel>()->ShowRewards({{"Coin", 300}}, [this] { ++completions; });
    WaitForText("REWARDS");
    WaitForText("300");
    const Ref<Object> cell = Service<RewardPanel>()->gridCells.at(0)->SceneObject();
    EXPECT_NEAR(cell->LocalScale().x, 1.65f, 0.01) << "a lone reward is shown large";
    TapButton("ClaimButton");
    ASSERT_TRUE(WaitUntil([&] { return completions == 1; }));
    EXPECT_EQ(coinRefreshes, 1);
    EXPECT_EQ(Service<IWalletAPI>()->GetBalance(Currency::Coins), coins) << "showing pays nothing";
    // The extra seconds would expose a second callback that comes late.
    Wait(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(RewardPanelTest, ANewFrameGetsAPageWhereEquipWearsItAndContinueLeavesItBe) {
    SetAvatar(1);
    const auto panel = Service<RewardPanel>();
    // The number of a ProfileFrame reward is the frame's id and not a quantity. Frame 5 is an
    // animated one and frame 2 a plain one, so both kinds of picture are covered.
    const std::tuple<const char*, int, bool> cases[] = {
        {"Equip", 5, true},
        {"FrameContinue", 2, false},
    };
    for (const auto& [button, frameID, animated] : cases) {
        SCOPED_TRACE(button);
        completions = profileChanges = 0;
        // By the second case this is 5, the frame equipped in the first, so continuing past frame
        // 2 must leave 5 worn.
        const int wornBefore = ProfilePrefs::GetProfileData().frameID;
        panel->ShowRewards({{"ProfileFrame", frameID}}, [this] { ++completions; });
        WaitForText("NEW FRAME UNLOCKED!");
        TapButton(button);
        ASSERT_TRUE(WaitUntil([&] { return completions == 1; }));
        EXPECT_EQ(panel->frame.avatar->sprite, "passenger") << "the player's own avatar";
        // The animated frame is switched through its parent object and the plain one by itself;
        // exactly one of the two may be on.
        EXPECT_EQ(panel->frame.animatedFrame->SceneObject()->Parent()->IsActiveSelf(), animated);
        EXPECT_EQ(panel->frame.frame->SceneObject()->IsActiveSelf(), !animated);
        Wait(0.5);
        EXPECT_EQ(ProfilePrefs::GetProfileData().frameID, button == std::string_view("Equip") ? 5 : wornBefore);
        EXPECT_EQ(profileChanges, button == std::string_view("Equip") ? 1 : 0);
        EXPECT_EQ(coinRefreshes, 0) << "a frame flies nowhere";
    }

    // A lone chest's frames follow it, one page each, and the panel calls back after the last.
    completions = 0;
    // Frames 6 and 7 make two pages while the coins stay with the chest, so FrameContinue has to
    // come up twice before the callback.
    panel->ShowChest({"Tier1", {{"ProfileFrame", 6}, {"Coin", 20}, {"ProfileFrame", 7}}}, [this] { ++completions; });
    int pages = 0;
    ASSERT_TRUE(WaitUntil(
        [&] {
            if (CanTap("ClaimButton") && Sees("Tap to claim")) TapName("ClaimButton");
            if (CanTap("FrameContinue")) {
                ++pages;
                EXPECT_EQ(completions, 0);
                TapName("FrameContinue");
            }
            return completions > 0;
        },
        60));
    EXPECT_EQ(pages, 2);
}

TEST_F(RewardPanelTest, AFrameCellShowsItsFrameAroundTheCurrentAvatarUntilItShowsSomethingElse) {
    const auto panel = Service<RewardPanel>();
    // No reward is being presented, so the panel and its grid have to be switched on by hand
    // before a cell can count as shown.
    panel->SetActive(true);
    panel->multiRewardsParent->SetActive(true);
    const Ref<RewardUI> cell = panel->gridCells.at(0);
    cell->SetActive(true);
    const auto avatar = kit::Icon(kit::Canvas("Static", kit::kHomeLayer), "", 100);
    const auto statics = avatar.Add<RewardUIStatic>();
    statics->userImage = avatar;
    // The component was only just added and needs a frame to fill in its picture.
    Step();
    EXPECT_EQ(avatar->sprite, "avatar");

    // Frame 1 is animated and 3 is plain. For the unknown id 99 the cell still switches to its
    // frame holder but leaves the picture empty.
    const std::tuple<int, bool, std::string> frames[] = {{1, true, "frame"}, {3, false, "frame"}, {99, false, ""}};
    for (const auto& [id, animated, sprite] : frames) {
        SCOPED_TRACE(id);
        cell->SetRewardUI(RewardUIType::ProfileFrame, id);
        EXPECT_TRUE(cell->frame.holder->IsActiveSelf());
        EXPECT_FALSE(cell->rewardImage->SceneObject()->IsActiveSelf());
        EXPECT_EQ(cell->rewardAmount->SceneObject()->Find<ui::Text>()->GetText(), "");
        EXPECT_EQ(cell->frame.animatedFrame->SceneObject()->Parent()->IsActiveSelf(), animated);
        EXPECT_EQ((animated ? cell->frame.animatedFrame : cell->frame.frame)->sprite, sprite);
        EXPECT_FALSE(cell->frame.animator->IsPlaying()) << "it stands still until it is played";
        // Asking a plain or unknown frame to play is allowed and does nothing.
        cell->PlayFrameAnimation();
        EXPECT_EQ(cell->frame.animator->IsPlaying(), animated);
    }

    SetAvatar(2);
    Hub().OnProfileImageChanged.Raise();
    EXPECT_EQ(cell->frame.avatar->sprite, "profile");
    EXPECT_EQ(avatar->sprite, "profile");
    // Once the cell shows coins, its hidden frame keeps the old "profile" picture although the
    // avatar changes and the signal is raised.
    cell->SetRewardUI(RewardUIType::Coin, 10);
    SetAvatar(0);
    Hub().OnProfileImageChanged.Raise();
    EXPECT_EQ(cell->frame.avatar->sprite, "profile") << "a coin cell no longer follows the avatar";
    EXPECT_FALSE(cell->frame.holder->IsActiveSelf());
    SetAvatar(1);
    // No signal is raised for this last avatar, so hiding and showing the picture is what makes it
    // read the profile again.
    avatar->SetActive(false);
    avatar->SetActive(true);
    EXPECT_EQ(avatar->sprite, "passenger") << "showing it again brings it up to date";
}

TEST_F(RewardPanelTest, ACellTakesAnotherPictureOrChestLookForItsKindUntilItIsReset) {
    const auto panel = Service<RewardPanel>();
    panel->SetActive(true);
    panel->multiRewardsParent->SetActive(true);
    const Ref<RewardUI> cell = panel->gridCells.at(0);
    cell->SetActive(true);
    Step();
    const auto shows = [&](RewardUIType type, int amount) {
        cell->SetRewardUI(type, amount);
        return cell->rewardImage->sprite;
    };
    // The usual pictures are noted before anything is replaced, as the later checks compare with
    // them.
    const std::string undo = shows(RewardUIType::UndoBooster, 2);
    const std::string bundle = shows(RewardUIType::BoosterBundle, 1);
    const std::string coins = shows(RewardUIType::Coin, 10);

    cell->ChangeRewardSprite(RewardUIType::UndoBooster, "undo_gold");
    cell->ChangeRewardSprite(RewardUIType::BoosterBundle, "bundle_gold");
    cell->ChangeRewardSprite(RewardUIType::Coin, "coin_gold");
    EXPECT_EQ(shows(RewardUIType::UndoBooster, 2), "undo_gold");
    EXPECT_EQ(shows(RewardUIType::BoosterBundle, 1), bundle) << "a bundle's picture is not replaceable";
    EXPECT_EQ(shows(RewardUIType::Coin, 10), coins) << "the amount picks the coins' picture";

    cell->SetChestRewardUI(RewardUIChestType::Tier1);
    const std::string tier1 = cell->chestBase->sprite;
    cell->ChangeChestSkeleton(RewardUIChestType::Tier2, "chest_gold");
    // An empty name must not blank the chest: Tier1 keeps its usual look. The entry for None must
    // not disturb the other tiers either.
    cell->ChangeChestSkeleton(RewardUIChestType::Tier1, "");
    cell->ChangeChestSkeleton(RewardUIChestType::None, "chest_none");
    cell->SetChestRewardUI(RewardUIChestType::Tier2);
    // The replacement is given as a look's name, and the chest's base takes the picture of that
    // name with "_base" added.
    EXPECT_EQ(cell->chestBase->sprite, "chest_gold_base");
    cell->SetChestRewardUI(RewardUIChestType::Tier1);
    EXPECT_EQ(cell->chestBase->sprite, tier1);

    // The reset drops both sorts of replacement, the one by reward kind and the one by chest tier.
    cell->ResetRewardUI();
    EXPECT_EQ(shows(RewardUIType::UndoBooster, 2), undo);
    cell->SetChestRewardUI(RewardUIChestType::Tier2);
    EXPECT_NE(cell->chestBase->sprite, "chest_gold_base");

    ASSERT_FALSE(panel->titleProperties.empty());
    const TitleProperties& title = panel->titleProperties.front();
    // A title may consist of several images. They change together, and titles with another ID keep
    // theirs.
    panel->ChangeTitleSkeleton(title.ID, "title_gold");
    for (const Ref<ui::Image>& image : title.Image) EXPECT_EQ(image->sprite, "title_gold");
    for (const TitleProperties& other : panel->titleProperties) {
        if (other.ID == title.ID) continue;
        for (const Ref<ui::Image>& image : other.Image) EXPECT_NE(image->sprite, "title_gold") << other.ID;
    }
}

TEST_F(RewardPanelTest, LooseRewardsOfAKindAreAddedUpAndFlyToTheirCounters) {
    // The two coin wrappers become one cell of 100 + 50 = 150, which is why "100" must not appear
    // and the coin counter is refreshed once and not twice.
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
    // In each case something is missing, unknown or too much, yet the callback must come exactly
    // once, even with no rewards at all. An unknown kind or tier is dropped while the coin beside
    // it is still presented.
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
        // The home screen has to be usable again before the next case asks for the panel.
        ASSERT_TRUE(WaitUntil([&] { return CanTap("PlayButton"); }));
    }
    EXPECT_EQ(chestWithFrame.Rewards.size(), 3u);
    // Twelve chests are the one case beyond the nine places, and the surplus is logged once, not
    // once per chest.
    EXPECT_EQ(Logged("more than the 9 places"), 1);
}

TEST_F(RewardPanelTest, ALoneChestOpensAtOnceAndItsContentsFadeInPlaceLeavingTheCountersToTheCaller) {
    const auto panel = Service<RewardPanel>();
    const float size = panel->chest.root->rect->sizeDelta.x;
    // The flag makes no difference for a lone chest: the counters stay untouched both when flying
    // is asked for and when it is not.
    for (const bool flyRewards : {true, false}) {
        SCOPED_TRACE(flyRewards);
        completions = coinRefreshes = boosterRefreshes = 0;
        panel->GiveReward(
            "REWARDS", {{"Tier2", {{"Coin", 100}, {"UndoBooster", 1}}}}, [this] { ++completions; }, flyRewards);
        TapButton("ClaimButton");
        ASSERT_TRUE(WaitUntil([&] { return panel->chest.root->IsActive(); }));
        // The lid springs open 0.25 s into the opening and stands up 0.2 s later, with no rocking before.
        const Ref<Object> lid = panel->chest.lid->SceneObject();
        // At sixty frames a second these 15 frames are the 0.25 s of rest, and the 12 stepped
        // after them are the 0.2 s of opening.
        for (int frame = 0; frame < 15; ++frame) {
            EXPECT_EQ(lid->LocalPosition().y, 0) << "frame " << frame;
            EXPECT_NEAR(glm::angle(panel->chest.root->LocalRotation()), 0, 1e-4f) << "frame " << frame;
            Step();
        }
        Step(12);
        // The open lid stands at 0.28 of the chest's width, so the expected height follows the
        // size set in the layout.
        EXPECT_NEAR(lid->LocalPosition().y, size * 0.28f, 1) << "open 0.45 s after it began";
        ASSERT_TRUE(WaitUntil([&] { return completions == 1; }));
        EXPECT_EQ(coinRefreshes, 0);
        EXPECT_EQ(boosterRefreshes, 0);
        Wait(3);
        EXPECT_EQ(coinRefreshes + boosterRefreshes, 0) << "nothing flies from a lone chest";
    }
}

TEST_F(RewardPanelTest, ChestsOpenOneAfterTheOtherAndOnlyTheLastOneFlies) {
    // A coin stands between two chests. The 40 coins of the first chest are held back until the
    // second has opened, so the coin counter is refreshed twice for three wrappers.
    Present(
        {{"Tier2", {{"Coin", 40}, {"UndoBooster", 1}}}, Loose("Coin", 100), {"Tier1", {{"PickPassengerBooster", 2}}}});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(coinRefreshes, 2) << "the loose coins and, with the last chest, those of the first";
    // Both chests hold boosters, and the test leaves open whether these are reported together or
    // apart.
    EXPECT_GE(boosterRefreshes, 1);
}

TEST_F(RewardPanelTest, AChestCellOpensAndOnlyAVisibleOneLetsItsContentsRise) {
    const auto panel = Service<RewardPanel>();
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
        // Hiding the cell after the opening has begun must still lead to the completion callback,
        // or whoever waits for it would be stuck; OnChestOpened and the rising contents are left
        // out.
        if (!staysVisible) cell->SetActive(false);
        // Where each content appears, in order: left of the chest, or right.
        std::string sides;
        // Remembers the nodes already counted, so a content that stays visible for many frames
        // adds one letter. Three rewards give "LRL", which also shows that the two coin entries
        // are not added up here.
        std::set<Object*> seen;
        for (int frame = 0; frame < 150; ++frame, Step()) {
            for (const auto& content : Scene::Current().Root().FindAll<RewardUI>()) {
                const Ref<Object> node = content->SceneObject();
                if (node->Name() != "ChestContent" || !node->IsActive() || !seen.insert(node.Get()).second) continue;
                sides += node->LocalPosition().x < 0 ? 'L' : 'R';
            }
        }
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(opened, staysVisible ? 1 : 0);
        EXPECT_EQ(sides, staysVisible ? "LRL" : "");
        // The contents stay in the scene after use, switched off and under a parent that has the
        // pool, ready to be shown again.
        for (const auto& content : Scene::Current().Root().FindAll<RewardUI>()) {
            const Ref<Object> node = content->SceneObject();
            if (node->Name() != "ChestContent") continue;
            EXPECT_FALSE(node->IsActiveSelf()) << "every content goes back to the pool";
            EXPECT_TRUE(node->Parent()->Find<SimpleObjectPool>());
        }
        // The handler refers to a local of this pass, so it has to go before the pass ends; the
        // next one adds its own.
        cell->OnChestOpened.RemoveAll(Host());
    }

    // A chest can idle in a loop of its clip, or play it once.
    cell->SetActive(true);
    for (const bool loop : {true, false}) {
        cell->SetSkeletonAnim("animation", loop, true);
        // Two seconds outlast a single play of the clip, so just the loop is still running.
        Wait(2);
        EXPECT_EQ(cell->chestAnimator->IsPlaying(), loop) << loop;
    }
    cell->SetSkeletonTransform({0, 20}, {1.3f, 1.3f});
    EXPECT_EQ(cell->chestImage->AnchoredPosition(), Vec2(0, 20));
    EXPECT_EQ(cell->chestImage->LocalScale(), Vec3(1.3f, 1.3f, 1));
}

}  // namespace
}  // namespace game
