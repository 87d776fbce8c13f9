#pragma once
// The remote records that pace and switch the ads.

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// Covers MinHour <= hours since the first session < MaxHour.
struct InterstitialConfigData {
    float MinHour = 0;
    float MaxHour = 0;
    /// Only levels that are multiples of this have an interstitial; none do when it is not above 0.
    float ShowInterEveryLevel = 0;
    JSON_FIELDS(MinHour, MaxHour, ShowInterEveryLevel)
};

struct InterstitialConfig {
    static std::shared_ptr<InterstitialConfig> Remote();
    bool Allows(int level, float hoursSinceFirstSession) const;

    bool IsNewInterConfigActive = false;
    std::vector<InterstitialConfigData> InterDatas{{0, 24, 0}, {24, 72, 2}, {72, 2147483648.f, 1}};
    JSON_FIELDS(IsNewInterConfigActive, InterDatas)
};

/// Keeps a new player's first minutes free of interstitials.
struct D0InterstitialConfig {
    static std::shared_ptr<D0InterstitialConfig> Remote();
    bool IsD0InterConfigActive = false;
    /// In minutes.
    int MinTime = 20;
    bool UseOrvantheInstallTime = false;
    JSON_FIELDS(IsD0InterConfigActive, MinTime, UseOrvantheInstallTime)
};

struct RewardedAdRemotes {
    bool levelEndMultiplierRewardedIsActive = true;
    bool refillRewardedIsActive = true;
    JSON_FIELDS(levelEndMultiplierRewardedIsActive, refillRewardedIsActive)
};

/// When active, buying no-ads gives a period instead of lasting for good.
struct NoAdsLimitedConfig {
    bool IsActive = false;
    int DayCount = 30;
    JSON_FIELDS(IsActive, DayCount)
};

}  // namespace game
