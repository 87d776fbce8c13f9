/*
 * Plays the battle pass through the running home screen, from a served config and stored progress
 * to taps, and checks what the player sees against what is saved. A test seeds Config and
 * options.preferences before it boots the game, then taps, steps frames and reads the record back
 * through Stored(). Kill and Restart carry the same data into a second run, which shows that
 * rewards and purchases are neither lost nor paid twice. BattlePassWalkTest adds a frame-by-frame
 * recording on a longer tier list, for the bar and the scrolling.
 */
#include "aids/boosters/BoostersManager.h"
#include "aids/lives/LifeController.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/Orvanthe.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Graphics.h"
#include "events/battle_pass/BattlePass.h"
#include "events/battle_pass/BattlePassFinishedPanel.h"
#include "events/battle_pass/BattlePassPanel.h"
#include "events/battle_pass/BattlePassRowView.h"
#include "events/battle_pass/BattlePassStore.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "platform/json/Records.h"
#include "play/BoardTest.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

using testing::ElementsAre;

// A monthly window that closes in hour 23 ends at 23:59:59 on the month's last day. A seeded
// record must carry exactly that EndDate to count as the running season, such as 12/31/2026 in
// December.
constexpr const char* kCalendar = R"({"events_config_v3": {"Events": [{"EventType": "BattlePass", "IsActive": true,
    "TimeType": "Monthly", "StartHour": 0, "EndHour": 23, "StartLevel": 1}]}})";
// No reward lists are named here, so the tests on this config play the built-in tiers, where tier
// 1 costs two tickets and its free side pays 300 coins and five undos.
constexpr const char* kPass = R"({"battle_pass_event_config_v3": {"IsActive": true,
    "PremiumPassProductID": "vantor_battlepass_premium", "EasyLevelCompleteTicketAmount": 1,
    "PremiumMaxLivesCount": 8, "BonusBankEarnTicketNeed": 5, "BonusBankEarnAmount": 100, "BonusBankLimit": 1000}})";
/// The end of last month's season, as the stored progress writes it.
constexpr const char* kLastSeasonEnd = "11/30/2026 23:59:59";

class BattlePassTest : public BoardTest {
protected:
    BattlePassTest() {
        // A later Config for the same key replaces the whole object instead of merging into it:
        // under kLongPass, which names no PremiumMaxLivesCount, the cap stays at 5 though kPass
        // says 8.
        Config(kCalendar);
        Config(kPass);
    }

    void Win() { PlayHomeRoadLevel(); }

    void OpenPass() {
        TapButton("BattlePassButton");
        // A record without the info flag brings the page up even if it is not on screen yet, so
        // the flag is checked as well as the text.
        if (!BattlePassStore::GetInfoForceShown() || Sees("How it works")) TapButton("PassInfoClose");
        ASSERT_TRUE(WaitUntil([&] { return !Sees("How it works"); }));
    }

    /// Taps on through the reward panel until the home steps are over.
    void ClaimUntilHome() {
        // The log count is cumulative, so home steps that were completed earlier must not end the
        // loop: only a count above this one does.
        const int before = Logged("launchpad steps completed");
        for (int frame = 0; frame < 3600 && Logged("launchpad steps completed") == before; ++frame) {
            for (const char* button : {"ClaimButton", "FrameContinue"}) {
                if (CanTap(button)) TapName(button);
            }
            Step();
        }
        ASSERT_GT(Logged("launchpad steps completed"), before) << Screen();
    }

    /// The backdrops that darken what lies under the popups.
    static int ShownBackdrops() {
        int shown = 0;
        for (const Ref<ui::Box>& box : Scene::Current().Root().FindAll<ui::Box>()) {
            const Ref<Object> object = box->SceneObject();
            if (object->Name() == "Scrim" && object->IsActive() && box->style.top.a > 0) ++shown;
        }
        return shown;
    }

    static Ref<LaunchpadMediator> Home() { return Service<LaunchpadMediator>(); }
    static int Undo() { return Service<BoostersManager>()->Count(BoosterType::Undo); }
    // Reads the saved JSON rather than the live service, so a check on it covers what a restart
    // would find. With nothing stored yet it gives a default record instead of failing.
    BattlePassPrefData Stored() const {
        const Json value = Get("BattlePassPrefData");
        return value.IsString() ? FromJson<BattlePassPrefData>(value.AsString()) : BattlePassPrefData();
    }
    // EventsNamed hands out each event once, so a bare call to this clears the older transactions
    // and the next call lists just the sources since then.
    std::vector<std::string> CoinSources() {
        std::vector<std::string> sources;
        for (const Json& event : EventsNamed("transaction")) {
            if (event["params"]["type"] == "coin") sources.push_back(event["params"]["source"].AsString());
        }
        return sources;
    }

    /// Last month's progress: tiers 0 to 3 reached, tier 0's free reward claimed, premium owned, a full bank.
    void StoreLastSeason(bool premium) {
        BattlePassPrefData last;
        last.EndDate = kLastSeasonEnd;
        last.IsPremiumActive = premium;
        last.LastUnlockedTier = 3;
        // The text lists the indices of the claimed tiers: "0" means that tier 0 is claimed, not
        // that none is.
        last.FreeTiersClaimedStatus = "0";
        last.TotalBonusBankValue = 300;
        options.preferences["BattlePassPrefData"] = ToJson(last);
        // Premium is stored twice, in the record and under its own key, and a seeded season must
        // set both alike: a lone key of 1 is how a grant from outside the game looks.
        options.preferences["BattlePassIsPremiumActiveNewKey"] = premium ? 1 : 0;
    }
};

/// Twelve tiers of two tickets each, so that every tier's row can stand at the top of the list.
constexpr const char* kLongPass = R"({"battle_pass_event_config_v3": {"IsActive": true,
    "PremiumPassProductID": "vantor_battlepass_premium", "EasyLevelCompleteTicketAmount": 1,
    "BonusBankEarnTicketNeed": 5, "BonusBankEarnAmount": 100, "BonusBankLimit": 1000,
    "RewardListFree": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}],
    "RewardListPremium": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}]}})";

/// What the pass screen shows in one frame.
struct PassFrame {
    int lastUnlocked;
    int points;
    float fill;
    std::string barText;
    float offset;
};

class BattlePassWalkTest : public BattlePassTest {
protected:
    BattlePassWalkTest() { Config(kLongPass); }

    static Ref<BattlePassPanel> Panel() { return Scene::Current().Root().FindAll<BattlePassPanel>().front(); }
    PassFrame Frame() const {
        const Ref<BattlePassPanel> panel = Panel();
        return {Stored().LastUnlockedTier, Stored().BattlePassPointCount, panel->progressBar->Fill(),
                panel->progressBar->label->GetText(), panel->list->Offset()};
    }
    /// Steps that many frames, the frame before the first included.
    std::vector<PassFrame> Record(int frames) {
        // Entry n is the state after n steps, so Record(150) gives 151 entries over 2.5 seconds at
        // 60 frames a second.
        std::vector<PassFrame> shown{Frame()};
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            shown.push_back(Frame());
        }
        return shown;
    }
    static float RowOffset(int tier) { return Panel()->list->OffsetOfRow(tier); }
};

TEST_F(BattlePassWalkTest, OpeningThePassFillsTheBarUnlocksTheNextTierAndWalksTheListToIt) {
    // Three tickets reach tier 4, which costs two: one tier for the animation, one ticket left.
    options.preferences["BattlePassPrefData"] = ToJson(BattlePassPrefData{
        .EndDate = "12/31/2026 23:59:59", .BattlePassPointCount = 3, .LastUnlockedTier = 3, .IsInfoForceShown = true});
    OpenHome(5);
    EventsNamed("battle_pass_tier_unlocked");
    TapButton("BattlePassButton");
    const std::vector<PassFrame> shown = Record(150);
    EXPECT_NEAR(shown[2].offset, RowOffset(3), 1) << "the last unlocked tier's row stands at the top";
    EXPECT_EQ(shown[2].barText, "2/2") << "more tickets than the tier costs show the cost on both sides";

    // Half a second after the screen's first full frame the tier and what is left are stored together.
    const auto unlocked = std::ranges::find_if(shown, [](const PassFrame& frame) { return frame.lastUnlocked == 4; });
    ASSERT_NE(unlocked, shown.end());
    const int at = int(unlocked - shown.begin());
    EXPECT_NEAR(at, 1 + 30, 1);
    EXPECT_EQ(unlocked->points, 1);
    EXPECT_EQ(unlocked->barText, "1/2");
    // The bar empties and fills again to one ticket in two over half a second.
    EXPECT_EQ(unlocked->fill, 0);
    // OutQuad starts fast and slows down: at frame 15 of 30 it stands at 0.75, so the bar must
    // read 0.5 * 0.75 = 0.375, where an even pace would give 0.25.
    for (const int frame : {6, 15, 24, 30}) {
        SCOPED_TRACE(frame);
        EXPECT_NEAR(shown[size_t(at + frame)].fill, 0.5f * Eased(Ease::OutQuad, float(frame) / 30), 0.02f);
    }
    EXPECT_NEAR(shown[size_t(at + 40)].fill, 0.5f, 1e-3);

    // The row fills for a second; then the list walks to tier 4 at an even pace over half a second.
    EXPECT_NEAR(shown[size_t(at + 59)].offset, RowOffset(3), 1);
    const float step = RowOffset(4) - RowOffset(3);
    ASSERT_GT(step, 100);
    // An even pace puts frame 15 half way and frame 30 on tier 4's row. One frame moves the list
    // by a thirtieth of the step, about 0.033, so the tolerance of 0.06 allows for less than two
    // frames of drift.
    for (const int frame : {15, 30}) {
        SCOPED_TRACE(frame);
        EXPECT_NEAR(shown[size_t(at + 60 + frame)].offset, RowOffset(3) + step * float(frame) / 30, step * 0.06f);
    }
    EXPECT_NEAR(shown.back().offset, RowOffset(4), 1);
    EXPECT_EQ(Panel()->nextTierLabel->GetText(), "5");
    const Json::Array events = EventsNamed("battle_pass_tier_unlocked");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["params"]["tier"], 4);
}

// Two tickets pay for tier 4 exactly. The fill animation needs a row object, and the list keeps
// none for this row once it is out of sight, so the unlock must go through without it and still
// walk the list back.
TEST_F(BattlePassWalkTest, ATierWhoseRowWasScrolledAwayIsUnlockedWithoutItsAnimationAndTheListComesBack) {
    options.preferences["BattlePassPrefData"] = ToJson(BattlePassPrefData{
        .EndDate = "12/31/2026 23:59:59", .BattlePassPointCount = 2, .LastUnlockedTier = 3, .IsInfoForceShown = true});
    OpenHome(5);
    EventsNamed("battle_pass_tier_unlocked");
    TapButton("BattlePassButton");
    Step();
    // Within the half second before the unlock, the player drags the list far down.
    Drag({270, 850}, {270, 150});
    ASSERT_FALSE(Panel()->list->RowObject(4)) << "tier 4's row is out of sight";
    ASSERT_TRUE(WaitUntil([&] { return Stored().LastUnlockedTier == 4; }, 1));
    EXPECT_EQ(Stored().BattlePassPointCount, 0);
    Step();
    EXPECT_EQ(EventsNamed("battle_pass_tier_unlocked").size(), 1u) << "with no row to fill, at once";
    Wait(0.6);
    EXPECT_NEAR(Panel()->list->Offset(), RowOffset(4), 1);
    EXPECT_EQ(Panel()->nextTierLabel->GetText(), "5");
}

// At two tickets a tier, seven pay for tiers 8, 9 and 10 and leave one: 7 - 3 * 2 = 1.
TEST_F(BattlePassWalkTest, TicketsForSeveralTiersUnlockThemAtOnceAndTheLastTierShowsCompleted) {
    options.preferences["BattlePassPrefData"] = ToJson(BattlePassPrefData{
        .EndDate = "12/31/2026 23:59:59", .BattlePassPointCount = 7, .LastUnlockedTier = 7, .IsInfoForceShown = true});
    OpenHome(5);
    EventsNamed("battle_pass_tier_unlocked");
    TapButton("BattlePassButton");
    EXPECT_EQ(Stored().LastUnlockedTier, 10) << "seven tickets reach three tiers: all are applied at once";
    EXPECT_EQ(Stored().BattlePassPointCount, 1);
    std::vector<int> tiers;
    for (const Json& event : EventsNamed("battle_pass_tier_unlocked")) tiers.push_back(event["params"]["tier"].AsInt());
    EXPECT_THAT(tiers, ElementsAre(8, 9, 10));
    Wait(2);
    EXPECT_NEAR(Panel()->list->Offset(), RowOffset(10), 1);

    // A video skips the last tier: the pass is complete, and the next visit shows the bank's progress.
    EventsNamed("rw_battle_pass_skip_tier_tapped");
    TapButton("SkipTierButton");
    TapButton("SkipTierYes");
    // Twelve tiers are numbered 0 to 11, so tier 11 is the last and the bar has no next tier to
    // count towards.
    ASSERT_TRUE(WaitUntil([&] { return Stored().LastUnlockedTier == 11; }));
    EXPECT_THAT(EventsNamed("rw_battle_pass_skip_tier_tapped"), testing::SizeIs(1)) << "the pass's own placement";
    EXPECT_EQ(Panel()->progressBar->label->GetText(), "Completed");
    Wait(1);
    EXPECT_EQ(Panel()->progressBar->Fill(), 1);
    EXPECT_EQ(Stored().BattlePassPointCount, 1) << "a skip takes no tickets";
    EXPECT_FALSE(Panel()->nextTierHolder->IsActiveSelf());
    // The finished pass shows its Completed bar until it is reopened. The bank then counts from 0
    // of 5: the ticket left in the record does not go into it. The badge shows the 100 that a full
    // bar earns.
    TapButton("CloseButton");
    TapButton("BattlePassButton");
    EXPECT_EQ(Panel()->progressBar->label->GetText(), "0/5");
    EXPECT_TRUE(Panel()->bankBadge->IsActiveSelf());
    EXPECT_EQ(Panel()->bankBadgeAmount->GetText(), "100");
}

TEST_F(BattlePassWalkTest, BuyingPremiumOnTheOpenPassWalksTheListFromTheTopThroughEveryUnlockedTier) {
    options.preferences["BattlePassPrefData"] =
        ToJson(BattlePassPrefData{.EndDate = "12/31/2026 23:59:59", .LastUnlockedTier = 5, .IsInfoForceShown = true});
    OpenHome(5);
    TapButton("BattlePassButton");
    Wait(1);
    ASSERT_NEAR(Panel()->list->Offset(), RowOffset(5), 1);
    TapButton("UnlockPremiumButton");
    TapButton("BuyPremiumPassButton");
    TapButton("StoreBuyButton");
    ASSERT_TRUE(WaitUntil([&] { return Get("BattlePassIsPremiumActiveNewKey") == 1; }));
    // Recording starts before the thanks panel is dismissed, because the walk begins as the
    // purchase lands and entry 0 must catch it at the top.
    const std::vector<PassFrame> walk = Record(150);
    TapButton("PremiumThanksContinue");
    EXPECT_EQ(walk[0].offset, RowOffset(0)) << "the walk starts from the top at once";
    // 0.175 s, then 0.35 s for each tier from 0 to 5, at an even pace.
    const float step = RowOffset(1) - RowOffset(0);
    // Row 1 is due at 0.175 + 0.35 * 2 = 0.875 s. At 0.7 s, frame 42, half of its 0.35 s is still
    // to go and the list is midway between rows 0 and 1; it arrives at about frame 53, and one
    // more frame is allowed. Tier 5 ends at 2.275 s, inside the 150 recorded frames.
    for (int tier = 1; tier <= 5; ++tier) {
        SCOPED_TRACE(tier);
        const float end = 0.175f + 0.35f * float(tier + 1);
        EXPECT_NEAR(walk[size_t(std::lround((end - 0.175f) * 60))].offset, RowOffset(tier) - step / 2, step * 0.08f);
        EXPECT_NEAR(walk[size_t(std::lround(end * 60)) + 1].offset, RowOffset(tier), step * 0.08f);
    }
    EXPECT_NEAR(walk.back().offset, RowOffset(5), 1);
    EXPECT_TRUE(BattlePassStore::GetTierRewardClaimStatus(0, true));
    EXPECT_EQ(Service<LifeController>()->MaxLives(), 5) << "a pass that names no premium maximum keeps the usual one";
    EXPECT_EQ(Service<LifeController>()->Lives(), 5);
    EXPECT_TRUE(CanTap("PremiumClaim5")) << Screen();
}

TEST_F(BattlePassTest, EachWinShowsItsTicketOpeningThePassUnlocksTheTierAndTheFreeRewardPaysOnce) {
    OpenHome(5);
    for (int win = 0; win < 2; ++win) {
        Win();
        WaitForText("+1");
        WaitForHomeSteps();
    }
    EXPECT_EQ(Stored().BattlePassPointCount, 2) << "tickets are booked at the win";

    OpenPass();
    const auto unlocked = [&] { return EventsNamed("battle_pass_tier_unlocked"); };
    Json::Array events;
    // Reading the events uses them up, so the condition has to keep what it read; asking again
    // afterwards would find none.
    ASSERT_TRUE(WaitUntil([&] { return !(events = unlocked()).empty(); }));
    EXPECT_EQ(events[0]["params"]["tier"], 1);
    EXPECT_EQ(Stored().LastUnlockedTier, 1);
    EXPECT_EQ(Stored().BattlePassPointCount, 0);

    const int coins = Get("KX_MONEY").AsInt();
    const int undo = Undo();
    CoinSources();
    TapButton("FreeClaim1");
    EXPECT_EQ(Get("KX_MONEY"), coins + 300);
    EXPECT_EQ(Undo(), undo + 5);
    EXPECT_THAT(CoinSources(), ElementsAre("battlepass_free"));
    EXPECT_EQ(Stored().FreeTiersClaimedStatus, "1");

    // Claimed, locked and premium tiers pay nothing, whatever reaches their buttons.
    const auto pass = Service<BattlePass>();
    // Tier 1's free side is already claimed, tier 2 is not reached yet, and tier 1's premium side
    // needs a pass that was not bought. The service itself must refuse each of them, with no
    // button involved.
    EXPECT_FALSE(pass->GiveReward({}, 1, false));
    EXPECT_FALSE(pass->GiveReward({}, 2, false));
    EXPECT_FALSE(pass->GiveReward({}, 1, true));
    EXPECT_EQ(Get("KX_MONEY"), coins + 300);
}

TEST_F(BattlePassTest, AnInfoButtonSqueezesItsCardWhilePressedAndOpensTheBubbleOnRelease) {
    OpenHome(5);
    OpenPass();
    Wait(2);
    const Ref<BattlePassRowView> row = [] {
        for (const Ref<BattlePassRowView>& each : Scene::Current().Root().FindAll<BattlePassRowView>()) {
            if (each->IsActive()) return each;
        }
        return Ref<BattlePassRowView>();
    }();
    ASSERT_TRUE(row);
    const BattlePassRowView::Cell& cell = row->freeCell;
    const Ref<Object> card = cell.infoButton->SceneObject()->Parent();
    const Vec2 at = ui::Canvas::ScreenRect(cell.infoButton).Center();

    Input::Press(at);
    Wait(0.2);
    // The card shrinks, not just the button: the scale is read on the button's parent, where it
    // falls by the bounce's own strength and returns to 1 after the release.
    EXPECT_NEAR(card->LocalScale().x, 1 - cell.infoBounce->supressionStrength, 1e-3);
    Input::Release(at);
    Wait(0.6);
    EXPECT_NEAR(card->LocalScale().x, 1, 1e-3);
    EXPECT_TRUE(cell.bubble->IsActive() || cell.chestBubble->IsActive());
}

// Hard levels start at 10 and end in 4, so level 14 books two tickets and level 15 books one,
// three in all.
TEST_F(BattlePassTest, AWinBooksTheTicketsOfItsOwnDifficulty) {
    Config(R"({"LEVELS_DIFFICULTY_22.0": {"IsEnabled": true, "HardLevels": {"MinLevel": 10, "LastNumbers": [4]}}})");
    Config(R"({"battle_pass_event_config_v3": {"IsActive": true, "EasyLevelCompleteTicketAmount": 1,
        "HardLevelCompleteTicketAmount": 2, "BonusBankLimit": 1000}})");
    OpenHome(14);
    Win();
    WaitForText("+2");
    EXPECT_EQ(Stored().BattlePassPointCount, 2);
    const auto pass = Service<BattlePass>();
    // The next level to play is already 15 here, an easy one worth one ticket, so a 2 shows that
    // the count follows the level just won.
    EXPECT_EQ(pass->GetBattlePassLevenEndTokenCount(), 2) << "level 14, the hard one just won";
    WaitForHomeSteps();
    Win();
    WaitForText("+1");
    EXPECT_EQ(Stored().BattlePassPointCount, 3);
    EXPECT_EQ(pass->GetBattlePassLevenEndTokenCount(), 1);
    EXPECT_EQ(pass->GetBattlePassTierNextUnlockCurrencyCount(),
              pass->EventData()->GetNextTierUnlockCurrencyCount(Stored().LastUnlockedTier + 1));
}

TEST_F(BattlePassTest, AWatchedVideoSkipsTheNextTierAndSpendsNoTickets) {
    OpenHome(5);
    OpenPass();
    TapButton("SkipTierButton");
    TapButton("SkipTierYes");
    ASSERT_TRUE(WaitUntil([&] { return Stored().LastUnlockedTier == 1; })) << Screen();
    // No level was won, so the count starts at zero and a skip that charged for its tier would
    // have nothing to take.
    EXPECT_EQ(Stored().BattlePassPointCount, 0);
    TapButton("FreeClaim1");
    EXPECT_EQ(Stored().FreeTiersClaimedStatus, "1");
}

TEST_F(BattlePassTest, ThePremiumPassRaisesTheLivesCapInTheFrameItIsBoughtWhateverIsOpen) {
    OpenHome(5);
    OpenPass();
    TapButton("UnlockPremiumButton");
    WaitForText("8 lives instead of 5");
    TapButton("BuyPremiumPassButton");
    TapButton("StoreBuyButton");
    ASSERT_TRUE(WaitUntil([&] { return Get("BattlePassIsPremiumActiveNewKey") == 1; }));
    EXPECT_TRUE(Stored().IsPremiumActive);
    // No frame is stepped between the stored key and this check, so the cap must already have
    // followed, with the thanks panel still to be dismissed.
    EXPECT_EQ(Service<LifeController>()->MaxLives(), 8);
    EXPECT_TRUE(BattlePassStore::GetTierRewardClaimStatus(0, true)) << "tier 0's premium side is the lives";

    // Closing everything at once stops nothing that was bought.
    TapButton("PremiumThanksContinue");
    TapButton("CloseButton");
    Kill();
    Restart();
    WaitForHomeSteps();
    EXPECT_EQ(Service<LifeController>()->MaxLives(), 8);
}

TEST_F(BattlePassTest, APremiumPassThatThePublishersServiceGrantsIsTakenIntoTheRecordAtItsClaim) {
    options.preferences["BattlePassPrefData"] =
        ToJson(BattlePassPrefData{.EndDate = "12/31/2026 23:59:59", .LastUnlockedTier = 2, .IsInfoForceShown = true});
    OpenHome(5);
    EXPECT_EQ(Service<LifeController>()->MaxLives(), 5);
    // The service writes the flag behind the record, then says that something was claimed.
    Prefs().SetInt("BattlePassIsPremiumActiveNewKey", 1);
    // The record is read right after this without a step, so the handler has to finish inside
    // Raise(). It takes over premium alone: progress stays at tier 2.
    Orvanthe::OnCollectibleClaimed().Raise();
    EXPECT_TRUE(Stored().IsPremiumActive);
    EXPECT_EQ(Stored().LastUnlockedTier, 2);
    Step();
    Kill();
    Restart();
    WaitForHomeSteps();
    EXPECT_EQ(Service<LifeController>()->MaxLives(), 8);
}

TEST_F(BattlePassTest, AKillAtAnyFrameOfAClaimOrAPurchaseLosesNothingAndPaysNothingTwice) {
    // The delays put the kill right after the purchase tap, shortly after it and well past it. The
    // purchase may or may not have landed, as long as key and cap agree, but the claim must have
    // paid once: from zero coins, 300 is right, 0 is lost and 600 is twice.
    for (const int frames : {0, 1, 10, 60, 200}) {
        SCOPED_TRACE(frames);
        options.preferences["BattlePassPrefData"] = ToJson(
            BattlePassPrefData{.EndDate = "12/31/2026 23:59:59", .LastUnlockedTier = 1, .IsInfoForceShown = true});
        options.preferences["KX_MONEY"] = 0;
        OpenHome(5);
        OpenPass();
        TapButton("FreeClaim1");
        TapButton("UnlockPremiumButton");
        TapButton("BuyPremiumPassButton");
        TapButton("StoreBuyButton");
        for (int frame = 0; frame < frames; ++frame) Step();
        Kill();
        Restart();
        WaitForHomeSteps();
        EXPECT_EQ(Get("KX_MONEY"), 300);
        EXPECT_EQ(Stored().FreeTiersClaimedStatus, "1");
        EXPECT_EQ(Service<BattlePass>()->GiveReward({}, 1, false), false);
        const bool bought = Get("BattlePassIsPremiumActiveNewKey") == 1;
        EXPECT_EQ(Service<LifeController>()->MaxLives(), bought ? 8 : 5);
        ShutDown();
        // Each round needs its own data, or the claim of the round before would still be there.
        // After the round of 0 frames the next one uses data0, set once the game is shut down.
        options.dataFolder = folder / fmt::format("data{}", frames);
    }
}

// January's season ends at 23:59:59 on its last day, while its premium pass is on sale.
TEST_F(BattlePassTest, APremiumPassPaidAcrossTheSeasonsEndBelongsToTheSeasonThatRunsWhenItIsPaid) {
    // Starts 29 seconds before the season ends, so that a wait of 31 seconds with the sheet open
    // surely crosses into February. Each case has its own folder, so a purchase in one cannot show
    // in the other.
    const auto openOnJanuarysLastSeconds = [&](const std::string& data) {
        options.dataFolder = folder / data;
        options.clock.start = DateTime{2027, 1, 31, 23, 59, 30};
        options.preferences["BattlePassPrefData"] =
            ToJson(BattlePassPrefData{.EndDate = "01/31/2027 23:59:59", .IsInfoForceShown = true});
        OpenHome(5);
        OpenPass();
        TapButton("UnlockPremiumButton");
        WaitForText("8 lives instead of 5");
    };
    // Starts again after the end of January and checks the record, the key, the cap and the buy
    // button together, since premium must hold in all of them or in none.
    const auto february = [&](bool premium) {
        Restart();
        WaitForHomeSteps();
        EXPECT_EQ(Stored().EndDate, "02/28/2027 23:59:59");
        EXPECT_EQ(Stored().IsPremiumActive, premium);
        EXPECT_EQ(Get("BattlePassIsPremiumActiveNewKey"), premium ? 1 : 0);
        EXPECT_EQ(Service<LifeController>()->MaxLives(), premium ? 8 : 5);
        OpenPass();
        EXPECT_EQ(CanTap("UnlockPremiumButton"), !premium) << "sold again only without it";
    };

    // The pass's sheet closes with its season: what it would sell is over.
    openOnJanuarysLastSeconds("sheet");
    Wait(31);
    EXPECT_FALSE(CanTap("BuyPremiumPassButton")) << Screen();
    EXPECT_FALSE(CanTap("BattlePassButton"));
    february(false);
    ShutDown();

    // The store's own sheet, which the game cannot close, is paid after the end: the season that then runs has it.
    openOnJanuarysLastSeconds("store");
    TapButton("BuyPremiumPassButton");
    Wait(31);
    TapButton("StoreBuyButton");
    WaitForText("Thank you!");
    // The payment is held over: the record that still stands is January's and is replaced at the
    // next start, so premium written there would go with it. The kill right after shows that the
    // held payment is already saved.
    EXPECT_EQ(Get("BattlePassIsPremiumActiveNewKey"), 0) << "not spent on the season that ended";
    Kill();
    february(true);
    EXPECT_TRUE(BattlePassStore::GetTierRewardClaimStatus(0, true)) << "tier 0's premium side is the lives";
    EXPECT_EQ(Service<LifeController>()->Lives(), 8);
    Restart();
    WaitForHomeSteps();
    EXPECT_TRUE(Stored().IsPremiumActive) << "once";
    EXPECT_EQ(Service<LifeController>()->MaxLives(), 8);
}

TEST_F(BattlePassTest, TiersThatCostNoTicketCostTheBuiltInTwoRatherThanPayingTheSeasonAtTheFirstStart) {
    Config(R"({"battle_pass_event_config_v3": {"IsActive": true, "PremiumPassProductID": "vantor_battlepass_premium",
        "EasyLevelCompleteTicketAmount": 1, "BonusBankEarnTicketNeed": 5, "BonusBankEarnAmount": 100,
        "BonusBankLimit": 1000, "RewardListFree": [{"UnlockTicketAmount": 0, "Reward": {"Rewards": [{"ID": "Coin",
        "Amount": 100}]}}, {"UnlockTicketAmount": 0, "Reward": {"Rewards": [{"ID": "Coin", "Amount": 300}]}},
        {"UnlockTicketAmount": 0, "Reward": {"Rewards": [{"ID": "Coin", "Amount": 500}]}}]}})");
    options.preferences["KX_MONEY"] = 0;
    // Taken at face value, a cost of 0 would reach the three tiers without a win and put 100 + 300
    // + 500 coins within reach, so a balance still at zero shows that none of it was paid.
    OpenHome(5);
    EXPECT_FALSE(Sees("The pass is over"));
    EXPECT_EQ(Get("KX_MONEY"), 0);
    EXPECT_EQ(Logged("The battle pass's tier 1 costs no ticket, so it costs the built-in 2"), 1);
    EXPECT_EQ(Logged("tier 2 costs no ticket"), 1);
    OpenPass();
    EXPECT_EQ(Stored().LastUnlockedTier, 0) << "nothing is reached without a ticket";
    EXPECT_TRUE(Sees("0/2")) << Screen();
}

TEST_F(BattlePassTest, ASeasonThatClosedWithUnclaimedTiersPaysThemAtTheNextVisitOnce) {
    StoreLastSeason(true);
    options.preferences["KX_MONEY"] = 0;
    BootAt(5);
    WaitForText("The pass is over");
    EXPECT_EQ(ShownBackdrops(), 1) << "the home screen is darkened once, as under any popup";
    // Already paid: the bank's 300 and the unclaimed tiers 1 to 3 on both tracks but tier 0's free side.
    const int paid = 300 + 300 + 100 + 300;
    EXPECT_EQ(Get("KX_MONEY"), paid);
    // The reset has to be saved along with the payout: with the new end date and tier 0 stored,
    // the next start finds no finished season and the balance stays as it is.
    EXPECT_EQ(Stored().EndDate, "12/31/2026 23:59:59");
    EXPECT_EQ(Stored().LastUnlockedTier, 0);

    Kill();
    Restart();
    WaitForHomeSteps();
    EXPECT_FALSE(Sees("The pass is over"));
    EXPECT_EQ(Get("KX_MONEY"), paid);
}

TEST_F(BattlePassTest, TheBanksAmountComesOutOfTheChestAndIsHeldThereUntilItIsClaimed) {
    StoreLastSeason(true);
    BootAt(5);
    WaitForText("The pass is over");
    const auto panel = Scene::Current().Root().FindAll<BattlePassFinishedPanel>().front();
    TapButton("PassOverContinue");
    TapButton("OpenBankChest");
    ASSERT_TRUE(WaitUntil([&] { return CanTap("ClaimBankButton"); }));
    Wait(1);
    EXPECT_TRUE(Sees("300"));
    EXPECT_FLOAT_EQ(panel->bonusBankReward->LocalScale().x, 1);
    // Speed 0 while IsPlaying is still true means paused, not finished: the amount stays out of
    // the chest until the claim sets the speed back to 1 and the clip runs to its end.
    EXPECT_EQ(panel->bonusBankRewardAnim->speed, 0) << "the clip's cue holds it";
    EXPECT_TRUE(panel->bonusBankRewardAnim->IsPlaying());
    TapButton("ClaimBankButton");
    EXPECT_EQ(panel->bonusBankRewardAnim->speed, 1);
    Wait(1);
    EXPECT_FALSE(panel->bonusBankRewardAnim->IsPlaying());
}

// A clock set back from next month's season, whose premium pass was bought, into this month's, which that season
// already replaced: nothing of next month's season is reset or paid out, and it is whole when its month comes again.
TEST_F(BattlePassTest, AClockSetBackIntoASeasonThatAlreadyResetKeepsThePaidPremiumPass) {
    BattlePassPrefData next;
    next.EndDate = "01/31/2027 23:59:59";
    next.IsPremiumActive = true;
    next.LastUnlockedTier = 3;
    next.BattlePassPointCount = 7;
    options.preferences["BattlePassPrefData"] = ToJson(next);
    options.preferences["BattlePassIsPremiumActiveNewKey"] = 1;
    options.preferences["KX_MONEY"] = 0;
    OpenHome(5);
    const auto expectKept = [&] {
        EXPECT_EQ(Get("BattlePassIsPremiumActiveNewKey"), 1);
        EXPECT_TRUE(Stored().IsPremiumActive);
        EXPECT_EQ(Stored().EndDate, "01/31/2027 23:59:59");
        EXPECT_EQ(Stored().LastUnlockedTier, 3);
        EXPECT_EQ(Stored().BattlePassPointCount, 7);
        EXPECT_EQ(Get("KX_MONEY"), 0) << "nothing of that season is paid out";
        EXPECT_FALSE(Sees("The pass is over"));
        EXPECT_EQ(Service<LifeController>()->MaxLives(), 8);
    };
    expectKept();
    Restart(TimeSpan::FromDays(10));
    WaitForHomeSteps();
    expectKept();
}

TEST_F(BattlePassTest, ANewSeasonWithFewerTiersPaysTheOldOnesFramesApartAndABankLimitOfZeroBlocksNoTicket) {
    // Three tiers now; last season had reached tier 5 of a longer list, with a frame on each of tiers 1 and 2.
    Config(R"({"battle_pass_event_config_v3": {"IsActive": true, "EasyLevelCompleteTicketAmount": 1,
        "RewardListFree": [{"Reward": {"Rewards": [{"ID": "Coin", "Amount": 10}]}},
                           {"Reward": {"Rewards": [{"ID": "ProfileFrame", "Amount": 3}]}},
                           {"Reward": {"Rewards": [{"ID": "ProfileFrame", "Amount": 4}]}}]}})");
    BattlePassPrefData last;
    last.EndDate = kLastSeasonEnd;
    // The new list ends at tier 2, so the payout must stop there though tier 5 was reached. Tier 0
    // is already claimed, which leaves the frames 3 and 4.
    last.LastUnlockedTier = 5;
    last.FreeTiersClaimedStatus = "0";
    options.preferences["BattlePassPrefData"] = ToJson(last);
    BootAt(5);
    std::vector<int> frames;
    // Each frame raises its own event, so two rewards merged into one amount would show here as a
    // single entry. The listener has to be in place before the wait for the panel, because the
    // frames are reported by then.
    Hub().OnUnlockNewProfileFrame.Add(Service<LaunchpadMediator>(), [&frames](int frame) { frames.push_back(frame); });
    WaitForText("The pass is over");
    EXPECT_THAT(frames, ElementsAre(3, 4));
    TapButton("PassOverContinue");
    ClaimUntilHome();

    Win();
    WaitForHomeSteps();
    // The config leaves out the bank's limit, so the bank has no room, yet the win's ticket must
    // still count towards the next tier.
    EXPECT_EQ(Stored().BattlePassPointCount, 1);
}

// The season's number counts thirty-day passes from the first one by the server's date: a device clock a day off
// from it on either side of the day on which the next pass begins changes nothing.
TEST_F(BattlePassTest, TheSeasonsNumberGoesByTheServersDateNotTheDevices) {
    // Device and server lie on opposite sides of the change in both cases: going by the device
    // would give 30 where 29 is due, and 29 where 30 is.
    struct Case {
        DateTime device;
        DateTime server;
        int number;
    };
    // The 30th pass begins on 19 January 2027.
    const Case cases[] = {{{2027, 1, 19, 12}, {2027, 1, 18, 12}, 29}, {{2027, 1, 18, 12}, {2027, 1, 19, 12}, 30}};
    // The server's handler reads this while the test's loop changes it, hence the atomic. It
    // starts null and the handler follows it unchecked, so a case has to be set before the game
    // first starts.
    std::atomic<const Case*> current = nullptr;
    LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
        response.status = request.path == "/v2/time" ? 200 : 404;
        response.set_header("Date", current.load()->server.ToString(DateTime::kHttp));
    });
    options.settings["time_host"] = server.Url();
    bool booted = false;
    for (const Case& c : cases) {
        current = &c;
        options.clock.start = c.device;
        // The number is worked out once for each install, and at each new season.
        options.preferences["NewEnterAmountPrefOneTime"] = 0;
        if (std::exchange(booted, true)) {
            Restart();
            WaitForHomeSteps();
        } else {
            OpenHome(5);
        }
        EXPECT_EQ(Get("BattlePassEnterAmount"), c.number) << "device " << c.device.ToString();
    }
}

}  // namespace
}  // namespace game
