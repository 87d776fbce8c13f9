/*
 * Draws the case for a given count of wins and supplies the power-up icons and difficulty colours
 * for it. Render sets everything that depends on the count and can be repeated with any count,
 * while ApplyArt separately recolours the box for the current level.
 */
#include "events/consecutive_win/ConsecutiveWinCaseView.h"

#include "board/level/DifficultyLook.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "events/consecutive_win/ConsecutiveWinConfig.h"

namespace game {

kit::Swatch ConsecutiveWinSwatch() {
    const auto levels = Service<ILevelBasedGameplayAPI>();
    return LookOf(levels->GetLevelDifficulty(levels->CurrentLevel())).swatch;
}

std::string PowerUpIcon(int id) {
    static const std::array<std::string, 4> kIcons{"powerup_color", "powerup_mechanic", "powerup_slot", "powerup_time"};
    // An id outside the table, negative ones included, falls back to the extra-time icon.
    return id >= 0 && size_t(id) < kIcons.size() ? kIcons[size_t(id)] : "powerup_time";
}

void ConsecutiveWinCaseView::Render(int count) {
    const auto config = RemoteValues::ConsecutiveWinConfig();
    constexpr int kMost = ConsecutiveWinConstants::MaxConsecutiveWinCount;
    count = std::clamp(count, 0, kMost);
    glow->SetActive(count > 0);
    caseImage->color = caseTints.at(size_t(count));
    for (size_t group = 0; group < rewardGroups.size(); ++group) {
        const RewardsReferences& rewards = rewardGroups[group];
        // Group 0 belongs to count 1, so a count of 0 matches no group and all are hidden.
        rewards.RewardsParent->SetActive(int(group) == count - 1);
        for (size_t j = 0; j < rewards.RewardImages.size(); ++j) {
            // A remote order shorter than the group is filled up with id 0, which shows
            // "powerup_color".
            const int id = j < config->PowerUpOrder.size() ? config->PowerUpOrder[j] : 0;
            rewards.RewardImages[j]->sprite = PowerUpIcon(id);
        }
    }
    bar->SetFill(float(count) / float(kMost));
    for (size_t j = 0; j < milestones.size(); ++j) {
        // At a count of 2 the first two steps show the completed mark and the third its case, with
        // the bar at 2/3.
        milestones[j].caseMark->SetActive(int(j) >= count);
        milestones[j].completedMark->SetActive(count > 0 && int(j) < count);
    }
}

void ConsecutiveWinCaseView::ApplyArt() {
    // Replaces the whole style, so the shape numbers repeat those the box was built with and just
    // the colours differ.
    caseBackground->style = kit::Chunky(ConsecutiveWinSwatch(), 40, 10);
}

}  // namespace game
