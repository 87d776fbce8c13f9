/*
 * Wins levels by taps and checks what the win popup shows, what its buttons pay and what is stored
 * afterwards. Results are read from three sides: the screen, the preferences, and the analytics
 * events, whose coin sources tell one kind of claim from another. The wins of levels 1, 3, 4, 5
 * and 6 are expected to pay 5, 9, 11, 12 and 13 coins, and the multiplier triples that. Further
 * fixtures turn on the coin chest, which pays in place of the claim, or render the older popup by
 * itself with callbacks that record the claims.
 */
#include "app/GameScene.h"
#include "art/Kit.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/PlayerPrefsManager.h"
#include "core/time/TamsikTime.h"
#include "core/wallet/IWalletAPI.h"
#include "flow/completion/CompletionLayout.h"
#include "flow/completion/LevelCompletedPopupView.h"
#include "flow/completion/LevelCompletedPopupViewV2.h"
#include "flow/completion/LevelCompletionMediator.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "play/BoardTest.h"
#include "social/profile/ProfileStatType.h"

namespace game {
namespace {

using testing::ElementsAre;

class CompletionTest : public BoardTest {
protected:
    // Ends with the last tap, before the popup is up, so callers wait for the button they need.
    // Above level 1 the game boots to the home screen, whose steps have to finish before the level
    // can be started; level 1 opens on the board by itself.
    void WinAt(int level) {
        BootAt(level);
        if (level > 1) {
            WaitForSteps();
            StartLevel();
        }
        ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton"); }));
        Settle();
        Send({{0, 0}, {1, 0}});
    }

    // Meant for the first visit after a boot. Once a completion has been logged this returns at
    // once, so tests that come home again wait for a higher count themselves.
    void WaitForSteps() {
        ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad steps completed") > 0; }));
    }

    // The state is checked as well, so an active launchpad does not count as home while a level is
    // being played.
    bool IsHome() const { return Service<LaunchpadMediator>()->IsActive() && State() != "playing"; }
    static std::string Counter() { return Popup()->coinText->GetText(); }
    static Ref<LevelCompletedPopupViewV2> Popup() { return Service<LevelCompletionMediator>()->view; }

    /// The sources of the coin changes that the won levels reported since the last call, with "won" for each win.
    std::vector<std::string> Wins() {
        std::vector<std::string> wins;
        for (const Json& event : Events()) {
            if (event["name"] == "level_completed") wins.push_back("won");
            // The starting balance is reported as a transaction too and is left out, since no win
            // earned it.
            if (event["name"] == "transaction" && event["params"]["source"] != "started_money") {
                wins.push_back(event["params"]["source"].AsString());
            }
        }
        return wins;
    }
};

// Sets no level and no preferences, so this runs the first level that the game itself brings,
// which takes six taps.
TEST_F(CompletionTest, AFreshInstallWinsItsFirstLevelAndComesHomeWithItsCoins) {
    Boot();
    ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton"); }));
    Settle();
    Send({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}});

    // The counter climbs to the level's coins.
    std::set<int> counted;
    ASSERT_TRUE(WaitUntil([&] {
        // The text is tested first because `std::stoi` throws on an empty string.
        if (Popup()->IsActive() && !Counter().empty()) counted.insert(std::stoi(Counter()));
        return CanTap("MultiplierButton") && Counter() == "5";
    }));
    // At least three different values were seen on the way, which a counter that jumped straight
    // to 5 would not show.
    EXPECT_GT(counted.size(), 2u);
    EXPECT_TRUE(Sees("Continue"));
    EXPECT_TRUE(Sees("x3"));
    EXPECT_EQ(Get("LEVEL"), 2);

    TapButton("Continue");
    ASSERT_TRUE(WaitUntil([&] { return IsHome() && CanTap("PlayButton"); }));
    EXPECT_TRUE(Sees("Level 2"));
    EXPECT_EQ(Get("KX_MONEY"), 5);
    EXPECT_EQ(Get("GoldenLevels"), "1,");
    EXPECT_THAT(Wins(), ElementsAre("won", "base_regular"));

    // The second start has to land on the home screen with no level running and the same 5 coins,
    // so nothing is paid again.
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
    // The offer is not tappable yet, or no longer. The tap by name below is sent regardless and
    // must change nothing: 12 coins, one "base_regular" and no video.
    EXPECT_FALSE(CanTap("MultiplierButton"));
    TapName("MultiplierButton");
    ASSERT_TRUE(WaitUntil([&] { return IsHome(); }));
    EXPECT_FALSE(Sees("Rewarded video"));
    EXPECT_EQ(Get("KX_MONEY"), 12);
    EXPECT_THAT(Wins(), ElementsAre("won", "base_regular"));
}

TEST_F(CompletionTest, TheMultiplierPaysThreefoldForAWatchedVideoAndTheBaseForAClosedOne) {
    WinAt(5);
    TapButton("MultiplierButton");
    WaitForText("Rewarded video");
    ASSERT_TRUE(WaitUntil([&] { return IsHome() && CanTap("PlayButton"); }));
    EXPECT_EQ(Get("KX_MONEY"), 3 * 12);

    // The first completion came with the boot and the second comes with the return from the win.
    // Play is tapped after that one, when the home screen has finished its steps.
    ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad steps completed") > 1; }));
    TapButton("PlayButton");
    ASSERT_TRUE(WaitUntil([&] { return State() == "playing"; }));
    Settle();
    Send({{0, 0}, {1, 0}});
    TapButton("MultiplierButton");
    WaitForText("Rewarded video");
    TapButton("CloseButton");
    ASSERT_TRUE(WaitUntil([&] { return IsHome(); }));
    // Level 5 paid 3 * 12 = 36 for the watched video. Level 6 pays its plain 13 because the video
    // was closed, which makes 49.
    EXPECT_EQ(Get("KX_MONEY"), 3 * 12 + 13);
    EXPECT_THAT(Wins(), ElementsAre("won", "base_claim_rv", "won", "base_claim"));
}

TEST_F(CompletionTest, ATicketPaysForTheMultiplierWithoutAVideo) {
    WinAt(5);
    ASSERT_TRUE(WaitUntil([&] { return CanTap("MultiplierButton"); }));
    // Earned with the popup already up, so the ticket has to be noticed at the tap and not when
    // the popup opens.
    Service<IWalletAPI>()->Earn(Currency::Tickets, 1, WalletUpdateReason::cheat);
    // Drops the events of the win and of the granted ticket, so that the check at the end sees the
    // claim alone.
    Wins();
    TapButton("MultiplierButton");
    ASSERT_TRUE(WaitUntil([&] { return IsHome(); }));
    EXPECT_FALSE(Sees("Rewarded video"));
    EXPECT_EQ(Get("KX_MONEY"), 3 * 12);
    EXPECT_EQ(Service<IWalletAPI>()->GetBalance(Currency::Tickets), 0);
    EXPECT_THAT(Wins(), ElementsAre("base_claim_ticket"));
}

TEST_F(CompletionTest, TheLastLevelBeforeAMechanicFillsTheBarAndAnnouncesItBeforeTheClaimEnds) {
    WinAt(4);
    WaitForText("3/4");
    WaitForText("4/4");
    TapButton("Continue");
    WaitForText("Tunnels");
    EXPECT_TRUE(Sees("New mechanic!"));
    // Time enough to go home if the announcement did not hold the claim back. The tap on
    // `UnlockTapArea` is what lets it end.
    Wait(2);
    EXPECT_FALSE(IsHome());

    TapButton("UnlockTapArea");
    ASSERT_TRUE(WaitUntil([&] { return IsHome(); }));
    EXPECT_EQ(Get("KX_MONEY"), 11);
}

TEST_F(CompletionTest, ADoublingPeriodPaysTwiceWhatThePopupShows) {
    Config(R"({"multiply_rewards_config": {"IsActive": true}})");
    BootAt(5);
    WaitForSteps();
    EXPECT_FALSE(Sees("x2"));
    // Taken before the first grant, as the end date is measured from here. Two grants of 30 have
    // to give 60 minutes, within a tenth of a minute; a second grant that restarted the period
    // would give about 30.
    const DateTime now = TamsikTime::Instance()->NowTime(true);
    Hub().OnAddMultiplyRewardsTime.Raise(30);
    EXPECT_FALSE(Sees("x2")) << "a grant shows at the next update";
    Hub().OnAddMultiplyRewardsTime.Raise(30);
    EXPECT_NEAR((PlayerPrefsManager::GetMultiplyRewardsEndDate() - now).TotalMinutes(), 60, 0.1)
        << "time granted during a period lengthens it";
    Hub().OnUpdateMultiplyRewardPlayButtonUI.Raise();
    Step();
    EXPECT_TRUE(Sees("x2"));

    StartLevel();
    ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton"); }));
    Settle();
    Send({{0, 0}, {1, 0}});
    ASSERT_TRUE(WaitUntil([&] { return CanTap("MultiplierButton") && Counter() == "12"; }));
    TapButton("Continue");
    ASSERT_TRUE(WaitUntil([&] { return IsHome(); }));
    // The popup counted to 12 and the balance gets 2 * 12, so the doubling happens in the payment
    // and not in the number shown.
    EXPECT_EQ(Get("KX_MONEY"), 24);
}

TEST_F(CompletionTest, WithoutTheDoublingFeatureAGrantStoresNothingAndPaysOnce) {
    WinAt(5);
    Hub().OnAddMultiplyRewardsTime.Raise(30);
    Hub().OnUpdateMultiplyRewardPlayButtonUI.Raise();
    TapButton("Continue");
    ASSERT_TRUE(WaitUntil([&] { return IsHome(); }));
    // The feature is off in this test, so the grant must leave no end date behind that could
    // double rewards later.
    EXPECT_TRUE(Get("multiply_rewards_end_date").IsNull());
    EXPECT_EQ(Get("KX_MONEY"), 12);
}

// However soon after the board is cleared the game is killed, it comes back with the win stored once: the next level,
// the coins that the popup shows or the claim decided, the gold of a first try, and no failed attempt on the next
// start.
TEST_F(CompletionTest, AKillAfterTheWinLosesNothingOfItAndPaysNothingTwice) {
    // `before` brings the game to the moment of the kill. `coins` is the balance expected after
    // the restart: 9 for level 3, or 27 when the ticket has already decided for the multiplier.
    struct Case {
        const char* moment;
        std::function<void()> before;
        int coins;
    };
    const Case cases[] = {
        {"as the level advances", [&] { ASSERT_TRUE(WaitUntil([&] { return Get("LEVEL") == 4; })); }, 9},
        {"with the popup up", [&] { Wait(3); }, 9},
        {"as the coins fly", [&] { TapButton("Continue"); }, 9},
        {"as three times the coins fly for a ticket", [&] { TapButton("MultiplierButton"); }, 27},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& test = cases[i];
        if (IsBooted()) ShutDown();
        // A folder for each case keeps the stored win of one kill from reaching the next. The
        // running game is shut down first, since these options take effect at a boot.
        options.dataFolder = folder / fmt::format("data-{}", i);
        options.preferences["TICKETS"] = 1;
        WinAt(3);
        test.before();
        Kill();
        // Taken before the restart, so that the wait below is met by home steps completed after it
        // and not by those of the killed run.
        const int steps = Logged("launchpad steps completed");
        Restart();
        ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad steps completed") > steps; })) << test.moment;
        EXPECT_FALSE(Sees("Continue")) << test.moment;
        // Starting level 4 is part of the check: a win that was not stored as finished would show
        // up here as a failed attempt.
        StartLevel();
        Wait(1);
        EXPECT_EQ(Get("LEVEL"), 4) << test.moment;
        EXPECT_EQ(Get("KX_MONEY"), test.coins) << test.moment;
        EXPECT_EQ(Get("GoldenLevels"), "3,") << test.moment;
        EXPECT_EQ(Get("current_win_streak_"), 1) << test.moment;
        EXPECT_EQ(Get("game_total_fail_count"), nullptr) << test.moment;
    }
}

class CoinChestTest : public CompletionTest {
protected:
    CoinChestTest() { Config(R"({"coin_chest_config": {"IsActive": true}})"); }

    // Waits for the title to appear and then to go, since a check for its absence alone would pass
    // before the chest has opened.
    void WaitForChest() {
        WaitForText("Coin Chest!");
        ASSERT_TRUE(WaitUntil([&] { return !Sees("Coin Chest!") && CanTap("PlayButton"); }));
    }
};

TEST_F(CoinChestTest, TheChestPaysAsItIsMarkedOpenedSoThatQuittingDuringItsShowLosesNothing) {
    WinAt(3);
    TapButton("Continue");
    WaitForText("Coin Chest!");
    // Level 3 would pay 9 by itself. With the chest on, the 100 coins come from the chest alone,
    // and the events show no base claim.
    EXPECT_EQ(Get("KX_MONEY"), 100) << "the claim itself pays nothing";
    EXPECT_EQ(Get("last_level_opened_coin_chest"), 3);
    EXPECT_THAT(Wins(), ElementsAre("won", "coin_chest"));

    Kill();
    Restart();
    WaitForSteps();
    // Leaves time for a chest that would wrongly open a second time after the restart.
    Wait(3);
    EXPECT_FALSE(Sees("Coin Chest!"));
    EXPECT_EQ(Get("KX_MONEY"), 100);
    TapButton("CoinChestButton");
    WaitForText("0/3");
}

TEST_F(CoinChestTest, AChestLeftFromAClosedGameOpensAtOnceAndOneWithoutCoinsStillEnds) {
    // The balance after each: a chest without coins adds nothing, but still ends.
    const std::pair<const char*, int> chests[] = {
        {R"({"coin_chest_config": {"IsActive": true}})", 100},
        {R"({"coin_chest_config": {"IsActive": true, "LoopLastChests": 1,
                                   "ChestDatas": [{"Rewards": [{"ID": "gem", "Amount": 5}]}]}})",
         100},
    };
    // No level is won here. The player stands at level 4 with 0 as the last opened chest, so the
    // one due after level 3 is still waiting.
    BootAt(4);
    for (const auto& [config, coins] : chests) {
        Config(config);
        // Opening the chest stores 3, so this is put back before each restart; otherwise the
        // second record would have no chest to open.
        options.preferences["last_level_opened_coin_chest"] = 0;
        Restart();
        WaitForChest();
        EXPECT_EQ(Get("KX_MONEY"), coins) << config;
        EXPECT_EQ(Get("last_level_opened_coin_chest"), 3) << config;
    }
}

TEST_F(CoinChestTest, ARecordTheChestCannotWorkWithIsLoggedAndLeavesTheLevelsPaying) {
    // Replaces the fixture's record, with an interval that no chest can be counted by. The win
    // then pays its ordinary 9 coins and the chest's button stays away.
    Config(R"({"coin_chest_config": {"IsActive": true, "LevelInterval": 0}})");
    WinAt(3);
    TapButton("Continue");
    ASSERT_TRUE(WaitUntil([&] { return IsHome() && CanTap("PlayButton"); }));
    EXPECT_EQ(Get("KX_MONEY"), 9);
    EXPECT_FALSE(CanTap("CoinChestButton"));
    EXPECT_EQ(Logged("The coin chest's record cannot be used"), 1);
}

TEST_F(CompletionTest, WinsAreCountedAndOnlyAWinWithoutAFailCountsAsFirstTry) {
    options.preferences["game_total_win_count"] = 3;
    options.preferences["game_total_fail_count"] = 1;
    options.preferences["current_win_streak_"] = 2;
    std::vector<float> winRates;
    // The listener is added while the scene is composed, so this has to be set before `WinAt`
    // boots the game.
    options.compose = [&] {
        ComposeGameScene();
        Hub().OnUpdateProfileStat.Add(Host(), [&](ProfileStatType stat, float value) {
            if (stat == ProfileStatType::WinRate) winRates.push_back(value);
        });
    };
    const auto firstTries = [&] {
        std::vector<std::string> tries;
        for (const Json& event : EventsNamed("first_try_win")) tries.push_back(event["params"]["first_try"].AsString());
        return tries;
    };
    WinAt(5);
    TapButton("Continue");
    ASSERT_TRUE(WaitUntil([&] { return IsHome(); }));
    EXPECT_EQ(Get("game_total_win_count"), 4);
    EXPECT_EQ(Get("current_win_streak_"), 3);
    // The stored 3 wins and 1 fail become 4 wins in 5 attempts, which is 80 percent.
    EXPECT_THAT(winRates, ElementsAre(80));
    EXPECT_THAT(firstTries(), ElementsAre("true"));
    // The trailing space belongs to the key.
    EXPECT_EQ(Get("level_first_try_win "), 6);

    // The fail is stored under the level file's ID, not the level number. Every level of this home
    // road is file 9001, so it counts against the one played next.
    Prefs().SetInt("level_fail_count_9001", 1);
    ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad steps completed") > 1; }));
    TapButton("PlayButton");
    ASSERT_TRUE(WaitUntil([&] { return CanTap("GameplaySettingsButton"); }));
    Settle();
    Send({{0, 0}, {1, 0}});
    TapButton("Continue");
    ASSERT_TRUE(WaitUntil([&] { return IsHome(); }));
    EXPECT_THAT(firstTries(), ElementsAre("false"));
    // Unchanged from the first win, although the total below still goes up: a win after a fail
    // counts as a win but not as a first try.
    EXPECT_EQ(Get("level_first_try_win "), 6);
    EXPECT_EQ(Get("game_total_win_count"), 5);
}

// Builds the older popup on a canvas of its own beside the regular scene and renders it directly,
// so no level has to be won.
class OlderPopupTest : public PlayTest {
protected:
    OlderPopupTest() {
        options.compose = [] {
            ComposeGameScene();
            BuildLevelCompletedPopup(kit::Canvas("Borrowed", kit::kPopupLayer), true);
        };
        options.preferences["LEVEL"] = 5;
    }

    void Render(bool isSpinning) {
        Boot();
        ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad steps completed") > 0; }));
        const auto popup = Scene::Current().Root().FindAll<LevelCompletedPopupView>().at(0);
        // The callbacks append to `claims`, so the string holds both which button paid and how
        // often.
        popup->Render(
            {.BaseReward = 25, .IsSpinningRewardMultiplierEnabled = isSpinning, .DelayDecline = 2, .IsBaseGame = false},
            [this] { claims += "base "; }, [this](float multiplier) { claims += fmt::format("x{} ", multiplier); });
        Wait(0.5);
    }

    std::string claims;
};

TEST_F(OlderPopupTest, TheArrowPricesWhatItPaysAndTheDeclineComesLate) {
    Render(true);
    EXPECT_FALSE(CanTap("BaseRewardButton"));
    std::set<std::string> prices;
    // Runs long enough for the arrow to pass the 2.5 field and for the decline's delay of 2 to
    // end. Both roundings of 62.5 are looked for, so a price of 63 would be caught.
    for (int frame = 0; frame < 120; ++frame, Step()) {
        for (const char* price : {"62", "63"}) {
            if (Sees(price)) prices.insert(price);
        }
    }
    EXPECT_EQ(prices, std::set<std::string>{"62"}) << "2.5 times 25 is paid, and shown, as 62";
    EXPECT_TRUE(CanTap("BaseRewardButton"));

    TapButton("SpinMultiplierButton");
    // A second tap after the claim. The pattern has to match the whole string, so an added "base "
    // would fail it.
    TapName("BaseRewardButton");
    Wait(0.5);
    EXPECT_THAT(claims, testing::MatchesRegex("x(1.5|2|2.5|3) "));
}

TEST_F(OlderPopupTest, WithTheCoinChestOnItOnlyOffersToGoOn) {
    Config(R"({"coin_chest_config": {"IsActive": true}})");
    // Asks for the spinning multiplier all the same, which shows that the active chest overrides
    // the request.
    Render(true);
    Wait(2);
    EXPECT_TRUE(Sees("Next"));
    EXPECT_FALSE(CanTap("SpinMultiplierButton"));
    TapButton("BaseRewardButton");
    EXPECT_EQ(claims, "base ");
}

}  // namespace
}  // namespace game
