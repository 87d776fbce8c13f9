/*
 * Fills the retry popup anew on each Render and decides whether the player retries through the
 * plain button or through the power-up choice. It is registered both as itself and as IRetryPopup,
 * so either lookup finds it.
 */
#include "aids/lives/RetryPopupView.h"

#include "board/gameplay/IPowerUpMediator.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hud/IHUDSelectorAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/IWalletAPI.h"
#include "core/widgets/SimpleButtonView.h"

namespace game {

void RetryPopupView::OnCreate() {
    ServiceLocator::Add<RetryPopupView>(this);
    ServiceLocator::Add<IRetryPopup>(this);
}

void RetryPopupView::Render(Action onQuit, Action onRetry) {
    Service<IHUDSelectorAPI>()->HideHUD(HUDElement::LevelTimer);
    SetActive(true);
    buttonQuit->Render([onQuit] {
        Service<IHapticAPI>()->PlaySoft();
        Call(onQuit);
    });

    const bool unlimited = Service<IWalletAPI>()->IsUnlimited(Currency::Lives);
    loseLife->SetActive(!unlimited);
    unlimitedLife->SetActive(unlimited);
    levelText->SetText(fmt::format("LEVEL {}", Service<ILevelBasedGameplayAPI>()->CurrentLevel()));

    // Below the power-ups' level the choice would have nothing to offer, so the plain button stays.
    const auto powerUps = Service<IPowerUpMediator>();
    // The unlock check matters beyond looks: ShowFailPopup runs its callback at once below the
    // unlock level, so merely opening this popup would start a retry.
    const bool offerPowerUps = powerUps->ArePowerUpsEnabled() && powerUps->ArePowerUpsUnlocked();
    buttonRetry->SceneObject()->SetActive(!offerPowerUps);
    // Hidden in both cases, which clears a choice left over from an earlier showing before
    // ShowFailPopup runs.
    if (holderPowerUp) holderPowerUp->SetActive(false);
    if (!offerPowerUps) return buttonRetry->Render(std::move(onRetry));
    powerUps->ShowFailPopup([onRetry] {
        Service<IHapticAPI>()->PlaySoft();
        Call(onRetry);
    });
}

}  // namespace game
