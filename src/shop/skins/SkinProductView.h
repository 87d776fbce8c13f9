#pragma once

#include "Prelude.h"
#include "board/buses/BusSkin.h"

namespace game {

/// One card of the skins page, in one of three looks: worn, owned, or for sale.
class SkinProductView : public Component {
public:
    void RenderPurchasable(int cost);
    void RenderSelected();
    void RenderDeselected();
    void HideAll();

    BusSkin skin = BusSkin::Bus;
    Ref<ui::Button> button;
    Ref<ui::Text> cost;
    Ref<Object> selected;
    Ref<Object> purchasable;
    Ref<Object> deselected;
    /// Carries the price the card showed.
    Event<Ref<SkinProductView>, int> OnTapped;

private:
    void OnCreate() override;
    void Show(const Ref<Object>& look);

    int cost_ = 0;
};

}  // namespace game
