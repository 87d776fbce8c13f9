/*
 * Checks the stored flag first: a "NoAds" of 1 settles it without the server's time.
 */
#include "services/ads/no_ads/NoAdsState.h"

#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"
#include "core/time/TamsikTime.h"

namespace game {

bool IsNoAdsStateKnown() {
    return Service<IStorageAPI>()->GetInt("NoAds") == 1 || TamsikTime::Instance()->IsResultComplete();
}

}  // namespace game
