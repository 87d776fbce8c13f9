// What the live events report. The back end knows these names as they are, misspellings included.

#include "core/analytics/ITrackAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/PlayerPrefsManager.h"
#include "core/wallet/IWalletAPI.h"

namespace game {
namespace {

int WinStreakTier() {
    return PlayerPrefsManager::GetWinStreakCurrentTier();
}

}  // namespace

// Battle pass

// Dynamic quest

void ITrackAPI::TrackDynamicQuestIntroductionShown(Text color, Text startDate, Text finishDate) {
    Track("dynamic_quest_introduction_shown",
          {{"dynamic_quest_color", color}, {"start_date", startDate}, {"finish_date", finishDate}});
}

void ITrackAPI::TrackDynamicQuestPlayButtonTapped() {
    Track("dynamic_quest_start_button_tapped", {});
}

void ITrackAPI::TrackDynamicQuestMenuOpened(Text color) {
    Track("dynamic_quest_menu_opened", {{"dynamic_quest_color", color}});
}

void ITrackAPI::TrackDynamicQuestTierCompleted(Text color, Text rewardType, int tierIndex, int level,
                                               int rewardAmount) {
    Track("dynamic_quest_step_completed", {{"dynamic_quest_color", color},
                                           {"reward_type", rewardType},
                                           {"step", tierIndex},
                                           {"level", level},
                                           {"reward_amount", rewardAmount}});
}

void ITrackAPI::TrackDynamicQuestFinished(Text color, Text startDate, Text finishDate, double completionRatio) {
    Track("dynamic_quest_finished", {{"dynamic_quest_color", color},
                                     {"start_date", startDate},
                                     {"finish_date", finishDate},
                                     {"Completion Ratio", completionRatio}});
}

void ITrackAPI::TrackDynamicQuestCompleted(Text color, Text completionDate, int level, int remainingDay) {
    Track("dynamic_quest_completed", {{"dynamic_quest_color", color},
                                      {"completion_date", completionDate},
                                      {"level", level},
                                      {"remaining_day", remainingDay}});
}

void ITrackAPI::TrackDynamicQuestStarted(Text color, int level) {
    Track("dynamic_quest_started", {{"dynamic_quest_color", color}, {"level", level}});
}

// Lucky slot

void ITrackAPI::TrackLuckySlotPopupShown() {
    Track("lucky_slot_popup_shown", {});
}

void ITrackAPI::TrackLuckySlotPopupClosed() {
    Track("lucky_slot_popup_closed", {});
}

void ITrackAPI::TrackLuckySlotOpened() {
    Track("lucky_slot_opened", {});
}

void ITrackAPI::TrackLuckySlotRWButtonTapped(int slot, int rwAmount) {
    Track("lucky_slot_rw_button_tapped", {{"slot", slot}, {"rw_amount", rwAmount}});
}

void ITrackAPI::TrackLuckySlotRWRewardClaimed(Text rewardType, int amount) {
    Track("lucky_slot_rw_reward_claimed", {{"type", rewardType}, {"amount", amount}});
}

void ITrackAPI::TrackLuckySlotCollectibleClaimed(int slot, int amount) {
    Track("lucky_slot_collectible_claimed", {{"slot", slot}, {"amount", amount}});
}

void ITrackAPI::TrackLuckySlotBarRewardClaimed(Text rewardType, int amount) {
    Track("lucky_slot_bar_reward_claimed", {{"type", rewardType}, {"amount", amount}});
}

void ITrackAPI::TrackLuckySlotClosed() {
    Track("lucky_slot_closed", {});
}

void ITrackAPI::TrackLuckySlotStarted(Text startDate) {
    Track("lucky_slot_started", {{"start_date", startDate}});
}

void ITrackAPI::TrackLuckySlotFinished(Text finishDate, int collectibleAmount, int step, double completionRatio) {
    Track("lucky_slot_finished", {{"finish_date", finishDate},
                                  {"amount", collectibleAmount},
                                  {"step", step},
                                  {"bar_completion_ratio", completionRatio}});
}

void ITrackAPI::TrackLuckySlotInfoTapped() {
    Track("lucky_slot_info_tapped", {});
}

void ITrackAPI::TrackLuckySlotTiersCompleted() {
    Track("lucky_slot_rw_steps_completed", {});
}

void ITrackAPI::TrackLuckySlotBarCompleted() {
    Track("lucky_slot_bar_completed", {});
}

void ITrackAPI::TrackLuckySlotRWFailed() {
    Track("lucky_slot_rw_failed", {});
}

void ITrackAPI::TrackLuckySlotRWWatched(int remainingRW) {
    Track("lucky_slot_rw_watched", {{"remaining_rw", remainingRW}});
}

// Weekly task event

void ITrackAPI::TaskEventStarted(Text startDate, Text finishDate, int questID, int taskListID) {
    Track("tasktreats_started",
          {{"start_date", startDate}, {"finish_date", finishDate}, {"quest_id", questID}, {"tasklist_id", taskListID}});
}

void ITrackAPI::TaskEventFinished(Text startDate, Text finishDate, int questID, int taskListID,
                                  double completionRatio) {
    Track("tasktreats_finished", {{"start_date", startDate},
                                  {"finish_date", finishDate},
                                  {"quest_id", questID},
                                  {"tasklist_id", taskListID},
                                  {"completion_ratio", completionRatio}});
}

void ITrackAPI::TaskEventCompleted(Text completionDate, int questID, int remainingDay, int taskListID) {
    Track("tasktreats_allquests_completed", {{"completion_date", completionDate},
                                             {"quest_id", questID},
                                             {"remaining_day", remainingDay},
                                             {"tasklist_id", taskListID}});
}

void ITrackAPI::TaskEventQuestCompleted(Text questType, int questID, int questIndex, int amount, int taskListID) {
    Track("tasktreats_quest_completed", {{"quest_type", questType},
                                         {"quest_id", questID},
                                         {"tier", questIndex},
                                         {"amount", amount},
                                         {"tasklist_id", taskListID}});
}

void ITrackAPI::TaskEventQuestClaimed(Text questType, int questID, int questIndex, int amount, int taskListID) {
    Track("tasktreats_quest_claimed", {{"quest_type", questType},
                                       {"quest_id", questID},
                                       {"tier", questIndex},
                                       {"amount", amount},
                                       {"tasklist_id", taskListID}});
}

void ITrackAPI::TaskEventRewardClaimed(Text rewardType, int questID, int checkpointStep, int amount, int taskListID) {
    Track("tasktreats_reward_claimed", {{"reward_type", rewardType},
                                        {"quest_id", questID},
                                        {"step", checkpointStep},
                                        {"reward_amount", amount},
                                        {"tasklist_id", taskListID}});
}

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
    Track("winstreak_opened", {{"currentstep", currentWinStreak}});
}

void ITrackAPI::TrackWinStreakStarted() {
    Track("winstreak_started");
}

void ITrackAPI::TrackWinStreakFailed(int currentWinStreak) {
    Track("winstreak_failed", {{"currentstep", currentWinStreak}});
}

void ITrackAPI::TrackWinStreakChestClaimed(int chestIndex) {
    Track("winstreak_chest_claimed", {{"chest_index", chestIndex}});
}

void ITrackAPI::TrackWinStreakCompleted() {
    Track("winstreak_completed");
}

void ITrackAPI::TrackWinStreakEnded() {
    Track("winstreak_ended");
}

void ITrackAPI::TrackWinStreakLoseKeepPlayingSecondPopup(int currentWinStreak) {
    Track("keepplaying_winstreak_clicked", {{"currentstep", currentWinStreak}});
}

void ITrackAPI::TrackWinStreakBombLoseKeepPlayingSecondPopup(int currentWinStreak) {
    Track("bomb_undo_winstreak_clicked", {{"currentstep", currentWinStreak}});
}

void ITrackAPI::TrackWinStreakLoseGiveUpSecondPopup() {
    Track("giveup_winstreak_clicked");
}

void ITrackAPI::TrackWinStreakRestartHUDLeave(int currentWinStreak) {
    Track("leave_winstreak_clicked", {{"currentstep", currentWinStreak}});
}

void ITrackAPI::TrackWinStreakRestartHUDKeepPlaying(int currentWinStreak) {
    Track("continue_winstreak_clicked", {{"currentstep", currentWinStreak}});
}

// Win streak, live edition

void ITrackAPI::TrackWinStreakNewEventStart() {
    Track("winstreak_new_event");
}

void ITrackAPI::TrackWinStreakNewOpened(Text source) {
    Track("winstreak_opened_v2", {{"source", source}, {"current_step", WinStreakTier()}});
}

void ITrackAPI::TrackWinStreakNewStarted() {
    Track("winstreak_started_v2", {{"current_step", WinStreakTier()}});
}

void ITrackAPI::TrackWinStreakNewShown() {
    Track("winstreak_shown_v2", {});
}

void ITrackAPI::TrackWinStreakNewChestClaimed(int index) {
    Track("winstreak_chest_claimed_v2", {{"chest_index", index}});
}

void ITrackAPI::TrackWinStreakNewFailed(int failedIndex) {
    Track("winstreak_failed_v2", {{"current_step", failedIndex}, {"checkpoint", WinStreakTier()}});
}

void ITrackAPI::TrackWinStreakNewGiveup() {
    const auto wallet = Service<IWalletAPI>();
    Track("winstreak_giveup_clicked_v2",
          {{"coins", wallet->GetBalance(Currency::Coins)}, {"lives", wallet->GetBalance(Currency::Lives)}});
}

void ITrackAPI::TrackWinStreakNewAreYouSureClaimed() {
    Track("winstreak_are_you_sure_claimed_v2", {});
}

// Wonder wheel

}  // namespace game
