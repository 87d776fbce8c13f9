#pragma once

#include "Prelude.h"
#include "platform/ads/IAdMediation.h"

namespace game {

class PlaceholderAdView;

inline constexpr float kPlaceholderBannerHeight = 155;

/// An interstitial or a rewarded video, on a canvas of its own.
Ref<PlaceholderAdView> BuildPlaceholderAd(AdFormat format);
/// Hidden at first.
Ref<Object> BuildPlaceholderBanner(Color background);

}  // namespace game
