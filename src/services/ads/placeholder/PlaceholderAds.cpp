/*
 * Answers the ad mediation interface locally. Calls return first and their results follow as
 * events through a zero-delay tween, so callers must listen rather than expect an answer at once.
 * A finished load puts the unit in `loadedUnits_` and Show takes it out, so each full-screen ad
 * needs a load of its own.
 */
#include "services/ads/placeholder/PlaceholderAds.h"

#include "core/registry/ServiceLocator.h"
#include "services/ads/placeholder/PlaceholderAdLayout.h"
#include "services/ads/placeholder/PlaceholderAdView.h"

namespace game {

constexpr float kInterstitialSeconds = 4;
constexpr float kRewardedSeconds = 5;
/// By format.
constexpr std::array kRevenues{0.02, 0.04, 0.001};

void PlaceholderAds::OnCreate() {
    ServiceLocator::Add<IAdMediation>(this);
}

void PlaceholderAds::Initialize(const StartOptions& options) {
    if (options.verboseLogging) Log::Info("Placeholder ads start for the segment \"{}\".", options.segment);
    Later([this] { OnReady.Raise(); });
}

void PlaceholderAds::Load(AdFormat format, const std::string& adUnit) {
    // Only a banner's load is kept, so that a newer banner load or DestroyBanner can cancel it.
    // Loads of the other formats run to their end.
    const Tween load = Tween::After(this, 0, [=, this] { FinishLoad(format, adUnit); });
    if (format != AdFormat::Banner) return;
    bannerLoad_.Kill();
    bannerLoad_ = load;
}

void PlaceholderAds::FinishLoad(AdFormat format, const std::string& adUnit) {
    if (unitsWithoutFill.contains(adUnit)) return OnLoadFailed.Raise(format, adUnit, "No fill");
    loadedUnits_.insert(adUnit);
    // The first banner load builds the panel, hidden, and pays for it. While that banner exists,
    // further loads only report success.
    if (format == AdFormat::Banner && !banner_) {
        banner_ = Instantiate(BuildPlaceholderBanner, bannerColor_);
        PayFor(format, adUnit);
    }
    OnLoaded.Raise(format, adUnit);
}

void PlaceholderAds::Show(AdFormat format, const std::string& adUnit) {
    // Showing spends the load even when `failsToShow` makes it fail, so another try needs a new
    // Load.
    const bool wasLoaded = loadedUnits_.erase(adUnit) > 0;
    if (!wasLoaded || failsToShow) return Later([=, this] { OnClosed.Raise(format, adUnit, AdOutcome::Failed); });

    // The panel is up at once, so that no further tap reaches the game.
    const Ref<PlaceholderAdView> view = Instantiate(BuildPlaceholderAd, format);
    Later([=, this] {
        view->Play(format == AdFormat::Rewarded ? kRewardedSeconds : kInterstitialSeconds, [=, this](bool watched) {
            OnClosed.Raise(format, adUnit, watched ? AdOutcome::Finished : AdOutcome::Skipped);
        });
        OnShown.Raise(format);
        PayFor(format, adUnit);
    });
}

void PlaceholderAds::PayFor(AdFormat format, const std::string& adUnit) {
    // The format's number is the index into `kRevenues`, so a new format needs an entry there, or
    // `at` throws.
    OnRevenuePaid.Raise({format, "Placeholder", "local", adUnit, kRevenues.at(size_t(format)), "estimated"});
}

void PlaceholderAds::ShowBanner(const std::string&) {
    if (banner_) banner_->SetActive(true);
}

void PlaceholderAds::HideBanner(const std::string&) {
    if (banner_) banner_->SetActive(false);
}

void PlaceholderAds::DestroyBanner(const std::string& adUnit) {
    bannerLoad_.Kill();
    loadedUnits_.erase(adUnit);
    if (banner_) banner_->Destroy();
}

// A hidden banner still has a layout; only a banner that does not exist gives none.
std::optional<Vec2> PlaceholderAds::BannerLayout(const std::string&) const {
    if (!banner_) return std::nullopt;
    return Vec2(ui::Canvas::Size().x, kPlaceholderBannerHeight);
}

}  // namespace game
