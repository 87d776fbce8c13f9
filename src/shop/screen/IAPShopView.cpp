#include "shop/screen/IAPShopView.h"

#include "core/registry/ServiceLocator.h"
#include "shop/catalogue/IAPManager.h"
#include "shop/catalogue/IAPSegmentManager.h"
#include "shop/offers/IAPOfferManager.h"
#include "shop/screen/ProductView.h"
#include "shop/screen/ShopItems.h"

namespace game {

void IAPShopView::OnCreate() {
    closeButton->onClick.Add(this, [this] { OnCloseRequested.Raise(); });
    for (const Ref<ProductView>& card : productsViews) {
        card->OnPurchaseRequested.Add(this, [this](std::string productId) { OnPurchaseRequested.Raise(productId); });
    }
}

namespace {

/// What a card sells now, and whether it is on sale.
struct CardSale {
    const ProductConfig* product = nullptr;
    bool isShown = false;
    /// An offer card's badge and title come from the offer's own product.
    std::string tag;
    std::string bundleName;
};

CardSale SaleOf(const ProductView& card, const std::vector<ProductConfig>& products) {
    const auto find = [&products](const std::string& id) -> const ProductConfig* {
        const auto entry = std::ranges::find(products, id, &ProductConfig::ProductId);
        return entry == products.end() ? nullptr : &*entry;
    };
    CardSale sale;
    const IShopItem* item = card.GetShopItem();
    const auto* offerItem = dynamic_cast<const IAPOfferBundleItem*>(item);
    const IAPOfferData* offer = offerItem ? offerItem->GetIAPOfferData() : nullptr;
    if (!offer) {
        sale.product = find(card.productName);
        sale.isShown = sale.product && sale.product->ShowInShop;
    } else if (const ProductConfig* base = find(offer->GetProductID())) {
        // While the offer runs, the pack that the player's segment is sold; hidden with the offer.
        sale.tag = base->Tag;
        sale.bundleName = base->BundleName;
        sale.product = find(offer->ProductFor(Service<IAPSegmentManager>()->PlayerSegment()));
        sale.isShown = base->ShowInShop && Service<IAPOfferManager>()->CheckOfferActive(offer->ID);
    }
    if (!sale.product) return {};
    // A pack that grants nothing is never offered, whatever the catalogue says, nor one that removes the ads once
    // they are gone, nor a limited one sold out.
    const bool isOwned = sale.product->NoAds && Service<IAPManager>()->IsNoAdsPurchased();
    sale.isShown = sale.isShown && sale.product->GrantsAnything() && !isOwned && (!item || item->CanBuyItem());
    return sale;
}

}  // namespace

void IAPShopView::Render(const std::vector<ProductConfig>& products, const std::vector<std::string>& prices,
                         bool fromInGame) {
    for (const Ref<ProductView>& card : productsViews) {
        const CardSale sale = SaleOf(*card, products);
        card->SetActive(sale.isShown);
        if (!sale.isShown) continue;
        const ProductConfig& entry = *sale.product;
        const ProductViewModel model{.Coins = entry.Coins,
                                     .Tickets = entry.Tickets,
                                     .UnlimitedLives = entry.UnlimitedLives,
                                     .Price = prices.at(size_t(&entry - products.data())),
                                     .Undo = entry.Undo,
                                     .Slots = entry.Slots,
                                     .PickPassenger = entry.PickPassenger,
                                     .MultiplyRewards = entry.MultiplyRewards,
                                     .BundleName = sale.bundleName.empty() ? entry.BundleName : sale.bundleName,
                                     .Tag = sale.tag.empty() ? entry.Tag : sale.tag,
                                     .DoubleBus = entry.DoubleBus,
                                     .NoAds = entry.NoAds};
        card->Render(entry.ProductId, model);
    }
    ShowGroupsWithCards();
    closeButton->SetActive(fromInGame);
}

// A card can also go while the page is open, as the no-ads ones do once they are bought.
void IAPShopView::LateUpdate() {
    ShowGroupsWithCards();
}

void IAPShopView::ShowGroupsWithCards() {
    for (const Group& group : groups) {
        const bool isShown = std::ranges::any_of(
            group.cards, [](const Ref<ProductView>& card) { return card->SceneObject()->IsActiveSelf(); });
        if (group.root->IsActiveSelf() != isShown) group.root->SetActive(isShown);
    }
}

}  // namespace game
