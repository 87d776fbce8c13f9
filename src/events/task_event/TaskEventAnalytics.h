/*
 * Declares the task event's reports, grouped as the week's start and end, progress through tasks
 * and rewards, and use of the panel and its info popup.
 */
#pragma once
// What the task event reports. The back end knows these names as they are, misspellings included.

#include "Prelude.h"

namespace game {

// Several parameters share a type, so swapped dates or IDs would still compile; check the order at
// each call.
void TrackTaskEventStarted(std::string_view startDate, std::string_view finishDate, int questID, int taskListID);
void TrackTaskEventFinished(std::string_view startDate, std::string_view finishDate, int questID, int taskListID,
                            double completionRatio);
void TrackTaskEventCompleted(std::string_view completionDate, int questID, int remainingDay, int taskListID);
void TrackTaskEventQuestCompleted(std::string_view questType, int questID, int questIndex, int amount, int taskListID);
void TrackTaskEventQuestClaimed(std::string_view questType, int questID, int questIndex, int amount, int taskListID);
// checkpointStep comes before amount, and both are plain ints.
void TrackTaskEventRewardClaimed(std::string_view rewardType, int questID, int checkpointStep, int amount,
                                 int taskListID);
void TrackTaskEventOpened(int questID, int taskListID);
void TrackTaskEventClosed(int questID, int taskListID);
void TrackTaskEventInfoOpened(int questID, int taskListID);
void TrackTaskEventInfoClosed(int questID, int taskListID);
void TrackTaskEventButtonTapped(int questID, int taskListID);

}  // namespace game
