#pragma once

#include "Prelude.h"
#include "shop/catalogue/ProductConfig.h"

namespace game {

/// The shop service: it knows what every product grants and what it costs, hands purchases to the store, grants what
/// was bought and keeps the no-ads state.
class IAPManager : public Component {
public:
    /// Null when the catalogue has no such product.
    const ProductConfig* GetProductConfig(const std::string& productId) const;
    /// The store's price text; empty while the store does not know the product.
    std::string GetProductLocalizedPrice(const std::string& productId) const;
    const std::vector<ProductConfig>& Products() const { return gateway_->ProductConfigs(); }
    StoreConfigGateway& Gateway() { return *gateway_; }

    /// For good, or for a period that is still running.
    bool IsNoAdsPurchased() const;
    void SetIsNoAdsPurchased(bool value);

    /// Answered by `OnPurchaseProductSuccess` or `OnPurchaseProductFailed`, on a later frame. The source labels the
    /// purchase: the store's sheet shows it and the purchase's analytics carry it.
    void BuyProduct(const std::string& productId, const std::string& source);
    /// Grants what the pack holds, in a fixed order, and raises nothing.
    void HandlePurchase(const ProductConfig& purchasedProduct);

    /// The product that the no-ads button, popup and shop sell, chosen at start-up.
    std::string noAdsProductId = "vantor_noads";

    Event<> OnAPIInitialized;
    /// Raised once the pack has been granted. Carries the product's id and whether the purchase was restored.
    Event<std::string, bool> OnPurchaseProductSuccess;
    Event<std::string /*productId*/, std::string /*reason*/> OnPurchaseProductFailed;

private:
    void OnCreate() override;
    void Start() override;
    void ChooseNoAdsProduct();
    void HandleStorePurchase(const std::string& productId, const std::string& source);

    std::unique_ptr<StoreConfigGateway> gateway_;
};

}  // namespace game
