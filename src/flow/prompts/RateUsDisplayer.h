#pragma once

#include "Prelude.h"
#include "flow/launchpad/ILaunchpadStep.h"

namespace game {

class RateUsDialog;

/// Asks for a rating once in the life of an installation, after a win. The win makes it due; the dialog then waits
/// for the home screen's last turn, and for nothing else to stand over the home screen, so that it never opens over
/// the win's panels or another popup.
class RateUsDisplayer : public Component, public ILaunchpadStep {
public:
    void HandleLevelCompleted(int finishedLevel);
    /// Shows the dialog when it is due, once the home screen is clear, and ends when it is closed.
    Routine WaitForCompleted() override;

    Ref<RateUsDialog> dialog;

private:
    void OnCreate() override;
    void Start() override;

    bool isDue_ = false;
};

}  // namespace game
