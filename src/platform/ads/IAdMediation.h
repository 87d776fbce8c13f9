#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Event.h"

namespace platform {

enum class AdFormat { Interstitial, Rewarded, Banner };
enum class AdOutcome { Failed, Skipped, Finished };

/// An ad that was seen, and what it paid.
struct AdImpression {
    AdFormat format = AdFormat::Interstitial;
    std::string adNetwork;
    std::string instanceName;
    std::string adUnit;
    std::optional<double> revenue;
    std::string precision;
};

/// The ad networks, as an ad-mediation service presents them. Every answer comes on a later frame.
class IAdMediation {
public:
    struct StartOptions {
        std::string sdkKey;
        bool verboseLogging = false;
        /// The kind of player, for targeting.
        std::string segment;
        std::string biddingNetworkId;
    };

    virtual ~IAdMediation() = default;

    /// Answered by `OnReady`.
    virtual void Initialize(const StartOptions& options) = 0;
    /// Answered by `OnLoaded` or `OnLoadFailed`.
    virtual void Load(AdFormat format, const std::string& adUnit) = 0;
    virtual bool IsLoaded(AdFormat format, const std::string& adUnit) const = 0;
    /// Shows and uses up a full-screen ad. Answered by exactly one `OnClosed`, whatever happens.
    virtual void Show(AdFormat format, const std::string& adUnit) = 0;

    /// Does nothing without a loaded banner, as after it has been destroyed.
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void DestroyBanner(const std::string& adUnit) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, engine::Color color) = 0;
    /// The banner's size in canvas units; nothing until one has been loaded.
    virtual std::optional<engine::Vec2> BannerLayout(const std::string& adUnit) const = 0;

    engine::Event<> OnReady;
    engine::Event<AdFormat, std::string /*adUnit*/> OnLoaded;
    engine::Event<AdFormat, std::string /*adUnit*/, std::string /*message*/> OnLoadFailed;
    engine::Event<AdFormat> OnShown;
    engine::Event<AdFormat, std::string /*adUnit*/, AdOutcome> OnClosed;
    engine::Event<AdImpression> OnRevenuePaid;
};

}  // namespace platform
