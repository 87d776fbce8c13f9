/*
 * Loads the offer carousel's settings from JSON under the key ego_config_v3.
 */
#include "shop/offers/EGOConfig.h"

#include "core/config/RemoteValues.h"

namespace game {

std::shared_ptr<EGOConfig> RemoteValues::EGOOfferConfig() {
    return DeserializeJson<game::EGOConfig>("ego_config_v3");
}

}  // namespace game
