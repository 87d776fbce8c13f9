/*
 * Turns each wonder wheel occurrence into one named event with its parameters and hands it to the
 * tracking service. The functions keep no state and need no order among themselves, so an event is
 * only as well timed as the call that reports it. Some parameter keys recur across events, and
 * "amount" does not stand for the same quantity in each of them.
 */
#include "events/wonder_wheel/WonderWheelAnalytics.h"

#include "core/analytics/ITrackAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {

void TrackWonderWheelButtonTapped() {
    Service<ITrackAPI>()->Track("wonder_wheel_button_tapped", {});
}

void TrackWonderWheelClosed() {
    Service<ITrackAPI>()->Track("wonder_wheel_closed", {});
}

void TrackWonderWheelSpinTapped(int betMultiplier) {
    Service<ITrackAPI>()->Track("wonder_wheel_spin_tapped", {{"bet_multiplier", betMultiplier}});
}

void TrackWonderWheelAutoSpinActivated(int betMultiplier) {
    // Correcting the spelling of this name, or of the matching one below, would send a name that
    // the back end does not know.
    Service<ITrackAPI>()->Track("wonder_wheel_auto_spin_activeted", {{"bet_multiplier", betMultiplier}});
}

// The count goes out under "spin_count", and the multiplier under the same key as on activation,
// so the two events can be set side by side.
void TrackWonderWheelAutoSpinDeactivated(int betMultiplier, int autoSpinCount) {
    Service<ITrackAPI>()->Track("wonder_wheel_auto_spin_deactiveted",
                                {{"bet_multiplier", betMultiplier}, {"spin_count", autoSpinCount}});
}

void TrackWonderWheelSpinPointClaimed(int amount) {
    Service<ITrackAPI>()->Track("wonder_wheel_spin_point_claimed", {{"amount", amount}});
}

// The winning streak's factor is sent as "consecutive_win_multiplier", the key that the finished
// event uses too. The amount is sent as given; nothing here multiplies it by that factor.
void TrackWonderWheelTokenClaimed(std::string_view source, int amount, int winsInARowMultiplier) {
    Service<ITrackAPI>()->Track(
        "wonder_wheel_token_claimed",
        {{"source", source}, {"amount", amount}, {"consecutive_win_multiplier", winsInARowMultiplier}});
}

void TrackWonderWheelRewardClaimed(std::string_view rewardID, int amount, int tierIndex) {
    Service<ITrackAPI>()->Track("wonder_wheel_reward_claimed",
                                {{"reward", rewardID}, {"amount", amount}, {"tier", tierIndex}});
}

// The token count travels as "amount", which carries points in the spin point event and the
// reward's size in the reward event, so the key has to be read together with the event name.
void TrackWonderWheelFinished(std::string_view finishDate, int tokenCount, int currentTierIndex,
                              int winsInARowMultiplier) {
    Service<ITrackAPI>()->Track("wonder_wheel_finished", {{"finish_date", finishDate},
                                                          {"amount", tokenCount},
                                                          {"tier", currentTierIndex},
                                                          {"consecutive_win_multiplier", winsInARowMultiplier}});
}

void TrackWonderWheelStarted(std::string_view startDate) {
    Service<ITrackAPI>()->Track("wonder_wheel_started", {{"start_date", startDate}});
}

void TrackWonderWheelPopupShown() {
    Service<ITrackAPI>()->Track("wonder_wheel_popup_shown", {});
}

void TrackWonderWheelPopupContinuePressed() {
    Service<ITrackAPI>()->Track("wonder_wheel_popup_continue_pressed", {});
}

void TrackWonderWheelPopupClosed() {
    Service<ITrackAPI>()->Track("wonder_wheel_popup_closed", {});
}

void TrackWonderWheelTutorialShown() {
    Service<ITrackAPI>()->Track("wonder_wheel_tutorial_shown", {});
}

void TrackWonderWheelInfoPressed() {
    Service<ITrackAPI>()->Track("wonder_wheel_info_pressed", {});
}

}  // namespace game
