#pragma once

#include "Prelude.h"
#include "flow/headsup/IHeadsUpPanel.h"
#include "flow/launchpad/ILaunchpadStep.h"

namespace game {

/// The home screen's last step: shows the notices that are due, one after the other.
class HeadsUpPanelController : public Component, public ILaunchpadStep {
public:
    Routine WaitForCompleted() override;

    std::vector<Ref<IHeadsUpPanel>> panels;

private:
    void OnCreate() override;
};

}  // namespace game
