/*
 * Gives each wonder wheel event a function of its own, so that callers pass typed values and need
 * not spell event names or parameter keys.
 */
#pragma once
// What the wonder wheel reports. The back end knows these names as they are, misspellings included.

#include "Prelude.h"

namespace game {

void TrackWonderWheelButtonTapped();
void TrackWonderWheelClosed();
void TrackWonderWheelSpinTapped(int betMultiplier);
void TrackWonderWheelAutoSpinActivated(int betMultiplier);
void TrackWonderWheelAutoSpinDeactivated(int betMultiplier, int autoSpinCount);
void TrackWonderWheelSpinPointClaimed(int amount);
void TrackWonderWheelTokenClaimed(std::string_view source, int amount, int winsInARowMultiplier);
void TrackWonderWheelRewardClaimed(std::string_view rewardID, int amount, int tierIndex);
// The date is text that the caller has already formatted; it is passed on without being parsed or
// checked, as is the start date below.
void TrackWonderWheelFinished(std::string_view finishDate, int tokenCount, int currentTierIndex,
                              int winsInARowMultiplier);
void TrackWonderWheelStarted(std::string_view startDate);
void TrackWonderWheelPopupShown();
void TrackWonderWheelPopupContinuePressed();
void TrackWonderWheelPopupClosed();
void TrackWonderWheelTutorialShown();
void TrackWonderWheelInfoPressed();

}  // namespace game
