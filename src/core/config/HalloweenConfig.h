#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// Which screens wear their Halloween dressing.
struct HalloweenConfig {
    bool BattlePassHalloweenActive = false;
    bool LadderDefaultHalloweenActive = false;
    bool LadderZigZagHalloweenActive = false;
    bool SplashScreenHalloweenActive = false;
    float HalloweenSplashScreenDuration = 2;
    JSON_FIELDS(BattlePassHalloweenActive, LadderDefaultHalloweenActive, LadderZigZagHalloweenActive,
                SplashScreenHalloweenActive, HalloweenSplashScreenDuration)
};

}  // namespace game
