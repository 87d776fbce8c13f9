#include "services/ads/banner/BannerHeightCalculator.h"

#include "core/config/IConfigAPI.h"
#include "core/registry/ServiceLocator.h"
#include "engine/input/Input.h"

namespace game {

constexpr float kPointsPerInch = 160;
constexpr float kBannerPoints = 62;
/// The window stands for a phone whose canvas is 2.7 inches wide, whatever the monitor's density.
constexpr float kCanvasUnitsPerInch = 400;

float BannerHeightCalculator::resolutionMultiplier() {
    return Service<IConfigAPI>()->GetFloat("quillon_android_resolution_multiplier", 1);
}

int BannerHeightCalculator::BannerHeight() {
    return BannerHeight(Screen::Size().y - Screen::SafeArea().max.y, kCanvasUnitsPerInch * ui::Canvas::PixelsPerUnit());
}

int BannerHeightCalculator::BannerHeight(float safeAreaBottom, float dotsPerInch) {
    return int(std::lrint(resolutionMultiplier() * safeAreaBottom + dotsPerInch / kPointsPerInch * kBannerPoints));
}

}  // namespace game
