/*
 * Lays out the road and parks the bus, either at the current level or one level back with a drive
 * to follow. Both ways go through BuildWorldWithOffset and then ParkBus; after a win, Travel hands
 * the move to the animator and unlocks the marker reached. The factory's z offset decides which
 * marker is beside the bus, so it must agree with the side the bus is parked on.
 */
#include "flow/launchpad/world/LaunchpadWorldBuilder.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "flow/launchpad/GoldenLevelMarker.h"
#include "flow/launchpad/world/LaunchpadBusController.h"
#include "flow/launchpad/world/LaunchpadWorldAnimator.h"
#include "flow/launchpad/world/SegmentController.h"
#include "flow/launchpad/world/SegmentFactory.h"

namespace game {

namespace {

constexpr int kForwardSegments = 5;
constexpr int kBackSegments = 4;
constexpr int kMaxBackSegments = 5;
/// Time to read the tooltip on the first golden marker.
constexpr float kFirstGoldenDelaySeconds = 2;

bool IsEven(int level) {
    return level % 2 == 0;
}

bool IsFirstGolden(const SegmentLevelModel& model) {
    const std::vector<int> golden = GoldenLevelMarker::GetGoldenLevels();
    return model.status == SegmentLevelStatus::Golden && !golden.empty() && golden.front() == model.level;
}

}  // namespace

void LaunchpadWorldBuilder::InitializeWorld(int level) {
    if (isInitialized_) return;
    BuildWorldWithOffset(IsEven(level) ? 1 : 0, false);
    ParkBus(IsEven(level));
    // At level 8 the road was built for player level 7, which leaves 8 locked as marker 1 of the
    // front segment. This unlocks it with its effect.
    if (IsEven(level)) segmentFactory->Segments().front()->UpdateSegment(SegmentLevelStatus::Unlocked, 1);
    isInitialized_ = true;
}

void LaunchpadWorldBuilder::DoNextLevelTransition(Action onComplete) {
    const bool startOnLeftSide = !IsEven(Service<ILevelBasedGameplayAPI>()->CurrentLevel());
    BuildWorldWithOffset(1, true);
    ParkBus(startOnLeftSide);
    // The front segment holds the level just won. With 9 now current it holds 7 and 8, and the bus
    // starts on the left, so index 1 picks 8.
    const SegmentLevelModel& won = segmentFactory->Segments().front()->Model().levelModels[startOnLeftSide];
    Run::After(IsFirstGolden(won) ? kFirstGoldenDelaySeconds : 0,
               [this, startOnLeftSide, onComplete] { Travel(startOnLeftSide, onComplete); });
}

void LaunchpadWorldBuilder::Travel(bool startOnLeftSide, Action onComplete) {
    // The player has left for the next level before the bus set off: the next visit must not find it a level behind.
    if (!launchpadWorldAnimator->IsActive()) isInitialized_ = false;

    const auto unlockReachedLevel = [this, startOnLeftSide](int step) {
        // Counts markers from the start of segment 0. At step 0 a start on the left gives 2, the
        // first marker of segment 1; a start on the right gives 1, the second marker of segment 0.
        const int marker = step + startOnLeftSide + 1;
        segmentFactory->Segments()
            .at(marker / kLevelsPerSegment)
            ->UpdateSegment(SegmentLevelStatus::Unlocked, marker % kLevelsPerSegment);
    };
    launchpadWorldAnimator->TraverseLevels(1, startOnLeftSide, unlockReachedLevel, std::move(onComplete));
}

void LaunchpadWorldBuilder::BuildWorldWithOffset(int offsetAmount, bool willMoveBus) {
    const int current = Service<ILevelBasedGameplayAPI>()->CurrentLevel();
    // With 8 current the bus stands at the second marker, or at the first (7) if it is about to
    // drive. With 9 current it stands at the first, or at the second (8) before a drive.
    const bool startsAtSecondMarker = IsEven(current) != willMoveBus;
    segmentFactory->SceneObject()->SetLocalPosition({0, 0, startsAtSecondMarker ? -kLevelSpacing : 0});

    const int half = offsetAmount / 2;
    // CreateSegments appends to the lists, so the old segments have to go first.
    segmentFactory->DestroyAllSegments();
    segmentFactory->CreateSegments(half + kForwardSegments, std::min(kMaxBackSegments, half + kBackSegments),
                                   current - offsetAmount);
    // Has to come after CreateSegments, which resets the markers to inactive.
    segmentFactory->SetLevelAsCurrent(willMoveBus, IsEven(current));
}

void LaunchpadWorldBuilder::ParkBus(bool onLeftSide) {
    const auto bus = launchpadWorldAnimator->busController;
    bus->IdleAnimation();
    onLeftSide ? bus->ToLeftPosition() : bus->ToRightPosition();
}

}  // namespace game
