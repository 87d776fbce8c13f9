#pragma once

#include "Prelude.h"
#include "flow/launchpad/SkippedLaunchpadStep.h"

namespace game {

/// The weekly list of tasks.
/// TODO(task event): always switched off.
class TaskEventManager : public SkippedLaunchpadStep {
public:
    bool IsActive() const { return false; }
    bool IsEventCompleted() const { return false; }
};

}  // namespace game
