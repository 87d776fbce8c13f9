/*
 * Fills one stretch of road from its model; the first level picks the landscape.
 */
#include "flow/launchpad/world/SegmentView.h"

#include "flow/launchpad/world/SegmentLevelView.h"

namespace game {

void SegmentView::Render(const SegmentModel& model, std::optional<int> playFeedbackAtIndex) {
    showLandscape(model.levelModels.front().level);
    for (int i = 0; i < kLevelsPerSegment; ++i) {
        const SegmentLevelModel& level = model.levelModels[i];
        levelViews[i]->SetActive(level.level > 0);
        // An empty optional equals no index, so then neither marker plays feedback.
        if (level.level > 0) levelViews[i]->Render(level, playFeedbackAtIndex == i);
    }
}

}  // namespace game
