/*
 * Declares the wallet component that answers `IWalletAPI` from storage. Balances and unlimited
 * flags are read anew on each request, so no copy can go stale, while caps live in `accounts_` and
 * are lost with the component.
 */
#pragma once

#include "Prelude.h"
#include "core/wallet/IWalletAPI.h"

namespace game {

/// Keeps the balances in the storage service, and nowhere else.
class WalletAPI : public Component, public IWalletAPI {
public:
    int GetBalance(Currency currency) const override;
    // The default for `updateUI` stands only in the interface, so a call through `WalletAPI`
    // itself must pass it.
    void Earn(Currency currency, int amount, WalletUpdateReason reason, bool updateUI) override;
    bool Spend(Currency currency, int cost, WalletUpdateReason reason) override;
    bool CanAfford(Currency currency, int cost) const override { return GetBalance(currency) >= cost; }
    bool TrySpend(Currency currency, int value, WalletUpdateReason reason, bool openShopPanel) override;
    void SetUnlimited(Currency currency, bool value) override;
    bool IsUnlimited(Currency currency) const override;
    void SetCap(Currency currency, int cap) override { accounts_.at(currency).cap = cap; }
    void SetDefaultValue(Currency currency, int defaultValue) override;

protected:
    void OnCreate() override;
    void Start() override;

private:
    // The two keys name saved data: changing one would leave a player's stored value behind.
    struct Account {
        std::string storageKey;
        std::string unlimitedKey;
        int cap = 2147473647;
    };

    void SetBalance(Currency currency, int balance);
    void RefreshCoinsUI();

    // Lookups use `at`, which throws for a missing entry, so a new `Currency` needs a row here.
    std::map<Currency, Account> accounts_ = {
        {Currency::Coins, {"KX_MONEY", "UNLIMITED_KX_MONEY"}},
        {Currency::Lives, {"Lives", "UNLIMITED_LIVES"}},
        {Currency::Tickets, {"TICKETS", "UNLIMITED_TICKETS"}},
    };
};

}  // namespace game
