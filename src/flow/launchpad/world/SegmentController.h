#pragma once

#include "Prelude.h"
#include "flow/launchpad/world/SegmentModel.h"

namespace game {

class SegmentView;

/// Works out which two levels a stretch of the home road stands for, and how they have gone.
class SegmentController : public Component {
public:
    /// Segment 0 holds `playerLevel`; those behind it count down from -1.
    void InitializeSegment(int segmentIndex, int playerLevel);
    /// Changes one marker, which plays its effect.
    void UpdateSegment(SegmentLevelStatus status, int index);
    const SegmentModel& Model() const { return model_; }

    Ref<SegmentView> view;

private:
    SegmentModel model_;
};

}  // namespace game
