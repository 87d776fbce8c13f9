#pragma once

#include "Prelude.h"

namespace game {

class LaunchpadWorldAnimator;
class SegmentFactory;

/// Lays the home road out around the current level, and moves it on after a win.
class LaunchpadWorldBuilder : public Component {
public:
    /// Builds the road unless it stands already. Only the parity of `level` matters.
    void InitializeWorld(int level);
    /// Lays the road out as it was at the level just won, then drives on to the current one.
    void DoNextLevelTransition(Action onComplete);
    bool IsInitialized() const { return isInitialized_; }

    Ref<SegmentFactory> segmentFactory;
    Ref<LaunchpadWorldAnimator> launchpadWorldAnimator;

private:
    void BuildWorldWithOffset(int offsetAmount, bool willMoveBus);
    void ParkBus(bool onLeftSide);
    void Travel(bool startOnLeftSide, Action onComplete);

    bool isInitialized_ = false;
};

}  // namespace game
