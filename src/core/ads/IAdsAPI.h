#pragma once

#include "Prelude.h"
#include "core/ads/AdSources.h"

namespace game {

/// Paces interstitials, runs rewarded videos and keeps the banner.
class IAdsAPI {
public:
    virtual ~IAdsAPI() = default;

    /// True when an interstitial was shown; `OnInterstitialDismissed` then follows on a later frame.
    virtual bool TryShowingInterstitialAds(int level, InterstitialRequestSource source) = 0;
    /// Exactly one of the callbacks runs, possibly at once.
    virtual void WatchRewardedAds(int level, RewardedVideoSource source, Action onSuccess, Action onFail) = 0;
    /// Ends interstitials and the banner for this run; rewarded videos stay.
    virtual void SetNoAdsPurchased() = 0;
    /// The player owns no-ads, for good or for a while that has not ended.
    virtual bool IsNoAdsPurchased() const = 0;

    virtual void DestroyBanner() = 0;
    virtual void LoadBanner() = 0;
    virtual void ResumeBanner() = 0;
    virtual void HideBanner() = 0;

    /// How many interstitials this device has ever shown.
    virtual int InterstitialCount() const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsBannerLoadRequested() const = 0;
    virtual bool IsBannerLoaded() const = 0;

    Event<> OnBannerLoaded;
    Event<RewardedVideoSource> OnRewardedVideoStarted;
    Event<RewardedVideoSource> OnRewardedVideoCompleted;
    Event<> OnInterstitialDismissed;
};

}  // namespace game
