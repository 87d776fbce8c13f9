#pragma once

#include "Prelude.h"
#include "board/progression/ILevelOnGoingCheck.h"
#include "flow/launchpad/SkippedLaunchpadStep.h"

namespace game {

struct SharkChaseEventConfig {
    bool IsActive = false;
};

/// The race against other players, one step for each won level.
/// TODO(shark chase): always switched off.
class SharkChaseManager : public SkippedLaunchpadStep, public ILevelOnGoingCheck {
public:
    bool IsSharkChaseActive() const { return false; }
    void TryRenderSharkChase(Action onComplete) { Call(onComplete); }
    Routine WasLevelOnGoing() override { co_return; }

    SharkChaseEventConfig currentSharkChaseEventConfig;
};

}  // namespace game
