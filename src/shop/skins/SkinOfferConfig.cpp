#include "shop/skins/SkinOfferConfig.h"

#include "core/config/IConfigAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {

bool SkinOfferConfig::IsScheduled(int level) const {
    // Without a positive spacing the schedule means nothing, and nothing is offered.
    if (Every <= 0) return false;
    return level == Start || (level > Start && (int64_t(level) - Start) % Every == 0);
}

std::shared_ptr<SkinOfferConfig> SkinOfferConfig::Remote() {
    return Service<IConfigAPI>()->DeserializeJson<SkinOfferConfig>("SKIN_OFFER");
}

}  // namespace game
