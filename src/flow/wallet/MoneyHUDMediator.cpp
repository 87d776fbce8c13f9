/*
 * Passes wallet changes to the counter's view and its taps to the shop event.
 */
#include "flow/wallet/MoneyHUDMediator.h"

#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/IWalletAPI.h"

namespace game {

void MoneyHUDMediator::OnCreate() {
    ServiceLocator::Add<MoneyHUDMediator>(this);
}

void MoneyHUDMediator::Start() {
    const auto wallet = Service<IWalletAPI>();
    wallet->OnWalletUpdated.Add(this, [this](WalletUpdate update) {
        // Updates in other currencies must not overwrite the coin figure.
        if (update.Currency == Currency::Coins) view->Render(update.To);
    });
    view->OnTapped.Add(this, [] { Hub().OnOpenShop.Raise(true); });
    // The event reports only changes, so the opening balance is drawn here.
    view->Render(wallet->GetBalance(Currency::Coins));
}

}  // namespace game
