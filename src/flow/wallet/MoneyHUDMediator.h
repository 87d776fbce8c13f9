#pragma once

#include "Prelude.h"
#include "flow/wallet/MoneyHUDView.h"

namespace game {

/// Keeps the coin counter in step with the wallet, and opens the shop when it is tapped.
class MoneyHUDMediator : public Component {
public:
    void ShowMoneyAddParticle() { view->ShowMoneyAddParticle(); }
    void EnableInput() { view->button->SetInteractable(true); }
    void DisableInput() { view->button->SetInteractable(false); }
    void OnLaunchPadVisible(bool isVisible) { view->OnLaunchPadVisible(isVisible); }

    Ref<MoneyHUDView> view;

protected:
    void OnCreate() override;
    void Start() override;
};

}  // namespace game
