/*
 * Checks the wallet together with the counter that displays it and the coins that fly to it. The
 * fixture collects the updates the wallet reports, with the currency, the amount before, the
 * amount after and the reason. A refused change must leave no update, so comparing the whole list
 * also proves what did not happen.
 */
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/IWalletAPI.h"
#include "flow/wallet/CoinCollectUI.h"
#include "flow/wallet/MoneyHUDMediator.h"
#include "play/PlayTest.h"

namespace game {
namespace {

using enum Currency;
constexpr auto kReason = WalletUpdateReason::cheat;

/// On the home screen with 40 coins.
class WalletTest : public PlayTest {
protected:
    void SetUp() override {
        options.preferences = {{"LEVEL", 12}, {"KX_MONEY", 40}};
        Boot();
        Wait(2);
        wallet = Service<IWalletAPI>();
        // Subscribing after start-up keeps the list to what the test itself does.
        wallet->OnWalletUpdated.Add(Host(), [this](WalletUpdate update) { updates.push_back(update); });
    }

    Ref<IWalletAPI> wallet;
    std::vector<WalletUpdate> updates;
};

TEST_F(WalletTest, EarningStopsAtTheCapWithoutOverflowing) {
    wallet->Earn(Coins, -5, kReason);
    // 40 plus the largest int would overflow. The balance stops at 2147473647 instead, 10000 below
    // that int, and the negative amount before it is ignored without an update.
    wallet->Earn(Coins, std::numeric_limits<int>::max(), kReason);
    EXPECT_THAT(updates, testing::ElementsAre(WalletUpdate{Coins, 40, 2147473647, kReason}));

    wallet->SetCap(Tickets, 5);
    wallet->Earn(Tickets, 10, kReason);
    EXPECT_EQ(Get("TICKETS"), 5);
    EXPECT_TRUE(Sees("2147473647"));
}

TEST_F(WalletTest, OnlyAnUnlimitedCurrencyPaysMoreThanItHolds) {
    int failures = 0;
    wallet->OnFailedToPay.Add(Host(), [&](Currency) { ++failures; });
    EXPECT_FALSE(wallet->Spend(Coins, -1, kReason));
    EXPECT_FALSE(wallet->TrySpend(Coins, 41, kReason, false));
    // The last argument decides whether a refusal is announced, so of the three refused payments
    // just this one counts.
    EXPECT_FALSE(wallet->TrySpend(Coins, 41, kReason, true));
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(wallet->Spend(Coins, 40, kReason));

    wallet->SetUnlimited(Tickets, true);
    // The update goes from 0 to -1 although the stored amount stays at 0.
    EXPECT_TRUE(wallet->Spend(Tickets, 1, kReason));
    EXPECT_EQ(Get("TICKETS"), 0);
    EXPECT_THAT(updates,
                testing::ElementsAre(WalletUpdate{Coins, 40, 0, kReason}, WalletUpdate{Tickets, 0, -1, kReason}));
    WaitForText("-1");
}

TEST_F(WalletTest, AQuietGrantShowsOnlyWhenTheHubSaysSo) {
    // The last argument keeps the counter from following: it stays at 40 while the wallet already
    // holds 40 + 1160 = 1200.
    wallet->Earn(Coins, 1160, kReason, false);
    EXPECT_TRUE(Sees("40"));
    Hub().OnUpdateCoinsUI.Raise();
    EXPECT_TRUE(Sees("1200"));
}

TEST_F(WalletTest, TappingTheCounterAsksForTheShopUnlessItsInputIsOff) {
    int requests = 0;
    // Adding the flag counts just those requests that also ask to close all windows.
    Hub().OnOpenShop.Add(Host(), [&](bool closeAllWindows) { requests += closeAllWindows; });
    Service<MoneyHUDMediator>()->DisableInput();
    TapName("MoneyHUD");
    Service<MoneyHUDMediator>()->EnableInput();
    TapButton("MoneyHUD");
    EXPECT_EQ(requests, 1);
}

TEST_F(WalletTest, FlyingCoinsReportOnTimeAndLeaveNothingBehind) {
    const auto collect = CoinCollectUI::Instance();
    const int children = collect->holderCoins->ChildCount();
    bool completed = false;
    collect->ShowCoins(5, collect->holderCoins, [&] { completed = true; });
    // The two waits pin the callback between 1.05 and 1.15 s.
    Wait(1.05);
    EXPECT_FALSE(completed);
    Wait(0.1);
    EXPECT_TRUE(completed);
    Wait(1.5);
    EXPECT_EQ(collect->holderCoins->ChildCount(), children);
    EXPECT_EQ(Service<MoneyHUDMediator>()->view->particleMarker->Parent()->ChildCount(), 1);
    // The flight is a picture alone and moves no money.
    EXPECT_TRUE(updates.empty());
}

}  // namespace
}  // namespace game
