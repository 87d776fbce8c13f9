#pragma once

#include "Prelude.h"
#include "flow/launchpad/SkippedLaunchpadStep.h"

namespace game {

/// The offer whose free and paid tiers unlock one after another.
/// TODO(ladder offers): always switched off.
class LadderOfferManager : public SkippedLaunchpadStep {
public:
    bool IsInitialized() const { return true; }
    bool HasActivePanel() const { return false; }
    bool IsActivePanelWheel() const { return false; }
};

}  // namespace game
