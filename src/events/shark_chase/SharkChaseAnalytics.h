#pragma once
// What the shark chase reports. The back end knows these names as they are, misspellings included.

#include "Prelude.h"

namespace game {

void TrackSharkChaseIntroductionShown();
void TrackSharkChasePlayButtonTapped(std::string_view source);
void TrackSharkChaseStep(int step);
void TrackSharkChaseAreYouSureClaimed();
void TrackSharkChaseGiveUpClaimed();
void TrackSharkChaseChestClaimed(int reward);
void TrackSharkChaseFailed(int currentStep);
void TrackSharkChaseOpened();

}  // namespace game
