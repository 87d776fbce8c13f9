/*
 * Shows the choice between a refill for coins and a single life, and reports its end through one
 * callback. Render opens the popup and stores that callback; the close button and the opening of
 * the shop both come through Hide, which undoes what Render set up. The card's height and position
 * depend on whether offers show beneath it.
 */
#include "aids/lives/LifeGetMorePopupView.h"

#include "aids/lives/EndGameOffers.h"
#include "core/ads/AdsConfig.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/hud/IHUDSelectorAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/widgets/SimpleButtonView.h"

namespace game {

void LifeGetMorePopupView::OnCreate() {
    closeButton->onClick.Add(this, &LifeGetMorePopupView::Hide);
}

void LifeGetMorePopupView::Render(int refillCost, Action onButtonCoinsTapped, Action onButtonAdTapped,
                                  Action onClosed) {
    isOpen_ = true;
    onClosed_ = std::move(onClosed);
    buttonAdParent->SetActive(RemoteValues::RewardedAdRemotes()->refillRewardedIsActive);
    SetActive(true);
    // Opening the shop from anywhere closes this popup.
    Hub().OnOpenShop.AddOnce(this, &LifeGetMorePopupView::Hide);
    buttonCoins->RenderWithText(fmt::format("REFILL {} <sprite=coin>", refillCost), std::move(onButtonCoinsTapped));
    buttonAd->Render(std::move(onButtonAdTapped));
    liftedHUD_.PutBack();
    if (offers->ShowsWhenOutOfLives()) {
        offers->ShowOffers(SceneObject(), refillCost, true);
        offers->SetActive(offers->ActiveOfferCount() > 0);
        Place(offers->ActiveOfferCount() > 0 ? withOffers : withoutOffers);
        const auto hud = Service<IHUDSelectorAPI>();
        liftedHUD_.Lift({hud->GetHUDRect(HUDElement::Lives), hud->GetHUDRect(HUDElement::Coins)}, SceneObject());
    } else {
        offers->SetActive(false);
        Place(withoutOffers);
    }
}

void LifeGetMorePopupView::Place(const Placement& placement) {
    // The body is fitted to its content first, or the height added last time would be measured as
    // content. A card that then measures 1300 for a placement of 1450 has 150 added to its body;
    // one already taller than the placement gets nothing.
    const Ref<ui::Layout> fill = body->Find<ui::Layout>();
    fill->fitHeight = true;
    ui::Layout::Refresh(background);
    const float spare = std::max(placement.height - background->Size().y, 0.f);
    fill->fitHeight = false;
    ui::Node(body).Size(body->Size().x, body->Size().y + spare);
    ui::Layout::Refresh(background);
    background->SetAnchoredPosition({background->AnchoredPosition().x, placement.y});
}

void LifeGetMorePopupView::Hide() {
    Hub().OnOpenShop.Remove(this, &LifeGetMorePopupView::Hide);
    SetActive(false);
    liftedHUD_.PutBack();
    // Hiding a closed popup stops here, so one Render is answered at most once. Flag and callback
    // are cleared before the call, so the callback may itself call Hide or Render.
    if (!std::exchange(isOpen_, false)) return;
    Call(std::exchange(onClosed_, nullptr));
}

}  // namespace game
