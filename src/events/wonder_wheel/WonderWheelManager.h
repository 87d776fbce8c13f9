#pragma once

#include "Prelude.h"
#include "board/progression/ILevelOnGoingCheck.h"
#include "flow/launchpad/SkippedLaunchpadStep.h"

namespace game {

/// The prize wheel spun with tokens from won levels.
/// TODO(wonder wheel): always switched off.
class WonderWheelManager : public SkippedLaunchpadStep, public ILevelOnGoingCheck {
public:
    bool IsWonderWheelActive() const { return false; }
    bool CanLoseTokenEarnMultiplier() const { return false; }
    Routine WasLevelOnGoing() override { co_return; }
};

}  // namespace game
