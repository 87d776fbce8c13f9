#pragma once

#include "Prelude.h"

namespace game {

class ProductView;

/// What a shop card is drawn from. Lives and the multiplier are in minutes.
struct ProductViewModel {
    int Coins = 0;
    int Tickets = 0;
    int UnlimitedLives = 0;
    std::string Price;
    int Undo = 0;
    int Slots = 0;
    int PickPassenger = 0;
    int MultiplyRewards = 0;
    std::string BundleName;
    std::string Tag;
    int DoubleBus = 0;
    bool NoAds = false;
};

/// The content of one card of the shop, of whichever kind.
class IShopItem {
public:
    virtual ~IShopItem() = default;
    virtual void SetItem(ProductView& card, const ProductViewModel& model) = 0;
    /// Whether the product can still be bought; the limited bundles ask it.
    virtual bool CanBuyItem() const { return true; }
};

}  // namespace game
