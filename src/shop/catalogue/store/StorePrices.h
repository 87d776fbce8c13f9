#pragma once

#include "Prelude.h"

namespace game {

/// The price of a product in the stand-in store: what a player in the United States would be asked.
struct StorePrice {
    std::string_view productId;
    /// What the sheet calls it.
    std::string_view title;
    double dollars;
};

/// Every product the stand-in store sells: each one that the catalogue, an offer, a ladder or the battle pass can
/// sell. What is not here is not sold.
std::span<const StorePrice> StorePrices();

}  // namespace game
