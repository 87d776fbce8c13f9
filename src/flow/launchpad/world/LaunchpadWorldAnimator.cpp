/*
 * Plays the drive between levels by pulling the segment factory back along z while the bus plays a
 * turn. Traverse starts one move per step, waits out its duration, and at the end reports through
 * the callback and the hub.
 */
#include "flow/launchpad/world/LaunchpadWorldAnimator.h"

#include "core/hub/GamePlayActions.h"
#include "flow/launchpad/world/LaunchpadBusController.h"
#include "flow/launchpad/world/SegmentModel.h"

namespace game {

void LaunchpadWorldAnimator::TraverseLevels(int traverseAmount, bool startOnLeftSide,
                                            std::function<void(int)> onStepComplete, Action onCompleteTraversal) {
    // The bool becomes 1 or 0: a start on the left is odd and turns right first, and each finished
    // step flips the parity.
    segmentsElapsed_ = startOnLeftSide;
    busController->IdleAnimation();
    // While this component is inactive the routine does not start, so neither callback runs.
    if (IsActive()) StartRoutine(Traverse(traverseAmount, std::move(onStepComplete), std::move(onCompleteTraversal)));
}

Routine LaunchpadWorldAnimator::Traverse(int traverseAmount, std::function<void(int)> onStepComplete,
                                         Action onCompleteTraversal) {
    for (int step = 0; step < traverseAmount; ++step) {
        MoveBusToNextLevel(step, onStepComplete);
        co_await Seconds(kTravelDuration);
    }
    Call(onCompleteTraversal);
    Hub().OnLaunchpadBusMovedToNextLevel.Raise();
}

void LaunchpadWorldAnimator::MoveBusToNextLevel(int stepCount, std::function<void(int)> onComplete) {
    segmentsElapsed_ % 2 == 1 ? busController->TurnRight() : busController->TurnLeft();
    Tween::LocalMoveZ(segmentFactory, segmentFactory->LocalPosition().z - kLevelSpacing, kTravelDuration)
        .OnComplete([this, stepCount, onComplete] {
            Call(onComplete, stepCount);
            ++segmentsElapsed_;
        });
}

}  // namespace game
