#pragma once

#include "Prelude.h"
#include "flow/launchpad/SkippedLaunchpadStep.h"

namespace game {

/// The panel where the player picks a name, an avatar and a frame.
/// TODO(profile): always switched off.
class ProfileEditPanelController : public SkippedLaunchpadStep {
public:
    void ChangeAndSaveFrame(int /*id*/) {}
};

}  // namespace game
