#pragma once

#include "Prelude.h"
#include "flow/launchpad/world/SegmentModel.h"

namespace game {

class SegmentLevelView;

/// One stretch of the home road: two level markers and the landscape around them.
class SegmentView : public Component {
public:
    /// Hides the markers that lie before level 1.
    void Render(const SegmentModel& model, std::optional<int> playFeedbackAtIndex);

    std::array<Ref<SegmentLevelView>, kLevelsPerSegment> levelViews;
    /// Shows the landscape that belongs to a level, which is the same at every visit.
    std::function<void(int level)> showLandscape;
};

}  // namespace game
