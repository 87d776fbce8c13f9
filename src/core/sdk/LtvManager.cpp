/*
 * Keeps running totals of ad and purchase revenue and the conversion value, each under its own
 * storage key. The constructor reads them back, and each update changes the member and then stores
 * it. Only ad revenue goes on to TamsikEventUtils.
 */
#include "core/sdk/LtvManager.h"

#include "core/sdk/TamsikEventUtils.h"
#include "core/storage/StoredValue.h"

namespace game {

constexpr std::string_view kRevenueKey = "LtvManagerltv_storage_key";
constexpr std::string_view kConversionValueKey = "LtvManagercv_history";
constexpr std::string_view kIapRevenueKey = "LtvManageriap_ltv_storage_key";

// The buyer flag has no key of its own: a stored purchase total above 0 restores it.
LtvManager::LtvManager()
    : lifeTimeRevenue_(ReadStored(kRevenueKey, 0.f)),
      conversionValue_(ReadStored(kConversionValueKey, -1)),
      iapLifetimeRevenue_(ReadStored(kIapRevenueKey, 0.f)),
      isBuyer_(iapLifetimeRevenue_ > 0) {}

void LtvManager::UpdateRevenue(float amount) {
    lifeTimeRevenue_ += amount;
    WriteStored(kRevenueKey, lifeTimeRevenue_);
    TamsikEventUtils::GetInstance().SendRevenueEvents(amount);
    TamsikEventUtils::GetInstance().CheckDynamicEvents();
}

void LtvManager::UpdateConversionValue(int value) {
    conversionValue_ = value;
    WriteStored(kConversionValueKey, value);
}

void LtvManager::UpdateIAPRevenue(float amount) {
    isBuyer_ = true;
    iapLifetimeRevenue_ += amount;
    WriteStored(kIapRevenueKey, iapLifetimeRevenue_);
}

}  // namespace game
