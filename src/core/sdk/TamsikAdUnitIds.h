#pragma once

#include "Prelude.h"
#include "platform/ads/IAdMediation.h"

namespace game {

/// The ad identifiers of this build. A unit without a setting goes by its setting's name, such as
/// "ad_unit_rewarded_high_test", which is all that the local placeholder ads need.
class TamsikAdUnitIds {
public:
    /// A secret: never to be logged.
    static std::string SdkKey();
    static std::string BannerAdUnitAndroid() { return MainUnit(AdFormat::Banner); }
    static std::string MainUnit(AdFormat format);
    /// The high, mid and normal price floors, in that order.
    static std::vector<std::string> PriceFloorUnits(AdFormat format, bool testVariants);
    static std::string BiddingNetworkId();
};

/// "interstitial", "rewarded" or "banner", as in the names of settings and remote values.
std::string_view KeyOf(AdFormat format);

}  // namespace game
