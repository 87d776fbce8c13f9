/*
 * Grants, charges and seeds the player's balances. Each change reads the stored balance, works out
 * the new one, writes it through `SetBalance`, which keeps it in range, and then usually tells
 * listeners through `OnWalletUpdated`. The component registers itself in `OnCreate`, while seeding
 * and the subscriptions to other features wait for `Start`.
 */
#include "core/wallet/WalletAPI.h"

#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/hub/TaskProgress.h"
#include "core/registry/RegisteredValues.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/Orvanthe.h"
#include "core/storage/IStorageAPI.h"
#include "core/storage/StoredValue.h"

namespace game {

WalletUpdateReason RegisterWalletUpdateReason(std::string_view name) {
    // Registered reasons begin after the last member, so `multiplebus_removed` must remain last in
    // the enum. The list is made on the first call, so registration also works while other statics
    // are being set up.
    static RegisteredValues<WalletUpdateReason> reasons(size_t(WalletUpdateReason::multiplebus_removed) + 1);
    return reasons.Register(name);
}

void WalletAPI::OnCreate() {
    ServiceLocator::Add<IWalletAPI>(this);
}

void WalletAPI::Start() {
    SetDefaultValue(Currency::Coins, RemoteValues::StartingCoin());
    Hub().OnUpdateCoinsUI.Add(this, &WalletAPI::RefreshCoinsUI);
    // The save record's cloud copy may have filled the balance since it was first shown.
    Orvanthe::OnCollectibleClaimed().Add(this, &WalletAPI::RefreshCoinsUI);
}

int WalletAPI::GetBalance(Currency currency) const {
    return Service<IStorageAPI>()->GetInt(accounts_.at(currency).storageKey);
}

void WalletAPI::Earn(Currency currency, int amount, WalletUpdateReason reason, bool updateUI) {
    if (amount < 0) return;
    const int from = GetBalance(currency);
    // The sum is taken in 64 bits because a large grant could overflow an int before the cap is
    // applied.
    const int to = int(std::min<int64_t>(int64_t(from) + amount, accounts_.at(currency).cap));
    SetBalance(currency, to);

    if (currency == Currency::Lives) Hub().OnLivesEarned.Raise();
    // Progress counts the whole amount, including what the cap cut off.
    if (currency == Currency::Coins) ReportTaskProgress("EarnCoin", amount);
    if (updateUI) OnWalletUpdated.Raise({currency, from, to, reason});
}

bool WalletAPI::Spend(Currency currency, int cost, WalletUpdateReason reason) {
    // A negative cost is refused even for an unlimited currency, since subtracting it would add to
    // the balance.
    if (cost < 0 || (!IsUnlimited(currency) && !CanAfford(currency, cost))) return false;
    const int from = GetBalance(currency);
    if (currency == Currency::Coins) ReportTaskProgress("SpendCoin", cost);
    // An unlimited currency is charged too. With 30 stored and a cost of 50, the update says -20
    // while `SetBalance` stores 0.
    SetBalance(currency, from - cost);
    OnWalletUpdated.Raise({currency, from, from - cost, reason});
    return true;
}

bool WalletAPI::TrySpend(Currency currency, int value, WalletUpdateReason reason, bool openShopPanel) {
    if (Spend(currency, value, reason)) return true;
    if (openShopPanel) OnFailedToPay.Raise(currency);
    return false;
}

void WalletAPI::SetUnlimited(Currency currency, bool value) {
    WriteStored(accounts_.at(currency).unlimitedKey, value);
}

bool WalletAPI::IsUnlimited(Currency currency) const {
    return ReadStored(accounts_.at(currency).unlimitedKey, false);
}

void WalletAPI::SetDefaultValue(Currency currency, int defaultValue) {
    // The test is for the key and not for a zero balance, so a player who has spent everything is
    // not given the starting amount again.
    if (Service<IStorageAPI>()->HasKey(accounts_.at(currency).storageKey)) return;
    SetBalance(currency, defaultValue);
    // The balance is read back because `SetBalance` may have limited the default.
    if (currency == Currency::Coins) Service<ITrackAPI>()->TrackCoinChange("started_money", 0, GetBalance(currency));
}

void WalletAPI::SetBalance(Currency currency, int balance) {
    const Account& account = accounts_.at(currency);
    // Zero is applied last, so that even a negative cap cannot store a balance below it.
    Service<IStorageAPI>()->SetInt(account.storageKey, std::max(0, std::min(balance, account.cap)));
}

void WalletAPI::RefreshCoinsUI() {
    const int coins = GetBalance(Currency::Coins);
    // `From` and `To` are equal, so a listener that takes their difference sees no change and
    // simply shows the balance again.
    OnWalletUpdated.Raise({Currency::Coins, coins, coins, WalletUpdateReason::dynamic_quest});
}

}  // namespace game
