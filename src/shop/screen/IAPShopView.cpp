#include "shop/screen/IAPShopView.h"

#include "core/registry/ServiceLocator.h"
#include "shop/catalogue/IAPManager.h"
#include "shop/screen/ProductView.h"

namespace game {

void IAPShopView::OnCreate() {
    closeButton->onClick.Add(this, [this] { OnCloseRequested.Raise(); });
    for (const Ref<ProductView>& card : productsViews) {
        card->OnPurchaseRequested.Add(this, [this](std::string productId) { OnPurchaseRequested.Raise(productId); });
    }
}

void IAPShopView::Render(const std::vector<ProductConfig>& products, const std::vector<std::string>& prices,
                         bool fromInGame) {
    for (const Ref<ProductView>& card : productsViews) {
        const auto entry = std::ranges::find(products, card->productName, &ProductConfig::ProductId);
        if (entry == products.end()) {
            card->SetActive(false);
            continue;
        }
        // A pack that grants nothing is never offered, whatever the catalogue says, nor one that removes the ads
        // once they are gone.
        const IShopItem* item = card->GetShopItem();
        const bool isOwned = entry->NoAds && Service<IAPManager>()->IsNoAdsPurchased();
        const bool isVisible =
            entry->ShowInShop && entry->GrantsAnything() && !isOwned && (!item || item->CanBuyItem());
        card->SetActive(isVisible);
        if (!isVisible) continue;
        const ProductViewModel model{.Coins = entry->Coins,
                                     .Tickets = entry->Tickets,
                                     .UnlimitedLives = entry->UnlimitedLives,
                                     .Price = prices.at(size_t(entry - products.begin())),
                                     .Undo = entry->Undo,
                                     .Slots = entry->Slots,
                                     .PickPassenger = entry->PickPassenger,
                                     .MultiplyRewards = entry->MultiplyRewards,
                                     .BundleName = entry->BundleName,
                                     .Tag = entry->Tag,
                                     .DoubleBus = entry->DoubleBus,
                                     .NoAds = entry->NoAds};
        card->Render(entry->ProductId, model);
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
