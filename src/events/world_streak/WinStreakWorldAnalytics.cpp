/*
 * Sends the win streak's events to the tracking service, one named event for each call, with at
 * most one number attached. Nothing is checked or remembered here, so calling a function twice
 * reports twice, and the callers decide when an event is due.
 */
#include "events/world_streak/WinStreakWorldAnalytics.h"

#include "core/analytics/ITrackAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {

void TrackWinStreakOpened(int currentWinStreak) {
    Service<ITrackAPI>()->Track("winstreak_opened", {{"currentstep", currentWinStreak}});
}

void TrackWinStreakStarted() {
    Service<ITrackAPI>()->Track("winstreak_started");
}

void TrackWinStreakFailed(int currentWinStreak) {
    Service<ITrackAPI>()->Track("winstreak_failed", {{"currentstep", currentWinStreak}});
}

// The world passes the number of the chest's podium, not its rank among the chests: the built-in
// second chest reports 7.
void TrackWinStreakChestClaimed(int chestIndex) {
    Service<ITrackAPI>()->Track("winstreak_chest_claimed", {{"chest_index", chestIndex}});
}

// The world sends this right after the claim of the last chest, in the same delayed step.
void TrackWinStreakCompleted() {
    Service<ITrackAPI>()->Track("winstreak_completed");
}

void TrackWinStreakEnded() {
    Service<ITrackAPI>()->Track("winstreak_ended");
}

void TrackWinStreakLoseKeepPlayingSecondPopup(int currentWinStreak) {
    Service<ITrackAPI>()->Track("keepplaying_winstreak_clicked", {{"currentstep", currentWinStreak}});
}

void TrackWinStreakBombLoseKeepPlayingSecondPopup(int currentWinStreak) {
    Service<ITrackAPI>()->Track("bomb_undo_winstreak_clicked", {{"currentstep", currentWinStreak}});
}

void TrackWinStreakLoseGiveUpSecondPopup() {
    Service<ITrackAPI>()->Track("giveup_winstreak_clicked");
}

void TrackWinStreakRestartHUDLeave(int currentWinStreak) {
    Service<ITrackAPI>()->Track("leave_winstreak_clicked", {{"currentstep", currentWinStreak}});
}

void TrackWinStreakRestartHUDKeepPlaying(int currentWinStreak) {
    Service<ITrackAPI>()->Track("continue_winstreak_clicked", {{"currentstep", currentWinStreak}});
}

}  // namespace game
