#pragma once

#include "Prelude.h"

namespace game {

/// Sells the products of the catalogue and grants what they hold.
/// TODO(shop): always switched off.
class IAPManager : public Component {
public:
    bool IsNoAdsPurchased() const { return false; }

    std::string noAdsProductId;
    /// Carries the product's id and whether the purchase was restored.
    Event<std::string, bool> OnPurchaseProductSuccess;
};

}  // namespace game
