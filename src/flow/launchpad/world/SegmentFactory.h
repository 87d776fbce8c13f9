#pragma once

#include "Prelude.h"
#include "core/pool/SimpleObjectPool.h"

namespace game {

class SegmentController;

/// Lays pooled stretches of road end to end under its own object, which is what slides past the bus.
class SegmentFactory : public Component {
public:
    void CreateSegments(int forwardCount, int backCount, int playerLevel);
    void DestroyAllSegments();
    /// Marks the current level among the markers of the first two segments.
    void SetLevelAsCurrent(bool willMoveBus, bool isOnLeftSide);

    /// From the player's level onwards.
    const std::vector<Ref<SegmentController>>& Segments() const { return segments_; }

    PoolTemplate segmentTemplate;

private:
    Ref<SegmentController> CreateSegment(int segmentIndex, int playerLevel);

    std::vector<Ref<SegmentController>> segments_;
    std::vector<Ref<SegmentController>> backSegments_;
};

}  // namespace game
