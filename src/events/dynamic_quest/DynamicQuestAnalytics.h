#pragma once
// What the dynamic quest reports. The back end knows these names as they are, misspellings included.

#include "Prelude.h"

namespace game {

void TrackDynamicQuestIntroductionShown(std::string_view color, std::string_view startDate,
                                        std::string_view finishDate);
void TrackDynamicQuestPlayButtonTapped();
void TrackDynamicQuestMenuOpened(std::string_view color);
void TrackDynamicQuestTierCompleted(std::string_view color, std::string_view rewardType, int tierIndex, int level,
                                    int rewardAmount);
void TrackDynamicQuestFinished(std::string_view color, std::string_view startDate, std::string_view finishDate,
                               double completionRatio);
void TrackDynamicQuestCompleted(std::string_view color, std::string_view completionDate, int level, int remainingDay);
void TrackDynamicQuestStarted(std::string_view color, int level);

}  // namespace game
