#pragma once

#include "Prelude.h"

namespace game {

/// What one purchase of a product grants.
struct ProductConfig {
    std::string ProductId;
    bool NoAds = false;
};

/// Sells the products of the catalogue and grants what they hold.
/// TODO(shop): keeps the no-ads state and knows that one product, but has no store to buy it from.
class IAPManager : public Component {
public:
    /// Null when the catalogue has no such product.
    const ProductConfig* GetProductConfig(const std::string& productId) const;
    /// Empty while the store does not know it.
    std::string GetProductLocalizedPrice(const std::string& /*productId*/) const { return {}; }

    /// For good, or for a period that is still running.
    bool IsNoAdsPurchased() const;
    void SetIsNoAdsPurchased(bool value);

    std::string noAdsProductId = "vantor_noads";
    /// Carries the product's id and whether the purchase was restored.
    Event<std::string, bool> OnPurchaseProductSuccess;

private:
    ProductConfig noAdsProduct_{noAdsProductId, true};
};

}  // namespace game
