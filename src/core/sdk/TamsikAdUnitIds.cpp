/*
 * Turns an ad format and a variant into a setting's name and reads the identifier from the device,
 * with `Unit` as the common path for all ad units.
 */
#include "core/sdk/TamsikAdUnitIds.h"

#include "platform/Device.h"

namespace game {
namespace {

std::string Unit(AdFormat format, std::string_view variant) {
    const std::string key = fmt::format("ad_unit_{}{}", KeyOf(format), variant);
    const std::string id = Device::Current().Setting(key);
    return id.empty() ? key : id;
}

}  // namespace

std::string_view KeyOf(AdFormat format) {
    // The order has to follow the enumerators of `AdFormat`; a value beyond them makes `at` throw.
    static constexpr std::array kKeys{"interstitial", "rewarded", "banner"};
    return kKeys.at(size_t(format));
}

std::string TamsikAdUnitIds::SdkKey() {
    return Device::Current().Secret("ad_sdk_key");
}

std::string TamsikAdUnitIds::MainUnit(AdFormat format) {
    return Unit(format, "");
}

std::vector<std::string> TamsikAdUnitIds::PriceFloorUnits(AdFormat format, bool testVariants) {
    // Has to be a `std::string`, so that `"_high" + suffix` joins text, giving "_high_test".
    const std::string suffix = testVariants ? "_test" : "";
    return {Unit(format, "_high" + suffix), Unit(format, "_mid" + suffix), Unit(format, "_normal" + suffix)};
}

std::string TamsikAdUnitIds::BiddingNetworkId() {
    return Device::Current().Setting("ad_bidding_network_id");
}

}  // namespace game
