/*
 * Turns a segment's index and the player's level into two level models and has the view draw them.
 * InitializeSegment fills both quietly; UpdateSegment changes the status of one and names it to
 * the view.
 */
#include "flow/launchpad/world/SegmentController.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/registry/ServiceLocator.h"
#include "flow/launchpad/GoldenLevelMarker.h"
#include "flow/launchpad/world/SegmentLevelView.h"
#include "flow/launchpad/world/SegmentView.h"

namespace game {

namespace {

SegmentLevelModel ModelOf(int level, int playerLevel) {
    // Segments behind level 1 reach zero and below. Those keep the default status and difficulty,
    // and no service is asked about them.
    if (level <= 0) return {.level = level};
    using enum SegmentLevelStatus;
    return {.status = level > playerLevel                       ? Locked
                      : GoldenLevelMarker::IsLevelGolden(level) ? Golden
                                                                : Unlocked,
            .difficulty = Service<ILevelBasedGameplayAPI>()->GetLevelDifficulty(level),
            .level = level};
}

}  // namespace

void SegmentController::InitializeSegment(int segmentIndex, int playerLevel) {
    // Rounds down to the odd level that opens a segment. For player level 8 that is 7, so segment
    // 1 gets 9 and 10, and segment -1 gets 5 and 6.
    const int oddLevel = playerLevel % 2 == 0 ? playerLevel - 1 : playerLevel;
    for (int i = 0; i < kLevelsPerSegment; ++i) {
        model_.levelModels[i] = ModelOf(oddLevel + kLevelsPerSegment * segmentIndex + i, playerLevel);
        // A clone from the pool may have held the current level before.
        view->levelViews[i]->SetAsInactive();
    }
    view->Render(model_, std::nullopt);
}

void SegmentController::UpdateSegment(SegmentLevelStatus status, int index) {
    // An index out of range changes the nearest marker instead of reading past the array.
    index = std::clamp(index, 0, kLevelsPerSegment - 1);
    model_.levelModels[index].status = status;
    view->Render(model_, index);
}

}  // namespace game
