#pragma once

#include "Prelude.h"
#include "flow/launchpad/SkippedLaunchpadStep.h"

namespace game {

/// The panel where the player picks a name, an avatar and a frame.
/// TODO(profile): always switched off; only the frame can be changed, from a reward's page.
class ProfileEditPanelController : public SkippedLaunchpadStep {
public:
    /// Makes the frame the player's and stores it; whatever shows the profile hears of it a few frames later.
    void ChangeAndSaveFrame(int id);
};

}  // namespace game
