// What the live events report. The back end knows these names as they are, misspellings included.

#include "core/analytics/ITrackAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/PlayerPrefsManager.h"
#include "core/wallet/IWalletAPI.h"

namespace game {

// Weekly task event

void ITrackAPI::TaskEventStarted(Text startDate, Text finishDate, int questID, int taskListID) {
    // Both dates are text and go out as given, so their format is the caller's to keep the same
    // between the started and finished events.
    Track("tasktreats_started",
          {{"start_date", startDate}, {"finish_date", finishDate}, {"quest_id", questID}, {"tasklist_id", taskListID}});
}

// The ratio is neither clamped nor scaled here, so the caller settles its range.
void ITrackAPI::TaskEventFinished(Text startDate, Text finishDate, int questID, int taskListID,
                                  double completionRatio) {
    Track("tasktreats_finished", {{"start_date", startDate},
                                  {"finish_date", finishDate},
                                  {"quest_id", questID},
                                  {"tasklist_id", taskListID},
                                  {"completion_ratio", completionRatio}});
}

// Marks the whole list as done, where TaskEventQuestCompleted marks one quest of it.
void ITrackAPI::TaskEventCompleted(Text completionDate, int questID, int remainingDay, int taskListID) {
    Track("tasktreats_allquests_completed", {{"completion_date", completionDate},
                                             {"quest_id", questID},
                                             {"remaining_day", remainingDay},
                                             {"tasklist_id", taskListID}});
}

// The quest's index is reported as `tier` without a shift, so index 0 arrives as tier 0.
void ITrackAPI::TaskEventQuestCompleted(Text questType, int questID, int questIndex, int amount, int taskListID) {
    Track("tasktreats_quest_completed", {{"quest_type", questType},
                                         {"quest_id", questID},
                                         {"tier", questIndex},
                                         {"amount", amount},
                                         {"tasklist_id", taskListID}});
}

// Sends the same keys as the completed event, so a claim can be matched to its completion by list,
// quest and tier.
void ITrackAPI::TaskEventQuestClaimed(Text questType, int questID, int questIndex, int amount, int taskListID) {
    Track("tasktreats_quest_claimed", {{"quest_type", questType},
                                       {"quest_id", questID},
                                       {"tier", questIndex},
                                       {"amount", amount},
                                       {"tasklist_id", taskListID}});
}

// The amount goes under `reward_amount` here, while the quest events use `amount`, and the
// checkpoint goes under `step`.
void ITrackAPI::TaskEventRewardClaimed(Text rewardType, int questID, int checkpointStep, int amount, int taskListID) {
    Track("tasktreats_reward_claimed", {{"reward_type", rewardType},
                                        {"quest_id", questID},
                                        {"step", checkpointStep},
                                        {"reward_amount", amount},
                                        {"tasklist_id", taskListID}});
}

// From here on the task events begin with "taskstreats", with one more "s" than those above. A
// search for "tasktreats" misses these five, and correcting the spelling would cut them off from
// the figures already gathered.
void ITrackAPI::TaskEventOpened(int questID, int taskListID) {
    Track("taskstreats_open", {{"quest_id", questID}, {"tasklist_id", taskListID}});
}

void ITrackAPI::TaskEventClosed(int questID, int taskListID) {
    Track("taskstreats_closed", {{"quest_id", questID}, {"tasklist_id", taskListID}});
}

void ITrackAPI::TaskEventInfoOpened(int questID, int taskListID) {
    Track("taskstreats_info_opened", {{"quest_id", questID}, {"tasklist_id", taskListID}});
}

void ITrackAPI::TaskEventInfoClosed(int questID, int taskListID) {
    Track("taskstreats_info_closed", {{"quest_id", questID}, {"tasklist_id", taskListID}});
}

void ITrackAPI::TaskEventButtonTapped(int questID, int taskListID) {
    Track("taskstreats_button_tapped", {{"quest_id", questID}, {"tasklist_id", taskListID}});
}

// Win streak, world edition

void ITrackAPI::TrackWinStreakOpened(int currentWinStreak) {
    // The key is `currentstep`, in one word, in all the win streak events that carry the streak.
    Track("winstreak_opened", {{"currentstep", currentWinStreak}});
}

// Sent without parameters, as are the completed and ended events, so the streak's length has to
// come from the others.
void ITrackAPI::TrackWinStreakStarted() {
    Track("winstreak_started");
}

void ITrackAPI::TrackWinStreakFailed(int currentWinStreak) {
    Track("winstreak_failed", {{"currentstep", currentWinStreak}});
}

// The index is passed on unshifted, so the first chest is whatever number the caller counts from.
void ITrackAPI::TrackWinStreakChestClaimed(int chestIndex) {
    Track("winstreak_chest_claimed", {{"chest_index", chestIndex}});
}

void ITrackAPI::TrackWinStreakCompleted() {
    Track("winstreak_completed");
}

void ITrackAPI::TrackWinStreakEnded() {
    Track("winstreak_ended");
}

// This name and the next start with the choice made, not with "winstreak", so a search by that
// prefix leaves both out.
void ITrackAPI::TrackWinStreakRestartHUDLeave(int currentWinStreak) {
    Track("leave_winstreak_clicked", {{"currentstep", currentWinStreak}});
}

// The other answer to the same question; both carry the streak at stake, so they can be compared
// by its length.
void ITrackAPI::TrackWinStreakRestartHUDKeepPlaying(int currentWinStreak) {
    Track("continue_winstreak_clicked", {{"currentstep", currentWinStreak}});
}

}  // namespace game
