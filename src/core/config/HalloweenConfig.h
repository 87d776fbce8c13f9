#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// Which screens wear their Halloween dressing. A feature with a switch of its own in this record reads it with
/// a record of its own.
struct HalloweenConfig {
    bool LadderDefaultHalloweenActive = false;
    bool LadderZigZagHalloweenActive = false;
    bool SplashScreenHalloweenActive = false;
    float HalloweenSplashScreenDuration = 2;
    JSON_FIELDS(LadderDefaultHalloweenActive, LadderZigZagHalloweenActive, SplashScreenHalloweenActive,
                HalloweenSplashScreenDuration)
};

}  // namespace game
