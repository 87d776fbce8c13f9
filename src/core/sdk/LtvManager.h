#pragma once

#include "Prelude.h"

namespace game {

/// What the player has earned the publisher so far, from ads and from purchases.
class LtvManager {
public:
    static LtvManager& GetInstance() { return PerGame<LtvManager>(); }
    LtvManager();

    /// From ads alone.
    float LifeTimeRevenue() const { return lifeTimeRevenue_; }
    /// -1 when there is none.
    int ConversionValue() const { return conversionValue_; }
    bool IsBuyer() const { return isBuyer_; }
    /// What the player has paid in purchases, in the store's prices.
    float IapLifetimeRevenue() const { return iapLifetimeRevenue_; }

    void UpdateRevenue(float amount);
    void UpdateConversionValue(int value);
    void UpdateIAPRevenue(float amount);

private:
    float lifeTimeRevenue_;
    int conversionValue_;
    float iapLifetimeRevenue_;
    bool isBuyer_;
};

}  // namespace game
