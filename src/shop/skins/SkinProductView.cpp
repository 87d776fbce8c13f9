/*
 * Switches a skin card between its three looks and reports taps together with the last price it
 * rendered.
 */
#include "shop/skins/SkinProductView.h"

namespace game {

void SkinProductView::OnCreate() {
    button->onClick.Add(this, [this] { OnTapped.Raise(Ref<SkinProductView>(this), cost_); });
}

void SkinProductView::RenderPurchasable(int price) {
    // Kept for the tap event. The other looks leave it as it was, so it counts only while the card
    // is for sale.
    cost_ = price;
    cost->SetText(fmt::format("{} <sprite=coin>", price));
    Show(purchasable);
}

void SkinProductView::RenderSelected() {
    Show(selected);
}

void SkinProductView::RenderDeselected() {
    Show(deselected);
}

void SkinProductView::HideAll() {
    for (const Ref<Object>& look : {selected, purchasable, deselected}) look->SetActive(false);
}

void SkinProductView::Show(const Ref<Object>& look) {
    HideAll();
    look->SetActive(true);
    SetActive(true);
}

}  // namespace game
