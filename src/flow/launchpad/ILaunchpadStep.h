#pragma once

#include "Prelude.h"

namespace game {

/// A feature that gets a turn to present itself each time the launchpad is shown.
class ILaunchpadStep {
public:
    virtual ~ILaunchpadStep() = default;

    /// The turn is over when this ends.
    virtual Routine WaitForCompleted() = 0;
};

}  // namespace game
