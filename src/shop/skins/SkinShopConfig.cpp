/*
 * Looks up skin prices by name in a remotely supplied list.
 */
#include "shop/skins/SkinShopConfig.h"

#include "core/config/IConfigAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {

int SkinShopConfig::GetCost(std::string_view skin) const {
    if (skin.empty()) return 0;
    const auto entry = std::ranges::find(Costs, skin, &SkinCost::Type);
    // The first match wins, and a listed price of 0 is returned as 0, not replaced by the default.
    return entry == Costs.end() ? kUnlistedCost : entry->Coins;
}

std::shared_ptr<SkinShopConfig> SkinShopConfig::Remote() {
    return Service<IConfigAPI>()->DeserializeJson<SkinShopConfig>("SKIN_COSTS");
}

}  // namespace game
