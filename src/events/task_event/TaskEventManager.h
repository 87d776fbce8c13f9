#pragma once

#include "Prelude.h"
#include "flow/launchpad/SkippedLaunchpadStep.h"

namespace game {

/// The weekly list of tasks.
/// TODO(task event): always switched off. Once built, it takes `OnTaskEventTaskProgress` only while it runs and
/// its tasks are not all done: the wallet reports every coin earned and spent.
class TaskEventManager : public SkippedLaunchpadStep {
public:
    bool IsActive() const { return false; }
    bool IsEventCompleted() const { return false; }
};

}  // namespace game
