/*
 * Declares the ads service that other code reaches through IAdsAPI. Showing, hiding and destroying
 * a banner pass straight to the ad manager, while interstitials depend on shared state: the no-ads
 * flag, the showing flag and the earliest time for the next one. OnCreate must run before ads are
 * requested, as it sets manager_ and the configurations.
 */
#pragma once

#include "Prelude.h"
#include "core/ads/AdsConfig.h"
#include "core/ads/IAdsAPI.h"
#include "core/sdk/TKAdvertisementManager.h"

namespace game {

/// Decides when ads may be shown and reports every step; the publisher's ad manager does the showing.
class AdsAPI : public Component, public IAdsAPI {
public:
    static constexpr std::string_view STORAGE_INTERSTITIAL_COUNT = "interstitial_count";

    bool TryShowingInterstitialAds(int level, InterstitialRequestSource source) override;
    void WatchRewardedAds(int level, RewardedVideoSource source, Action onSuccess, Action onFail) override;
    void SetNoAdsPurchased() override;
    bool IsNoAdsPurchased() const override;

    void DestroyBanner() override { manager_->destroyBanner(); }
    void LoadBanner() override;
    void ResumeBanner() override { manager_->showBanner(); }
    void HideBanner() override { manager_->hideBanner(); }

    int InterstitialCount() const override;
    bool IsRewardedVideoAvailable() const override { return isEditor_ || manager_->isRewardedVideoAvailable(); }
    bool IsBannerLoadRequested() const override { return isBannerLoadRequested_; }
    bool IsBannerLoaded() const override { return isBannerLoaded_; }

private:
    void OnCreate() override;
    void HandleSdkInitialized();

    bool IsInterstitialDue(int level, InterstitialRequestSource source) const;
    bool FirstDayAllowsInterstitial() const;
    bool CanShowInterstitialNow(InterstitialRequestSource source) const;
    void HandleInterstitialDismissed();
    void HandleRewardedResult(TKRewardedAdResult result);
    // Replaces the earlier hold instead of adding to it: with 60 seconds left, a hold of 30 leaves
    // 30.
    void HoldInterstitialsFor(int seconds) { nextInterstitialTime_ = Time::Real() + seconds; }
    Routine LoadBannerSoon();

    Ref<TKAdvertisementManager> manager_;
    std::shared_ptr<InterstitialConfig> interConfig_;
    std::shared_ptr<D0InterstitialConfig> doInterConfig_;
    /// With the setting "editor_ads", every ad counts as watched without being shown.
    bool isEditor_ = false;
    bool noAdsPurchased_ = false;
    // Set when the load is really asked for, after the delay, and not when LoadBanner is called.
    bool isBannerLoadRequested_ = false;
    bool isBannerLoaded_ = false;
    // Set by both kinds of ad, but tested for interstitials only.
    bool isShowingAds_ = false;
    /// In real seconds since boot.
    double nextInterstitialTime_ = 0;

    // The latest rewarded request.
    RewardedVideoSource source_ = RewardedVideoSource::base_extra_slots;
    // Kept until the next request replaces them.
    Action onSuccess_;
    Action onFail_;
};

}  // namespace game
