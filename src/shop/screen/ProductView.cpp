/*
 * Turns a tap on a card into a purchase request for the id that the card holds at that moment.
 */
#include "shop/screen/ProductView.h"

#include "core/analytics/ITrackAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {

void ProductView::OnCreate() {
    productId_ = productName;
    button->onClick.Add(this, [this] {
        OnPurchaseRequested.Raise(productId_);
        Service<ITrackAPI>()->ProductTapped(productId_, "shop");
    });
}

void ProductView::Render(const std::string& productId, const ProductViewModel& model) {
    productId_ = productId;
    // Comes after the id is set, since an offer's content may replace it through SetProductId.
    if (IShopItem* item = GetShopItem()) item->SetItem(*this, model);
}

}  // namespace game
