#pragma once

#include "Prelude.h"

namespace game {

/// How far up the screen the banner reaches, in pixels.
class BannerHeightCalculator {
public:
    static float resolutionMultiplier();
    static int BannerHeight();
    static int BannerHeight(float safeAreaBottom, float dotsPerInch);
};

}  // namespace game
