#pragma once

#include "Prelude.h"
#include "shop/catalogue/ProductConfig.h"

namespace game {

class ProductView;

/// The card slots of the shop, or of the compact coin shop, and the close button.
class IAPShopView : public Component {
public:
    /// `prices` are indexed like `products`. Out of a level there is no close button: the navigation bar leaves.
    void Render(const std::vector<ProductConfig>& products, const std::vector<std::string>& prices, bool fromInGame);
    void Show() { SceneObject()->SetActive(true); }
    void Hide() { SceneObject()->SetActive(false); }
    bool IsShown() const { return SceneObject()->IsActiveSelf(); }

    /// A title and its cards, hidden when none of them is shown.
    struct Group {
        Ref<Object> root;
        std::vector<Ref<ProductView>> cards;
    };

    std::vector<Ref<ProductView>> productsViews;
    std::vector<Group> groups;
    Ref<ui::Button> closeButton;
    Ref<ui::ScrollView> scroll;

    Event<std::string> OnPurchaseRequested;
    Event<> OnCloseRequested;

private:
    void OnCreate() override;
    void LateUpdate() override;
    void ShowGroupsWithCards();
};

}  // namespace game
