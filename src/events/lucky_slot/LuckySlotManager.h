#pragma once

#include "Prelude.h"
#include "flow/launchpad/SkippedLaunchpadStep.h"

namespace game {

/// The slot machine event.
/// TODO(lucky slot): always switched off.
class LuckySlotManager : public SkippedLaunchpadStep {};

}  // namespace game
