#pragma once

#include "Prelude.h"
#include "flow/rewards/RewardGrant.h"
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

    /// For good, or for a period that is still running.
    bool IsNoAdsPurchased() const;
    void SetIsNoAdsPurchased(bool value);

    /// Answered by `OnPurchaseProductSuccess` or `OnPurchaseProductFailed`, on a later frame. The source labels the
    /// purchase: the store's sheet shows it and the purchase's analytics carry it. `offer` names the offer that sells
    /// it, if one does, and is the `SaleOffer()` of its success.
    void BuyProduct(const std::string& productId, const std::string& source, const std::string& offer = {});
    /// The one grant of a pack, for a purchase and for a pack given with one: what it holds, in a fixed order, each
    /// line through `GrantReward` from `place`. It raises nothing; its tickets are booked as bought whatever the place.
    static void GrantProduct(const ProductConfig& product, const GrantPlace& place);
    /// Grants what the pack holds as bought, tracked under the product, and raises nothing.
    void HandlePurchase(const ProductConfig& purchasedProduct);
    /// Grants the pack, then raises `OnPurchaseProductSuccess` for a sale that `offer` made: a pack paid for otherwise
    /// than through the store, such as with coins.
    void CompleteSale(const ProductConfig& product, const std::string& offer);
    /// While `OnPurchaseProductSuccess` is raised: the offer whose purchase it answers, empty for one that no offer
    /// started. An offer counts only its own sales, whatever else sells the same product.
    const std::string& SaleOffer() const { return saleOffer_; }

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
    void RaiseSale(const std::string& productId, std::string offer);
    /// Counts a store purchase's price in the player's lifetime revenue, which makes the player a buyer.
    static void ReportPurchaseRevenue(float amount);

    /// The offers whose purchases the store has not answered yet, by product.
    std::map<std::string, std::string> offerOfPurchase_;
    std::string saleOffer_;

    std::unique_ptr<StoreConfigGateway> gateway_;
};

}  // namespace game
