#pragma once
// What the world edition of the win streak reports. The back end knows these names as they are.

#include "Prelude.h"

namespace game {

void TrackWinStreakOpened(int currentWinStreak);
void TrackWinStreakStarted();
void TrackWinStreakFailed(int currentWinStreak);
void TrackWinStreakChestClaimed(int chestIndex);
void TrackWinStreakCompleted();
void TrackWinStreakEnded();
/// Keep playing, or undoing a bomb, on the question that warns of losing the run; the bomb's is never sent.
void TrackWinStreakLoseKeepPlayingSecondPopup(int currentWinStreak);
void TrackWinStreakBombLoseKeepPlayingSecondPopup(int currentWinStreak);
void TrackWinStreakLoseGiveUpSecondPopup();
void TrackWinStreakRestartHUDLeave(int currentWinStreak);
void TrackWinStreakRestartHUDKeepPlaying(int currentWinStreak);

}  // namespace game
