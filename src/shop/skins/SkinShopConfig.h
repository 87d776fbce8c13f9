#pragma once

#include "Prelude.h"
#include "board/buses/BusSkin.h"
#include "platform/json/Records.h"

namespace game {

struct SkinCost {
    /// The skin's name: "Plane", "OldTrain", ...
    std::string Type;
    int Coins = 0;
    JSON_FIELDS(Type, Coins)
};

/// The prices of the skins.
struct SkinShopConfig {
    static constexpr int kUnlistedCost = 500;

    /// Nothing for no name; `kUnlistedCost` for a skin the list leaves out.
    int GetCost(std::string_view skin) const;
    static std::shared_ptr<SkinShopConfig> Remote();

    std::vector<SkinCost> Costs;
    JSON_FIELDS(Costs)
};

}  // namespace game
