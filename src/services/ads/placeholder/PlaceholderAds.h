#pragma once

#include "Prelude.h"
#include "platform/ads/IAdMediation.h"

namespace game {

/// Stands in for the ad networks with labelled panels that advertise nothing and pay a made-up revenue.
class PlaceholderAds : public Component, public IAdMediation {
public:
    void Initialize(const StartOptions& options) override;
    void Load(AdFormat format, const std::string& adUnit) override;
    bool IsLoaded(AdFormat, const std::string& adUnit) const override { return loadedUnits_.contains(adUnit); }
    void Show(AdFormat format, const std::string& adUnit) override;

    // There is one banner, whatever its unit.
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void DestroyBanner(const std::string& adUnit) override;
    void SetBannerBackgroundColor(const std::string&, Color color) override { bannerColor_ = color; }
    std::optional<Vec2> BannerLayout(const std::string& adUnit) const override;

    // Ways to make it fail.
    std::set<std::string> unitsWithoutFill;
    bool failsToShow = false;

private:
    void OnCreate() override;
    void FinishLoad(AdFormat format, const std::string& adUnit);
    void PayFor(AdFormat format, const std::string& adUnit);
    void Later(Action answer) { Tween::After(this, 0, std::move(answer)); }

    std::set<std::string> loadedUnits_;
    Tween bannerLoad_;
    Ref<Object> banner_;
    Color bannerColor_ = kWhite;
};

}  // namespace game
