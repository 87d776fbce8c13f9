#pragma once

#include "Prelude.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/IWalletAPI.h"

namespace game {

/// Acknowledges each payment in tickets.
class TicketSpentPopup : public Component {
public:
    /// May be unset.
    Action feelPopup;

protected:
    void Start() override {
        Service<IWalletAPI>()->OnWalletUpdated.Add(this, [this](WalletUpdate update) {
            if (update.Currency == Currency::Tickets && update.To < update.From) Call(feelPopup);
        });
    }
};

}  // namespace game
