/*
 * Fills the popup of a lost level at each showing with its price, offers and warnings, and wires
 * the callbacks for paying to continue and for giving up; `offers` must be filled in before the
 * first Render.
 */
#include "aids/lives/LifeFailedPopupView.h"

#include "aids/lives/EndGameOffers.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/hub/LiveEventModule.h"
#include "core/registry/ServiceLocator.h"
#include "core/widgets/SimpleButtonView.h"

namespace game {

void LifeFailedPopupView::Render(int cost, Action onContinuePlaying, Action onGiveUp, bool canAddSlots) {
    FillExtraTiles();
    buttonCoins->SceneObject()->SetActive(canAddSlots);
    SetActive(true);

    // The warning on show is looked up before the callback runs, so the block told that play goes
    // on is the one the player was seeing at the tap.
    buttonCoins->RenderWithText(fmt::format("Continue {} <sprite=coin>", cost), [this, onContinuePlaying] {
        Service<IHapticAPI>()->PlaySoft();
        const Ref<LossWarningBlock> warned = warnings.Showing();
        Call(onContinuePlaying);
        if (warned) warned->OnKeepPlaying();
        // Coins that fell short leave the popup up for another try.
        buttonCoins->EnableButton();
    });
    WireGiveUp(this, warnings, std::move(onGiveUp));
    offers->ShowOffers(SceneObject(), cost, false);
    offers->HideOffersOfLockedBoosters();
    Hub().OnLevelFailedPopupShown.Raise();
    warnings.Reset();
}

void LifeFailedPopupView::FillExtraTiles() const {
    const int count = RemoteValues::SingleUseExtratileCount();
    // The out-of-time popup is built without these two labels, hence the checks. A count of 3
    // gives "+3" and the plural, 1 the singular.
    if (tileCountText) tileCountText->SetText(fmt::format("+{}", count));
    if (tileTitleCountText) {
        tileTitleCountText->SetText(count > 1 ? "Keep playing with additional tiles!"
                                              : "Keep playing with additional tile!");
    }
}

}  // namespace game
