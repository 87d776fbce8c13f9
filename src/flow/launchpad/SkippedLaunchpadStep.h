#pragma once

#include "Prelude.h"
#include "flow/launchpad/ILaunchpadStep.h"

namespace game {

/// The base of a feature that is switched off: its turn on the launchpad ends at once.
class SkippedLaunchpadStep : public Component, public ILaunchpadStep {
public:
    Routine WaitForCompleted() override { co_return; }
};

}  // namespace game
