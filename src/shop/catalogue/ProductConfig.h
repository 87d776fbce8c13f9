#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// The premium battle pass. The pass grants what it holds once the purchase has succeeded.
inline constexpr std::string_view kPremiumPassProductId = "vantor_battlepass_premium";

/// What one purchase of a product grants. The field names are those of the remote catalogue.
struct ProductConfig {
    /// Whether a purchase would grant anything at all.
    bool GrantsAnything() const;

    std::string ProductId;
    /// The list price, for sorting players by what they spend; never shown.
    float OriginalPrice = 0;
    bool ShowInShop = false;
    bool NoAds = false;
    int Coins = 0;
    int Tickets = 0;
    bool UnlimitedTickets = false;
    /// Minutes.
    int UnlimitedLives = 0;
    int Slots = 0;
    int Undo = 0;
    int PickPassenger = 0;
    int DoubleBus = 0;
    /// Minutes.
    int MultiplyRewards = 0;
    std::string BundleName;
    std::string Tag;
    /// The season's premium pass, which the battle pass grants when it hears of the purchase.
    bool PremiumPass = false;
    JSON_FIELDS(ProductId, OriginalPrice, ShowInShop, NoAds, Coins, Tickets, UnlimitedTickets, UnlimitedLives, Slots,
                Undo, PickPassenger, DoubleBus, MultiplyRewards, BundleName, Tag, PremiumPass)
};

struct ShopConfig {
    /// Null while there is no remote catalogue.
    static std::shared_ptr<ShopConfig> Remote();
    std::vector<ProductConfig> Products;
    JSON_FIELDS(Products)
};

/// The catalogue: the remote one when there is one, else the built-in list. Gateways share the remote one.
class StoreConfigGateway {
public:
    StoreConfigGateway();

    std::vector<ProductConfig>& ProductConfigs() { return config_->Products; }

private:
    std::shared_ptr<ShopConfig> config_;
};

}  // namespace game
