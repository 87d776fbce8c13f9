/*
 * Sends the task event's milestones and panel actions to the tracking service, one named event
 * with flat parameters per function. Each function looks the service up when called and keeps
 * nothing, so the caller supplies the IDs and the values as they stand at that moment. The quest
 * and task list IDs go with each event, which ties the reports of one week's list together.
 */
#include "events/task_event/TaskEventAnalytics.h"

#include "core/analytics/ITrackAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {

// The dates go out as the text received, neither parsed nor reformatted, so their format is the
// caller's to keep consistent with the finished event.
void TrackTaskEventStarted(std::string_view startDate, std::string_view finishDate, int questID, int taskListID) {
    Service<ITrackAPI>()->Track(
        "tasktreats_started",
        {{"start_date", startDate}, {"finish_date", finishDate}, {"quest_id", questID}, {"tasklist_id", taskListID}});
}

// The ratio is passed on without clamping or rounding, so its scale is set by the caller.
void TrackTaskEventFinished(std::string_view startDate, std::string_view finishDate, int questID, int taskListID,
                            double completionRatio) {
    Service<ITrackAPI>()->Track("tasktreats_finished", {{"start_date", startDate},
                                                        {"finish_date", finishDate},
                                                        {"quest_id", questID},
                                                        {"tasklist_id", taskListID},
                                                        {"completion_ratio", completionRatio}});
}

// Reports that the whole list is done, unlike TrackTaskEventQuestCompleted, which reports one task
// of it.
void TrackTaskEventCompleted(std::string_view completionDate, int questID, int remainingDay, int taskListID) {
    Service<ITrackAPI>()->Track("tasktreats_allquests_completed", {{"completion_date", completionDate},
                                                                   {"quest_id", questID},
                                                                   {"remaining_day", remainingDay},
                                                                   {"tasklist_id", taskListID}});
}

// questIndex travels as "tier". The claimed event uses the same five parameters, so the two can be
// compared task by task.
void TrackTaskEventQuestCompleted(std::string_view questType, int questID, int questIndex, int amount, int taskListID) {
    Service<ITrackAPI>()->Track("tasktreats_quest_completed", {{"quest_type", questType},
                                                               {"quest_id", questID},
                                                               {"tier", questIndex},
                                                               {"amount", amount},
                                                               {"tasklist_id", taskListID}});
}

// Separate from completion because a finished task still has to be claimed before its points
// count.
void TrackTaskEventQuestClaimed(std::string_view questType, int questID, int questIndex, int amount, int taskListID) {
    Service<ITrackAPI>()->Track("tasktreats_quest_claimed", {{"quest_type", questType},
                                                             {"quest_id", questID},
                                                             {"tier", questIndex},
                                                             {"amount", amount},
                                                             {"tasklist_id", taskListID}});
}

// Concerns a checkpoint of the bar, not a task: the checkpoint goes out as "step" and the amount
// as "reward_amount", where the quest events say "amount".
void TrackTaskEventRewardClaimed(std::string_view rewardType, int questID, int checkpointStep, int amount,
                                 int taskListID) {
    Service<ITrackAPI>()->Track("tasktreats_reward_claimed", {{"reward_type", rewardType},
                                                              {"quest_id", questID},
                                                              {"step", checkpointStep},
                                                              {"reward_amount", amount},
                                                              {"tasklist_id", taskListID}});
}

// From here on the event names begin with "taskstreats", not "tasktreats"; the difference must
// stay.
void TrackTaskEventOpened(int questID, int taskListID) {
    Service<ITrackAPI>()->Track("taskstreats_open", {{"quest_id", questID}, {"tasklist_id", taskListID}});
}

void TrackTaskEventClosed(int questID, int taskListID) {
    Service<ITrackAPI>()->Track("taskstreats_closed", {{"quest_id", questID}, {"tasklist_id", taskListID}});
}

void TrackTaskEventInfoOpened(int questID, int taskListID) {
    Service<ITrackAPI>()->Track("taskstreats_info_opened", {{"quest_id", questID}, {"tasklist_id", taskListID}});
}

void TrackTaskEventInfoClosed(int questID, int taskListID) {
    Service<ITrackAPI>()->Track("taskstreats_info_closed", {{"quest_id", questID}, {"tasklist_id", taskListID}});
}

void TrackTaskEventButtonTapped(int questID, int taskListID) {
    Service<ITrackAPI>()->Track("taskstreats_button_tapped", {{"quest_id", questID}, {"tasklist_id", taskListID}});
}

}  // namespace game
