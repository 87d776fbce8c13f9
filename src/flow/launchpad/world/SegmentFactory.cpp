/*
 * Takes road segments from the pool, lines them up along z by index and gives them back. Segments
 * ahead and behind are kept in separate lists, so the front of segments_ is segment 0.
 * DestroyAllSegments has to run before a new layout, as CreateSegments adds to both lists.
 */
#include "flow/launchpad/world/SegmentFactory.h"

#include "core/registry/ServiceLocator.h"
#include "flow/launchpad/world/SegmentController.h"
#include "flow/launchpad/world/SegmentLevelView.h"
#include "flow/launchpad/world/SegmentView.h"

namespace game {

void SegmentFactory::CreateSegments(int forwardCount, int backCount, int playerLevel) {
    for (int i = 0; i < forwardCount; ++i) segments_.push_back(CreateSegment(i, playerLevel));
    for (int i = 0; i < backCount; ++i) backSegments_.push_back(CreateSegment(-(i + 1), playerLevel));
}

Ref<SegmentController> SegmentFactory::CreateSegment(int segmentIndex, int playerLevel) {
    const auto segment = Service<SimpleObjectPool>()->GetObject<SegmentController>(segmentTemplate);
    const Ref<Object> object = segment->SceneObject();
    object->SetParent(this);
    // A pooled segment may still have its last pose, so that is cleared before the new position is
    // set.
    object->ResetLocalPose();
    object->SetActive(true);
    object->SetLocalPosition(kForward * (kSegmentLength * float(segmentIndex)));
    segment->InitializeSegment(segmentIndex, playerLevel);
    return segment;
}

void SegmentFactory::DestroyAllSegments() {
    for (auto* list : {&segments_, &backSegments_}) {
        for (const auto& segment : std::exchange(*list, {})) Service<SimpleObjectPool>()->ReturnObject(segment);
    }
}

void SegmentFactory::SetLevelAsCurrent(bool willMoveBus, bool isOnLeftSide) {
    // Counts markers across the first two segments, which must both exist. Current level 8 is
    // marker 1; 9 is marker 0 at rest, but marker 2 before a drive, when segment 0 still holds 7
    // and 8.
    const int current = isOnLeftSide ? 1 : willMoveBus ? kLevelsPerSegment : 0;
    for (int i = 0; i < 2 * kLevelsPerSegment; ++i) {
        const auto marker = segments_.at(i / kLevelsPerSegment)->view->levelViews[i % kLevelsPerSegment];
        i == current ? marker->SetAsActive() : marker->SetAsInactive();
    }
}

}  // namespace game
