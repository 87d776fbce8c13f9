#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "flow/completion/LevelCompletedPopupViewV2.h"
#include "flow/completion/LevelCompletionMediator.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "play/BoardTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class CompletionTest : public BoardTest {
protected:
    /// Every level is won with two taps.
    void BootAt(int level) {
        levelNumber = level + 2;
        Provide({TestLevel({"RR"}, "R2")});
        options.preferences["LEVEL"] = level;
        Boot();
    }

    void WinAt(int level) {
        BootAt(level);
        if (level > 1) {
            WaitForSteps();
            StartLevel();
        }
        Settle();
        Send({{0, 0}, {1, 0}});
    }

    void WaitForSteps() {
        ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad steps completed") > 0; }));
    }

    bool IsHome() const { return Service<LaunchpadMediator>()->IsActive() && State() != "playing"; }
    static std::string Counter() { return Popup()->coinText->GetText(); }
    static Ref<LevelCompletedPopupViewV2> Popup() { return Service<LevelCompletionMediator>()->view; }

    /// The sources of the coin changes reported since the last call.
    std::vector<std::string> CoinChanges() {
        std::vector<std::string> sources;
        for (const Json& event : EventsNamed("transaction")) sources.push_back(event["params"]["source"].AsString());
        return sources;
    }
};

TEST_F(CompletionTest, AFreshInstallWinsItsFirstLevelAndComesHomeWithItsCoins) {
    Boot();
    ASSERT_TRUE(WaitUntil([&] { return State() == "playing"; }));
    Settle();
    Send({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}});

    // The counter climbs to the level's coins.
    std::set<int> counted;
    ASSERT_TRUE(WaitUntil([&] {
        if (Popup()->IsActive() && !Counter().empty()) counted.insert(std::stoi(Counter()));
        return CanTap("MultiplierButton") && Counter() == "5";
    }));
    EXPECT_GT(counted.size(), 2u);
    EXPECT_TRUE(Sees("Continue"));
    EXPECT_TRUE(Sees("x3"));
    EXPECT_EQ(Get("LEVEL"), 2);

    TapButton("Continue");
    ASSERT_TRUE(WaitUntil([&] { return IsHome() && CanTap("PlayButton"); }));
    EXPECT_TRUE(Sees("Level 2"));
    EXPECT_EQ(Get("KX_MONEY"), 5);
    EXPECT_EQ(Get("GoldenLevels"), "1,");
    EXPECT_THAT(CoinChanges(), ElementsAre("base_regular"));
    EXPECT_EQ(EventsNamed("level_completed").size(), 1u);

    Restart();
    ASSERT_TRUE(WaitUntil([&] { return IsHome() && CanTap("PlayButton"); }));
    EXPECT_EQ(State(), "none");
    EXPECT_EQ(Get("KX_MONEY"), 5);
}

TEST_F(CompletionTest, OneShowingPaysOneClaimEvenWhenContinueIsTappedBeforeTheOfferAppears) {
    WinAt(5);
    ASSERT_TRUE(WaitUntil([&] { return CanTap("Continue"); }));
    TapName("Continue");
    Wait(1);
    EXPECT_FALSE(CanTap("MultiplierButton"));
    TapName("MultiplierButton");
    ASSERT_TRUE(WaitUntil([&] { return IsHome(); }));
    EXPECT_FALSE(Sees("Rewarded video"));
    EXPECT_EQ(Get("KX_MONEY"), 12);
    EXPECT_THAT(CoinChanges(), ElementsAre("base_regular"));
}

TEST_F(CompletionTest, TheMultiplierPaysThreefoldForAWatchedVideoAndTheBaseForAClosedOne) {
    WinAt(5);
    TapButton("MultiplierButton");
    WaitForText("Rewarded video");
    ASSERT_TRUE(WaitUntil([&] { return IsHome() && CanTap("PlayButton"); }));
    EXPECT_EQ(Get("KX_MONEY"), 3 * 12);

    TapButton("PlayButton");
    ASSERT_TRUE(WaitUntil([&] { return State() == "playing"; }));
    Settle();
    Send({{0, 0}, {1, 0}});
    TapButton("MultiplierButton");
    WaitForText("Rewarded video");
    TapButton("CloseButton");
    ASSERT_TRUE(WaitUntil([&] { return IsHome(); }));
    EXPECT_EQ(Get("KX_MONEY"), 3 * 12 + 13);
    EXPECT_THAT(CoinChanges(), ElementsAre("base_claim_rv", "base_claim"));
}

}  // namespace
}  // namespace game
