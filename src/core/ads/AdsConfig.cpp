/*
 * Reads the ad records from remote config by key and decides whether a level may show an
 * interstitial.
 */
#include "core/ads/AdsConfig.h"

#include "core/config/IConfigAPI.h"
#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"

namespace game {

bool InterstitialConfig::Allows(int level, float hoursSinceFirstSession) const {
    if (!IsNewInterConfigActive) return true;
    for (const InterstitialConfigData& tier : InterDatas) {
        if (tier.MinHour <= hoursSinceFirstSession && hoursSinceFirstSession < tier.MaxHour) {
            // The first tier that covers the hours decides alone. With the default tiers, at 30
            // hours level 4 passes and level 5 does not; at 10 hours none does.
            return tier.ShowInterEveryLevel > 0 && std::fmod(float(level), tier.ShowInterEveryLevel) == 0;
        }
    }
    // Hours outside all tiers leave interstitials on.
    return true;
}

std::shared_ptr<RewardedAdRemotes> RemoteValues::RewardedAdRemotes() {
    // Needs game::, as the bare name here means this method.
    return DeserializeJson<game::RewardedAdRemotes>("rewarded_ad_remotes");
}

std::shared_ptr<NoAdsLimitedConfig> RemoteValues::NoAdsLimitedConfig() {
    return DeserializeJson<game::NoAdsLimitedConfig>("no_ads_limited_config");
}

std::shared_ptr<InterstitialConfig> InterstitialConfig::Remote() {
    return Service<IConfigAPI>()->DeserializeJson<InterstitialConfig>("INTER_CONFIG");
}

std::shared_ptr<D0InterstitialConfig> D0InterstitialConfig::Remote() {
    return Service<IConfigAPI>()->DeserializeJson<D0InterstitialConfig>("INTER_CONFIG_D0_v2");
}

}  // namespace game
