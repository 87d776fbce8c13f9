/*
 * Runs interstitials, rewarded videos and banners on top of the ad manager. An interstitial
 * request passes the rules on ownership, level and age first, then the checks of the moment, and
 * its dismissal starts the wait for the next one. A rewarded request stores its callbacks and
 * source, which the result handler uses when the video ends. Both kinds share isShowingAds_ and
 * nextInterstitialTime_, so a rewarded video also holds interstitials back. Banner loading runs as
 * a delayed routine that looks at the no-ads flag again before it loads.
 */
#include "services/ads/AdsAPI.h"

#include "core/analytics/ITrackAPI.h"
#include "core/config/IConfigAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/OrvantheCore.h"
#include "core/sdk/TamsikAdUnitIds.h"
#include "core/storage/PlayerPrefsManager.h"
#include "core/time/NetworkTime.h"
#include "core/time/TimeStamper.h"
#include "platform/Device.h"
#include "shop/catalogue/IAPManager.h"

namespace game {
namespace {

constexpr double kBannerLoadDelaySeconds = 1;

Ref<IConfigAPI> Config() {
    return Service<IConfigAPI>();
}

// Looked up for each hold rather than kept, unlike the two configurations that OnCreate fetches
// once.
int InterstitialInterval() {
    return Config()->GetInt("INTER_INTERVAL", 80);
}

int RewardedCooldown() {
    return Config()->GetInt("INTER_RW_COOLDOWN", 30);
}

TamsikInterstitialAd::Source PlacementOf(InterstitialRequestSource source) {
    using enum TamsikInterstitialAd::Source;
    // Indexed by the number of the request source, so the order here must follow that enum; at()
    // throws for a number past the end.
    static constexpr std::array kPlacements{LevelComplete, LevelFail, InLevel};
    return kPlacements.at(size_t(source));
}

}  // namespace

void AdsAPI::OnCreate() {
    ServiceLocator::Add<IAdsAPI>(this);
    isEditor_ = Device::Current().Setting("editor_ads") == "true";
    manager_ = TKAdvertisementManager::Instance();
    // Added before initLegacy, so that an initialisation finishing within that call is still
    // heard.
    manager_->OnSdkInitializedEvent.Add(this, &AdsAPI::HandleSdkInitialized);
    manager_->initLegacy(Device::Current().Secret("ad_app_key"), false);
    interConfig_ = InterstitialConfig::Remote();
    doInterConfig_ = D0InterstitialConfig::Remote();
}

void AdsAPI::HandleSdkInitialized() {
    // Unsubscribes first, so that a repeated event cannot add the handlers below a second time.
    manager_->OnSdkInitializedEvent.RemoveAll(this);
    // Reads source_ when the video starts, which is why WatchRewardedAds sets it before asking for
    // the video.
    manager_->OnRewardedVideoShownEvent.Add(this, [this] { OnRewardedVideoStarted.Raise(source_); });
    manager_->OnBannerFailedEvent.Add(
        this, [](std::string message) { Log::Info("[ADS] Banners failed to load -> {}", message); });
    manager_->OnBannerLoadedEvent.Add(this, [this] {
        isBannerLoaded_ = true;
        OnBannerLoaded.Raise();
    });
    manager_->OnInterstitialDismissedEvent.Add(this, &AdsAPI::HandleInterstitialDismissed);

    const int interval = InterstitialInterval();
    Log::Info("[Interstitial] next inter : in {} seconds, number of interstitials already shown is {}", interval,
              InterstitialCount());
    // The first interstitial of a session also waits a full interval, counted from the SDK's
    // initialisation.
    HoldInterstitialsFor(interval);
}

bool AdsAPI::TryShowingInterstitialAds(int level, InterstitialRequestSource source) {
    // The rules come first, so an unready ad is reported only for a request that they would have
    // let through.
    if (!IsInterstitialDue(level, source) || !CanShowInterstitialNow(source)) return false;

    isShowingAds_ = true;
    Log::Info("[Interstitial] SHOW: Time to show interstitials!");
    Service<ITrackAPI>()->TrackInterstitialAds();
    if (isEditor_) {
        // No ad appears in editor mode, so the dismissal that clears isShowingAds_ and starts the
        // next interval has to be made here.
        Tween::After(this, 0, [this] { HandleInterstitialDismissed(); });
    } else {
        manager_->showInterstitial(PlacementOf(source));
    }
    // Counted when the ad is requested, not when it closes; NoAdsManager takes a count of 1 at
    // dismissal for the first interstitial.
    WriteStored(STORAGE_INTERSTITIAL_COUNT, InterstitialCount() + 1);
    return true;
}

bool AdsAPI::IsInterstitialDue(int level, InterstitialRequestSource source) const {
    if (noAdsPurchased_) return false;
    if (source == InterstitialRequestSource::level_fail && !Config()->GetBool("SHOW_INTER_AFTER_FAIL", false))
        return false;

    const double hours = TimeStamper::GetTimeStampAge("FIRST_SESSION_AT").TotalHours();
    // Both limits are inclusive and all four conditions must hold: with the default of 35, level
    // 34 is refused and level 35 goes on to the other tests.
    return hours >= Config()->GetInt("MIN_INTER_HOUR", 0) && level >= Config()->GetInt("MIN_INTER_LEVEL", 35) &&
           interConfig_->Allows(level, float(hours)) && FirstDayAllowsInterstitial();
}

bool AdsAPI::FirstDayAllowsInterstitial() const {
    if (!doInterConfig_->IsD0InterConfigActive) return true;
    // Each start is subtracted from the clock it is paired with, network time or TimeStamper's, so
    // the two sources do not mix.
    const TimeSpan age = doInterConfig_->UseOrvantheInstallTime
                             ? NetworkTime::Now() - OrvantheCore::Instance()->installTimeForCv
                             : TimeStamper::DateTimeUtcNow() - PlayerPrefsManager::GetD0InterDatetimeFirstTime();
    // A full day lifts the limit whatever MinTime says: with 30, an age of 29.5 minutes is refused
    // and 30 accepted, while with 2000 the 1440 minutes of a day are enough.
    return age.TotalDays() >= 1 || age.TotalMinutes() >= doInterConfig_->MinTime;
}

bool AdsAPI::CanShowInterstitialNow(InterstitialRequestSource source) const {
    const double secondsToGo = nextInterstitialTime_ - Time::Real();
    if (!isEditor_ && !manager_->isInterstitialReady()) {
        Service<ITrackAPI>()->TrackAdIsNotReady("inter", NameOf(source));
        Log::Info("[Interstitial] NO-SHOW: interstitials are not ready");
    } else if (isShowingAds_) {
        Log::Info("[Interstitial] NO-SHOW: We are still showing some other ad");
    } else if (secondsToGo > 0) {
        // Rounded up, so that a remaining 0.2 seconds is logged as 1 and not as 0.
        Log::Info("[Interstitial] NO-SHOW: still {:.0f} seconds to go for the next one", std::ceil(secondsToGo));
    } else {
        return true;
    }
    return false;
}

void AdsAPI::HandleInterstitialDismissed() {
    // The interval counts from the dismissal, so the length of the ad does not use it up. The hold
    // and the flag are settled before listeners are told.
    HoldInterstitialsFor(InterstitialInterval());
    isShowingAds_ = false;
    OnInterstitialDismissed.Raise();
}

int AdsAPI::InterstitialCount() const {
    return ReadStored(STORAGE_INTERSTITIAL_COUNT, 0);
}

void AdsAPI::WatchRewardedAds(int /*level*/, RewardedVideoSource source, Action onSuccess, Action onFail) {
    // Stored before anything else, as the early returns below answer through these fields too.
    onSuccess_ = std::move(onSuccess);
    onFail_ = std::move(onFail);
    const auto track = Service<ITrackAPI>();
    track->TrackRewardedVideoClicked(source);
    source_ = source;
    if (isEditor_) {
        Log::Info("[EDITOR][ADS] Rewarded ads are available");
        return Call(onSuccess_);
    }
    if (!manager_->isRewardedVideoAvailable()) {
        track->TrackAdIsNotReady("rewarded", NameOf(source));
        return Call(onFail_);
    }

    isShowingAds_ = true;
    track->TrackRewardedVideoImpression(source);
    manager_->rewardedAdResultCallback.AddOnce(this, &AdsAPI::HandleRewardedResult);
    // Holds interstitials from the start of the video; a finished one restarts the hold in
    // HandleRewardedResult, and any other result leaves this one running.
    HoldInterstitialsFor(RewardedCooldown());
    manager_->showRewardedVideo(TamsikRewardedAd::Category::Other, TamsikRewardedAd::Source::Other, NameOf(source));
}

void AdsAPI::HandleRewardedResult(TKRewardedAdResult result) {
    manager_->rewardedAdResultCallback.RemoveAll(this);
    // Guarded, so that a failing callback cannot leave the ad counted as showing.
    Guarded([&] {
        if (result != TKRewardedAdResult::Finished) return Call(onFail_);
        Service<ITrackAPI>()->TrackRewardedVideoCompleted(source_);
        HoldInterstitialsFor(RewardedCooldown());
        Call(onSuccess_);
        OnRewardedVideoCompleted.Raise(source_);
    });
    isShowingAds_ = false;
}

void AdsAPI::SetNoAdsPurchased() {
    Log::Info("SET NO ADS PURCHASED");
    noAdsPurchased_ = true;
}

// Asks the shop, whereas noAdsPurchased_ is the switch that stops interstitials and banner loads
// and stays false until SetNoAdsPurchased is called.
bool AdsAPI::IsNoAdsPurchased() const {
    return Service<IAPManager>()->IsNoAdsPurchased();
}

void AdsAPI::LoadBanner() {
    if (Config()->GetBool("ARE_BANNERS_ENABLED", true)) StartRoutine(LoadBannerSoon());
}

Routine AdsAPI::LoadBannerSoon() {
    co_await Until([due = Time::Real() + kBannerLoadDelaySeconds] { return Time::Real() >= due; });
    // Tested after the wait, so that no-ads switched on during that second still prevents the
    // load.
    if (noAdsPurchased_) {
        DestroyBanner();
        co_return;
    }
    isBannerLoadRequested_ = true;
    manager_->loadBanner(true);
    Service<IAdMediation>()->SetBannerBackgroundColor(TamsikAdUnitIds::BannerAdUnitAndroid(), kWhite);
}

}  // namespace game
