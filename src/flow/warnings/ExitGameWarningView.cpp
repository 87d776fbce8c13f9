/*
 * Shows the exit popup with the texts and buttons that fit the player's lives, then wires its
 * answers. Giving up goes through the loss warnings first, while both ways of staying share one
 * handler.
 */
#include "flow/warnings/ExitGameWarningView.h"

#include "core/analytics/ITrackAPI.h"
#include "core/hub/LiveEventModule.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/IWalletAPI.h"
#include "core/widgets/SimpleButtonView.h"

namespace game {

void ExitGameWarningView::OnCreate() {
    ServiceLocator::Add<ExitGameWarningView>(this);
    ServiceLocator::Add<IExitWarning>(this);
}

void ExitGameWarningView::Show(Action onKeepPlaying, Action onGiveUp) {
    SimplePopupView::Show(nullptr);
    const bool unlimited = Service<IWalletAPI>()->IsUnlimited(Currency::Lives);
    unlimitedLives->SetActive(unlimited);
    buttonUnlimitedLives->SetActive(unlimited);
    loseLife->SetActive(!unlimited);
    buttonLoseLife->SetActive(!unlimited);
    warnings.Reset();

    // The popup is reused, so handlers from an earlier showing would otherwise fire again with
    // their old callbacks.
    buttonGiveUp->onClick.Clear();
    buttonGiveUp->onClick.Add(this, [this, onGiveUp] { warnings.TapGiveUp(onGiveUp); });
    const auto keep = [this, onKeepPlaying] {
        // A warning block on screen is told of the choice before the caller is.
        if (const Ref<LossWarningBlock> warned = warnings.Showing()) warned->OnKeepPlaying();
        Call(onKeepPlaying);
    };
    keepPlaying->Render(keep);
    closeButton->onClick.Clear();
    closeButton->onClick.Add(this, keep);
}

}  // namespace game
