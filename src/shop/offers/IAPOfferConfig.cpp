#include "shop/offers/IAPOfferConfig.h"

#include "core/config/RemoteValues.h"

namespace game {

std::shared_ptr<IAPOfferConfig> RemoteValues::IAPOfferConfig() {
    return DeserializeJson<game::IAPOfferConfig>("iap_offer_config_v6");
}

}  // namespace game
