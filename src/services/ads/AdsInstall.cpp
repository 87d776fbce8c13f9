/*
 * Puts the placeholder ads, the ads service and the revenue tracker on one shared object, in that
 * order.
 */
#include "services/ads/AdsInstall.h"

#include "services/ads/AdsAPI.h"
#include "services/ads/LTVTracker.h"
#include "services/ads/placeholder/PlaceholderAds.h"

namespace game {

void InstallAds() {
    const Ref<Object> ads = Object::Create("Ads");
    ads->Add<PlaceholderAds>();
    ads->Add<AdsAPI>();
    ads->Add<LTVTracker>();
}

}  // namespace game
