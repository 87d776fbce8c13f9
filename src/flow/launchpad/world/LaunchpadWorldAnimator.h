#pragma once

#include "Prelude.h"

namespace game {

class LaunchpadBusController;

/// Takes the bus from level to level, by sliding the road under it while it steers.
class LaunchpadWorldAnimator : public Component {
public:
    static constexpr float kTravelDuration = 1;

    /// Does not set off while the home screen is hidden.
    void TraverseLevels(int traverseAmount, bool startOnLeftSide, std::function<void(int)> onStepComplete,
                        Action onCompleteTraversal);
    void MoveBusToNextLevel(int stepCount, std::function<void(int)> onComplete);

    Ref<LaunchpadBusController> busController;
    Ref<Object> segmentFactory;

private:
    Routine Traverse(int traverseAmount, std::function<void(int)> onStepComplete, Action onCompleteTraversal);

    int segmentsElapsed_ = 0;
};

}  // namespace game
