#pragma once

#include "Prelude.h"
#include "shop/screen/ProductViewModel.h"

namespace game {

/// One card slot of the shop, standing for a product of the catalogue.
class ProductView : public Component {
public:
    /// Empty when the slot has no content of its own.
    IShopItem* GetShopItem() const { return dynamic_cast<IShopItem*>(shopItemObject.Get()); }
    void Render(const std::string& productId, const ProductViewModel& model);
    const std::string& ProductId() const { return productId_; }
    /// What a tap buys, when its content sells another product than the slot's own.
    void SetProductId(std::string productId) { productId_ = std::move(productId); }

    /// The catalogue id that the slot stands for.
    std::string productName;
    Ref<ui::Button> button;
    Ref<Component> shopItemObject;
    Event<std::string> OnPurchaseRequested;

private:
    void OnCreate() override;

    std::string productId_;
};

}  // namespace game
