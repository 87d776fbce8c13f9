#pragma once
// What the win streak reports. The back end knows these names as they are, misspellings included.

#include "Prelude.h"

namespace game {

void TrackWinStreakNewEventStart();
void TrackWinStreakNewOpened(std::string_view source);
void TrackWinStreakNewStarted();
void TrackWinStreakNewShown();
void TrackWinStreakNewChestClaimed(int index);
void TrackWinStreakNewFailed(int failedIndex);
void TrackWinStreakNewGiveup();
void TrackWinStreakNewAreYouSureClaimed();

}  // namespace game
