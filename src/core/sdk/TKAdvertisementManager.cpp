/*
 * Runs the game's ads through the mediation service. `initLegacy` chooses the units, retry periods
 * and forwarding share, and has to come before `Start`: the later steps read `units_` with `at`,
 * which throws for a format that was not filled in. `Start` subscribes the handlers and
 * initializes the service, and `HandleMediationReady` then sets the flag that `CheckReady` tests.
 * From there failed loads are retried, closed ads are replaced, and outcomes reach the game
 * through the events.
 */
#include "core/sdk/TKAdvertisementManager.h"

#include "core/registry/ServiceLocator.h"
#include "core/sdk/AdNetworkVersionReporter.h"
#include "core/sdk/Attribution.h"
#include "core/sdk/LtvManager.h"
#include "core/sdk/Orvanthe.h"
#include "core/sdk/OrvantheCore.h"
#include "core/sdk/OrvantheLog.h"
#include "core/sdk/RemoteConfig.h"
#include "core/sdk/TamsikAdUnitIds.h"
#include "core/sdk/TamsikEventUtils.h"

namespace game {
namespace {

constexpr std::string_view kTag = "MEDIATION";
// Indexed by a unit's position in `units_`, so the order has to match that of
// `TamsikAdUnitIds::PriceFloorUnits`.
constexpr std::array kPriceFloorNames{"high", "mid", "normal"};
// Indexed by the numeric value of `AdFormat`, so the order has to follow its enumerators.
constexpr std::array kFormatNames{TKAdFormat::Interstitial, TKAdFormat::RewardedAd, TKAdFormat::Banner};
constexpr int kNoLevel = -1;
constexpr int kWholePercentage = 100;

Ref<IAdMediation> Mediation() {
    return Service<IAdMediation>();
}

// Price floors win over a remotely configured unit. Without them the list holds one unit: the
// remote value, for instance "tk_custom_rewarded_ad_unit_id_android", or the main unit when that
// is empty. `testFlow` matters only to the floors.
std::vector<std::string> ChooseUnits(AdFormat format, bool withPriceFloors, bool testFlow) {
    if (withPriceFloors) return TamsikAdUnitIds::PriceFloorUnits(format, testFlow);
    const std::string custom =
        RemoteConfig::GetInstance().Get(fmt::format("tk_custom_{}_ad_unit_id_android", KeyOf(format)));
    return {custom.empty() ? TamsikAdUnitIds::MainUnit(format) : custom};
}

// The details travel as one JSON string under a prefixed name, so "OnRewardedShowCall" is sent as
// "AdEvent_OnRewardedShowCall".
void SendAdEvent(std::string_view name, Json::Object details) {
    Orvanthe::Event(fmt::format("AdEvent_{}", name), kNoLevel,
                    Params::New().CustomString(Json(std::move(details)).Dump()));
}

}  // namespace

Ref<TKAdvertisementManager> TKAdvertisementManager::Instance() {
    auto& instance = PerGame<Ref<TKAdvertisementManager>>();
    if (!instance) instance = Object::Create("TKAdvertisementManager")->Add<TKAdvertisementManager>();
    return instance;
}

void TKAdvertisementManager::initLegacy(std::string_view, bool) {
    const RemoteConfig& remote = RemoteConfig::GetInstance();
    const AdConfig& config = OrvantheCore::Instance()->startAnswer.ad_config;
    startOptions_ = {.sdkKey = TamsikAdUnitIds::SdkKey(),
                     .verboseLogging = remote.GetBool("quillon_ads_verbose_logging_enabled", false),
                     .segment = LtvManager::GetInstance().IsBuyer() ? "buyer" : "non_buyer",
                     .biddingNetworkId = TamsikAdUnitIds::BiddingNetworkId()};
    // Floors need both the overall switch and the format's own flag; a banner has one unit
    // whatever the configuration says.
    for (const auto& [format, hasFloors] : {std::pair{AdFormat::Banner, false},
                                            {AdFormat::Interstitial, config.interstitial_price_floors},
                                            {AdFormat::Rewarded, config.rewarded_price_floors}}) {
        units_[format] = ChooseUnits(format, config.price_floors && hasFloors, config.test_flow);
    }
    // `HandleLoadFailed` indexes with `size() - 1`, which would wrap around for an empty list,
    // hence the fallback to the default periods.
    retryPeriods_ = config.retry_periods.empty() ? AdConfig().retry_periods : config.retry_periods;
    forwardingThreshold_ = remote.GetFloat("rev_fw_threshold", 1000);
    // The range 0 to 100 keeps `forwardingCredit_` below 100 between impressions, since each adds
    // at most 100 and 100 is taken off on reaching it.
    forwardingPercentage_ = std::clamp(remote.GetInt("rev_fw_frequency_percentage", 10), 0, kWholePercentage);
}

void TKAdvertisementManager::Start() {
    const auto core = OrvantheCore::Instance();
    // Tested before `hasStarted_` is set, so a disabled start leaves that flag alone.
    if (core->startAnswer.internal_config.ads_disabled) return OrvantheLog::Log(kTag, "Ads are disabled via config");
    if (std::exchange(hasStarted_, true)) return OrvantheLog::Log(kTag, "Mediation initialization already started");

    OrvantheLog::Log(kTag, "Starting mediation initialization with consent: " + core->consentStatus);
    AdNetworkVersionReporter::Report();
    const auto mediation = Mediation();
    // The handlers are added before `Initialize`, so that an event raised during that call is not
    // missed.
    mediation->OnReady.Add(this, &TKAdvertisementManager::HandleMediationReady);
    mediation->OnLoaded.Add(this, &TKAdvertisementManager::HandleLoaded);
    mediation->OnLoadFailed.Add(this, &TKAdvertisementManager::HandleLoadFailed);
    mediation->OnShown.Add(this, &TKAdvertisementManager::HandleShown);
    mediation->OnClosed.Add(this, &TKAdvertisementManager::HandleClosed);
    mediation->OnRevenuePaid.Add(this, &TKAdvertisementManager::HandleRevenuePaid);
    mediation->Initialize(startOptions_);
}

// Each call also sends an event, so polling this would send one per poll.
bool TKAdvertisementManager::isInterstitialReady() const {
    const bool isReady = HasAd(AdFormat::Interstitial);
    SendAdEvent("OnInterstitialUserShowCall", {{"format", TKAdFormat::Interstitial}, {"isReady", isReady}});
    return isReady;
}

void TKAdvertisementManager::showInterstitial(TamsikInterstitialAd::Source source) {
    SendAdEvent("OnInterstitialShowCall", {{"format", TKAdFormat::Interstitial}, {"source", int(source)}});
    Show(AdFormat::Interstitial, "showInterstitial");
}

bool TKAdvertisementManager::isRewardedVideoAvailable() const {
    return CheckReady() && HasAd(AdFormat::Rewarded);
}

void TKAdvertisementManager::showRewardedVideo(TamsikRewardedAd::Category category, TamsikRewardedAd::Source source,
                                               std::string_view placement) {
    // The caller waits for a result, so a refusal has to raise one here; otherwise it comes from
    // `HandleClosed`.
    if (!CheckReady()) return rewardedAdResultCallback.Raise(TKRewardedAdResult::Failed);
    SendAdEvent("OnRewardedShowCall", {{"format", TKAdFormat::RewardedAd},
                                       {"category", int(category)},
                                       {"source", int(source)},
                                       {"placement", placement}});
    Show(AdFormat::Rewarded, "showRewardedVideo");
}

void TKAdvertisementManager::loadBanner(bool showWhenLoaded) {
    if (!CheckReady()) return;
    // Both flags are set before the load, because `HandleLoaded` and the retry in
    // `HandleLoadFailed` read them.
    wantsBanner_ = true;
    showBannerWhenLoaded_ = showWhenLoaded;
    Mediation()->Load(AdFormat::Banner, BannerUnit());
}

void TKAdvertisementManager::showBanner() {
    Mediation()->ShowBanner(BannerUnit());
}

void TKAdvertisementManager::hideBanner() {
    Mediation()->HideBanner(BannerUnit());
}

void TKAdvertisementManager::destroyBanner() {
    // Stops a retry that is already waiting in `HandleLoadFailed` from loading the banner again.
    wantsBanner_ = false;
    Mediation()->DestroyBanner(BannerUnit());
}

bool TKAdvertisementManager::CheckReady() const {
    if (!isReady_) {
        Log::Error(
            "TKAdvertisementManager is not initialized properly! Please make sure that you registered "
            "OnSdkInitializedEvent event");
    }
    return isReady_;
}

// Walks down the list to the first loaded unit and stops at the last without asking about it. With
// three floors, mid and normal loaded give 1; only normal, or none at all, gives 2.
size_t TKAdvertisementManager::UnitInUse(AdFormat format) const {
    const auto& units = units_.at(format);
    size_t index = 0;
    while (index + 1 < units.size() && !Mediation()->IsLoaded(format, units[index])) ++index;
    return index;
}

// The chosen unit is asked about again, because `UnitInUse` also answers the last position when
// nothing is loaded.
bool TKAdvertisementManager::HasAd(AdFormat format) const {
    return Mediation()->IsLoaded(format, units_.at(format)[UnitInUse(format)]);
}

void TKAdvertisementManager::Show(AdFormat format, std::string_view operation) {
    const auto& units = units_.at(format);
    const size_t index = UnitInUse(format);
    // A single unit is no price floor, so there is no floor name to log for it.
    if (units.size() > 1)
        OrvantheLog::Log("Bidfloor test: ", fmt::format("{}, {}", operation, kPriceFloorNames.at(index)));
    Mediation()->Show(format, units[index]);
}

void TKAdvertisementManager::HandleMediationReady() {
    // Set before the event is raised, so that a listener can call `loadBanner` at once. Banners
    // are not loaded here; they wait for that call.
    isReady_ = true;
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        for (const std::string& unit : units_.at(format)) Mediation()->Load(format, unit);
    }
    OnSdkInitializedEvent.Raise();
}

void TKAdvertisementManager::HandleLoaded(AdFormat format, const std::string& unit) {
    // A success starts the unit's count afresh, so its next failure waits the first period again.
    failedLoads_.erase(unit);
    if (format != AdFormat::Banner) return;
    if (showBannerWhenLoaded_) showBanner();
    OnBannerLoadedEvent.Raise();
}

void TKAdvertisementManager::HandleLoadFailed(AdFormat format, const std::string& unit, const std::string& message) {
    // The count is read before it goes up, and the last period repeats: with periods 2, 4 and 8,
    // failures in a row wait 2, 4, 8, 8 and so on. Each unit has its own count.
    const int period = retryPeriods_[std::min(failedLoads_[unit]++, retryPeriods_.size() - 1)];
    Tween::After(this, float(period), [this, format, unit] {
        // Asked when the wait is over, not when it begins, so a `destroyBanner` in between takes
        // effect.
        if (format != AdFormat::Banner || wantsBanner_) Mediation()->Load(format, unit);
    });
    if (format == AdFormat::Banner) OnBannerFailedEvent.Raise(message);
}

void TKAdvertisementManager::HandleShown(AdFormat format) {
    TamsikEventUtils::GetInstance().CountAd(format);
    if (format == AdFormat::Rewarded) OnRewardedVideoShownEvent.Raise();
}

void TKAdvertisementManager::HandleClosed(AdFormat format, const std::string& unit, AdOutcome outcome) {
    // The same unit is refilled before the game hears of the closing, so the next ad is already on
    // its way.
    Mediation()->Load(format, unit);
    if (format == AdFormat::Rewarded) {
        rewardedAdResultCallback.Raise(outcome);
    } else {
        // Also for one that failed to show: the game waits for this before it goes on.
        OnInterstitialDismissedEvent.Raise();
    }
}

void TKAdvertisementManager::HandleRevenuePaid(const AdImpression& impression) {
    // An impression without a revenue figure is neither booked nor forwarded, and leaves the
    // credit as it was.
    if (!impression.revenue) return;
    LtvManager::GetInstance().UpdateRevenue(float(*impression.revenue));

    // An impression that reaches the threshold is always forwarded; of the others, the configured share.
    forwardingCredit_ += *impression.revenue >= forwardingThreshold_ ? kWholePercentage : forwardingPercentage_;
    if (forwardingCredit_ < kWholePercentage) return;
    // Only 100 is taken off, so the remainder carries over. At 30 percent the credit runs 30, 60,
    // 90, 120: the fourth impression is forwarded and 20 stays. One at the threshold adds 100 and
    // loses 100, so it uses up none of the others' share.
    forwardingCredit_ -= kWholePercentage;
    Attribution::TrackAdRevenue(impression, kFormatNames.at(size_t(impression.format)));
}

}  // namespace game
