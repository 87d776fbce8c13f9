#include "core/sdk/LtvManager.h"

#include "core/sdk/TamsikEventUtils.h"
#include "platform/Device.h"

namespace game {

constexpr std::string_view kRevenueKey = "LtvManagerltv_storage_key";
constexpr std::string_view kConversionValueKey = "LtvManagercv_history";
constexpr std::string_view kIapRevenueKey = "LtvManageriap_ltv_storage_key";

LtvManager::LtvManager()
    : lifeTimeRevenue_(Device::Current().Prefs().GetFloat(kRevenueKey)),
      conversionValue_(Device::Current().Prefs().GetInt(kConversionValueKey, -1)),
      iapLifetimeRevenue_(Device::Current().Prefs().GetFloat(kIapRevenueKey)),
      isBuyer_(iapLifetimeRevenue_ > 0) {}

void LtvManager::UpdateRevenue(float amount) {
    lifeTimeRevenue_ += amount;
    Device::Current().Prefs().SetFloat(kRevenueKey, lifeTimeRevenue_);
    TamsikEventUtils::GetInstance().SendRevenueEvents(amount);
    TamsikEventUtils::GetInstance().CheckDynamicEvents();
}

void LtvManager::UpdateConversionValue(int value) {
    conversionValue_ = value;
    Device::Current().Prefs().SetInt(kConversionValueKey, value);
}

void LtvManager::UpdateIAPRevenue(float amount) {
    isBuyer_ = true;
    iapLifetimeRevenue_ += amount;
    Device::Current().Prefs().SetFloat(kIapRevenueKey, iapLifetimeRevenue_);
}

}  // namespace game
