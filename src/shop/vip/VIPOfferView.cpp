/*
 * Fills the VIP popup from one model, connects its two buttons to the given claims and shows it.
 * While a multiplied claim is on offer, the regular button can stay hidden for delayDecline
 * seconds first.
 */
#include "shop/vip/VIPOfferView.h"

#include "shop/compact/ShopCompactPopupViews.h"

namespace game {

void VIPOfferView::Render(const VIPOfferModel& model, Action onBase, Action onMultiplied) {
    reward->SetText(fmt::format("{} <sprite=coin>", model.baseReward));
    baseButton->SetText(fmt::format("Claim {}", model.baseReward));
    multiplyButton->SetText(fmt::format("x{} <sprite=video>", model.multiplier));
    multiplyButton->SetActive(model.isMultiplierEnabled);
    Rewire(baseButton, this, std::move(onBase));
    Rewire(multiplyButton, this, std::move(onMultiplied));
    holder->SetActive(true);
    // The regular claim waits a moment, so that the better one is seen first.
    if (model.isMultiplierEnabled && model.delayDecline > 0) {
        baseButton->SetActive(false);
        Tween::After(this, float(model.delayDecline), [this] { baseButton->SetActive(true); });
    } else {
        // An earlier Render may have left the button hidden, so it is shown explicitly.
        baseButton->SetActive(true);
    }
}

}  // namespace game
