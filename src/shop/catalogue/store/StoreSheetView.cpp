#include "shop/catalogue/store/StoreSheetView.h"

namespace game {

void StoreSheetView::OnCreate() {
    buyButton->onClick.Add(this, [this] { Close(true); });
    cancelButton->onClick.Add(this, [this] { Close(false); });
}

void StoreSheetView::Ask(const std::string& productId, const std::string& priceText,
                         std::function<void(bool)> onAnswer) {
    onAnswer_ = std::move(onAnswer);
    product->SetText(productId);
    price->SetText(priceText);
    SceneObject()->SetActive(true);
}

void StoreSheetView::Close(bool bought) {
    // A second tap in the same frame finds the answer already given.
    if (!onAnswer_) return;
    SceneObject()->SetActive(false);
    Call(std::exchange(onAnswer_, nullptr), bought);
}

}  // namespace game
