#pragma once

#include "Prelude.h"
#include "platform/ads/IAdMediation.h"

namespace game {

struct TamsikInterstitialAd {
    enum class Source { InLevel, LevelComplete, LevelFail, Restart, InMeta, InSideLoop, Other };
};

struct TamsikRewardedAd {
    enum class Category { Upgrade, Cosmetic, Booster, Income, Gatcha, Level, Other };
    enum class Source { NormalLevel, Shop, SpecialLevel, Meta, IapStore, LiveEvent, Other };
};

using TKRewardedAdResult = AdOutcome;

/// What the back end calls the ad formats.
struct TKAdFormat {
    static constexpr std::string_view Interstitial = "Fullscreen";
    static constexpr std::string_view RewardedAd = "Rewarded Video";
    static constexpr std::string_view Banner = "Banner";
};

/// The publisher's ad manager: it starts the mediation service, keeps an ad of each unit loaded, chooses among the
/// price floors and books the revenue.
class TKAdvertisementManager : public Component {
public:
    /// Made on first use.
    static Ref<TKAdvertisementManager> Instance();

    /// Prepares the configuration; neither argument is consulted. The manager starts by itself.
    void initLegacy(std::string_view appKey, bool debug);

    bool isInterstitialReady() const;
    void showInterstitial(TamsikInterstitialAd::Source source);
    bool isRewardedVideoAvailable() const;
    /// The result arrives on `rewardedAdResultCallback`.
    void showRewardedVideo(TamsikRewardedAd::Category category, TamsikRewardedAd::Source source,
                           std::string_view placement);

    void loadBanner(bool showWhenLoaded);
    void showBanner();
    void hideBanner();
    void destroyBanner();

    Event<> OnSdkInitializedEvent;
    Event<> OnBannerLoadedEvent;
    Event<std::string /*message*/> OnBannerFailedEvent;
    Event<> OnInterstitialDismissedEvent;
    Event<> OnRewardedVideoShownEvent;
    Event<TKRewardedAdResult> rewardedAdResultCallback;

private:
    void Start() override;

    bool CheckReady() const;
    const std::string& BannerUnit() const { return units_.at(AdFormat::Banner).front(); }
    /// The position in `units_` of the best-paying unit that has an ad; the last when none has.
    size_t UnitInUse(AdFormat format) const;
    bool HasAd(AdFormat format) const;
    void Show(AdFormat format, std::string_view operation);

    void HandleMediationReady();
    void HandleLoaded(AdFormat format, const std::string& unit);
    void HandleLoadFailed(AdFormat format, const std::string& unit, const std::string& message);
    void HandleShown(AdFormat format);
    void HandleClosed(AdFormat format, const std::string& unit, AdOutcome outcome);
    void HandleRevenuePaid(const AdImpression& impression);

    IAdMediation::StartOptions startOptions_;
    /// For each format its main unit alone, or its three price floors from the highest down.
    std::map<AdFormat, std::vector<std::string>> units_;
    std::vector<int> retryPeriods_;
    std::map<std::string, size_t> failedLoads_;
    double forwardingThreshold_ = 0;
    int forwardingPercentage_ = 0;
    int forwardingCredit_ = 0;
    bool hasStarted_ = false;
    bool isReady_ = false;
    bool wantsBanner_ = false;
    bool showBannerWhenLoaded_ = false;
};

}  // namespace game
