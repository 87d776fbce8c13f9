#include "shop/catalogue/IAPManager.h"

#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"
#include "core/time/TamsikTime.h"
#include "services/ads/AdsConfig.h"

namespace game {

constexpr const char* kNoAdsKey = "NoAds";
constexpr const char* kNoAdsLimitedKey = "NoAds_Limited";

const ProductConfig* IAPManager::GetProductConfig(const std::string& productId) const {
    return productId == noAdsProduct_.ProductId ? &noAdsProduct_ : nullptr;
}

bool IAPManager::IsNoAdsPurchased() const {
    const auto storage = Service<IStorageAPI>();
    const DateTime end = DateTime::Parse(storage->GetString(kNoAdsLimitedKey)).value_or(DateTime::MinValue());
    return storage->GetInt(kNoAdsKey) == 1 || TamsikTime::Instance()->NowTime(false) < end;
}

void IAPManager::SetIsNoAdsPurchased(bool value) {
    const auto limited = RemoteValues::NoAdsLimitedConfig();
    if (!limited->IsActive) {
        Service<IStorageAPI>()->SetInt(kNoAdsKey, value ? 1 : 0);
    } else if (value) {
        const DateTime end = TamsikTime::Instance()->NowTime(false).AddDays(limited->DayCount);
        Service<IStorageAPI>()->SetString(kNoAdsLimitedKey, end.ToString());
    }
}

}  // namespace game
