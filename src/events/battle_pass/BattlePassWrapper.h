#pragma once

#include "Prelude.h"
#include "flow/launchpad/SkippedLaunchpadStep.h"

namespace game {

/// The seasonal pass with its free and premium rewards.
/// TODO(battle pass): always switched off.
class BattlePassWrapper : public SkippedLaunchpadStep {
public:
    bool IsInitialized() const { return true; }
    bool IsActive() const { return false; }
};

}  // namespace game
