#pragma once
// Keep the shop's cards current after purchases, whether the shop is open or not.

#include "Prelude.h"

namespace game {

class ProductView;

/// Hides the no-ads cards once ads are removed. It never shows them again.
class IAPProductViewUpdaterForNoAds : public Component {
public:
    std::vector<Ref<Object>> hideWhenNoAdsPurchased;

private:
    void Start() override;
    Routine Apply();
    void Hide();
};

/// Hides the limited bundles once they can no longer be bought, and counts the starter bundles bought.
class IAPProductViewUpdaterForSpecialBundle : public Component {
public:
    void UpdateLimitedBundles();

    std::vector<Ref<ProductView>> limitedBundles;

private:
    // Subscribed for as long as it lives: the count must grow while the shop is closed too.
    void OnCreate() override;
    void HandlePurchase(const std::string& productId);
};

}  // namespace game
