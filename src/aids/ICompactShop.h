#pragma once

#include "Prelude.h"

namespace game {

enum class BoosterType : int;

/// What the compact shop asks for one booster.
struct CompactBoosterOffer {
    /// Coins asked in the popup, for `buyCompactCount` boosters.
    int buyCompactPrice = 750;
    int buyCompactCount = 3;
    /// The booster's regular price, which the analytics compare with.
    int price = 250;
};

/// The shop's popups over a level, which sell a booster or a power-up that the player has run out of without
/// leaving the level. The shop implements it and registers it when it is composed.
class ICompactShop {
public:
    virtual ~ICompactShop() = default;

    /// By booster, in `BoosterType` order.
    virtual void InitConfig(std::array<CompactBoosterOffer, 4> offers) = 0;
    /// Sells more of a booster; one that is switched off opens nothing. A booster bought while the waiting row is
    /// full is used for the player at once.
    virtual void OfferBooster(BoosterType type) = 0;
    /// For power-up 0 to 3: colour removal, mechanic removal, extra tile, extra time. The caller grants the units.
    virtual void RenderPopupBuyPowerUp(int id, int price, Action onBuy, Action onDontAfford) = 0;
};

}  // namespace game
