/*
 * Each function turns one moment of the lucky slot into a single Track call: a fixed event name
 * and, where there is something to tell, a few named properties. The tracking service is looked up
 * afresh at every call and nothing is remembered here, so a report sent twice or out of turn is
 * for the callers to prevent.
 */
#include "events/lucky_slot/LuckySlotAnalytics.h"

#include "core/analytics/ITrackAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {

void TrackLuckySlotPopupShown() {
    Service<ITrackAPI>()->Track("lucky_slot_popup_shown", {});
}

void TrackLuckySlotPopupClosed() {
    Service<ITrackAPI>()->Track("lucky_slot_popup_closed", {});
}

void TrackLuckySlotOpened() {
    Service<ITrackAPI>()->Track("lucky_slot_opened", {});
}

void TrackLuckySlotRWButtonTapped(int slot, int rwAmount) {
    Service<ITrackAPI>()->Track("lucky_slot_rw_button_tapped", {{"slot", slot}, {"rw_amount", rwAmount}});
}

// Shares its property names with the bar's reward report below, so only the event name tells the
// two apart.
void TrackLuckySlotRWRewardClaimed(std::string_view rewardType, int amount) {
    Service<ITrackAPI>()->Track("lucky_slot_rw_reward_claimed", {{"type", rewardType}, {"amount", amount}});
}

void TrackLuckySlotCollectibleClaimed(int slot, int amount) {
    Service<ITrackAPI>()->Track("lucky_slot_collectible_claimed", {{"slot", slot}, {"amount", amount}});
}

void TrackLuckySlotBarRewardClaimed(std::string_view rewardType, int amount) {
    Service<ITrackAPI>()->Track("lucky_slot_bar_reward_claimed", {{"type", rewardType}, {"amount", amount}});
}

void TrackLuckySlotClosed() {
    Service<ITrackAPI>()->Track("lucky_slot_closed", {});
}

void TrackLuckySlotStarted(std::string_view startDate) {
    Service<ITrackAPI>()->Track("lucky_slot_started", {{"start_date", startDate}});
}

// The arguments go out as they come: the collectible amount under the short name amount, and the
// ratio neither clamped nor rounded.
void TrackLuckySlotFinished(std::string_view finishDate, int collectibleAmount, int step, double completionRatio) {
    Service<ITrackAPI>()->Track("lucky_slot_finished", {{"finish_date", finishDate},
                                                        {"amount", collectibleAmount},
                                                        {"step", step},
                                                        {"bar_completion_ratio", completionRatio}});
}

void TrackLuckySlotInfoTapped() {
    Service<ITrackAPI>()->Track("lucky_slot_info_tapped", {});
}

// The event name says rw_steps where the function says tiers, so search for both when following
// this report.
void TrackLuckySlotTiersCompleted() {
    Service<ITrackAPI>()->Track("lucky_slot_rw_steps_completed", {});
}

void TrackLuckySlotBarCompleted() {
    Service<ITrackAPI>()->Track("lucky_slot_bar_completed", {});
}

void TrackLuckySlotRWFailed() {
    Service<ITrackAPI>()->Track("lucky_slot_rw_failed", {});
}

void TrackLuckySlotRWWatched(int remainingRW) {
    Service<ITrackAPI>()->Track("lucky_slot_rw_watched", {{"remaining_rw", remainingRW}});
}

}  // namespace game
