#pragma once
// The popups of the compact shop. Each hides itself when the full shop opens over it.

#include "Prelude.h"
#include "aids/ICompactShop.h"
#include "shop/compact/ShopCompactType.h"

namespace game {

/// Sells a few boosters of one kind for coins.
class ShopCompactPopupBoosterView : public Component {
public:
    void Render(const CompactBoosterOffer& offer, Action onClose, Action onBuy);
    void Hide() { holder->SetActive(false); }
    bool IsShown() const { return holder->IsActiveSelf(); }
    void ChangeBoosterImages(const std::string& sprite, Vec2 size);

    Ref<Object> holder;
    Ref<ui::Text> textCounter;
    Ref<ui::Button> buttonBuy;
    Ref<ui::Button> buttonClose;
    std::vector<Ref<ui::Image>> boosterImages;
};

/// Sells one power-up for coins before a level.
class ShopCompactPopupPowerUpView : public Component {
public:
    void Render(int price, Action onClose, Action onBuy);
    void Hide() { holder->SetActive(false); }
    bool IsShown() const { return holder->IsActiveSelf(); }

    Ref<Object> holder;
    Ref<ui::Button> buttonBuy;
    Ref<ui::Button> buttonClose;
};

/// The coin price as the buy buttons show it.
std::string CoinPrice(int coins);
/// Wires a button to one action, in place of any earlier one.
void Rewire(const Ref<ui::Button>& button, const Component* owner, Action action);

}  // namespace game
