/*
 * Fills the compact shop's popups with prices and actions and shows them. The same view objects
 * are rendered again at each opening, so both Render methods replace the button actions through
 * Rewire rather than add to them.
 */
#include "shop/compact/ShopCompactPopupViews.h"

namespace game {

// 300 becomes "300 <sprite=coin>", where the tag stands for the coin picture in the text.
std::string CoinPrice(int coins) {
    return fmt::format("{} <sprite=coin>", coins);
}

// Without the removal, a popup opened twice would run its buy action twice on one tap. Only
// handlers registered under `owner` are removed.
void Rewire(const Ref<ui::Button>& button, const Component* owner, Action action) {
    button->onClick.RemoveAll(owner);
    button->onClick.Add(owner, std::move(action));
}

void ShopCompactPopupBoosterView::Render(const CompactBoosterOffer& offer, Action onClose, Action onBuy) {
    textCounter->SetText(fmt::format("x{}", offer.buyCompactCount));
    buttonBuy->SetText(CoinPrice(offer.buyCompactPrice));
    Rewire(buttonClose, this, std::move(onClose));
    Rewire(buttonBuy, this, std::move(onBuy));
    holder->SetActive(true);
}

void ShopCompactPopupBoosterView::ChangeBoosterImages(const std::string& sprite, Vec2 size) {
    for (const Ref<ui::Image>& image : boosterImages) {
        image->sprite = sprite;
        image->SceneObject()->rect->sizeDelta = size;
    }
}

void ShopCompactPopupPowerUpView::Render(int price, Action onClose, Action onBuy) {
    buttonBuy->SetText(CoinPrice(price));
    Rewire(buttonClose, this, std::move(onClose));
    Rewire(buttonBuy, this, std::move(onBuy));
    holder->SetActive(true);
}

}  // namespace game
