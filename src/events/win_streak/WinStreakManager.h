#pragma once

#include "Prelude.h"
#include "board/progression/ILevelOnGoingCheck.h"
#include "flow/launchpad/SkippedLaunchpadStep.h"

namespace game {

/// The event that rewards wins in a row, with checkpoints to fall back to.
/// TODO(win streak): always switched off.
class WinStreakManager : public SkippedLaunchpadStep, public ILevelOnGoingCheck {
public:
    bool IsWinStreakActive() const { return false; }
    bool IsOnCheckpoint() const { return true; }
    void Show() {}
    void Hide() {}
    Routine WasLevelOnGoing() override { co_return; }
};

}  // namespace game
