#pragma once
// What the lucky slot reports. The back end knows these names as they are, misspellings included.

#include "Prelude.h"

namespace game {

void TrackLuckySlotPopupShown();
void TrackLuckySlotPopupClosed();
void TrackLuckySlotOpened();
void TrackLuckySlotRWButtonTapped(int slot, int rwAmount);
void TrackLuckySlotRWRewardClaimed(std::string_view rewardType, int amount);
void TrackLuckySlotCollectibleClaimed(int slot, int amount);
void TrackLuckySlotBarRewardClaimed(std::string_view rewardType, int amount);
void TrackLuckySlotClosed();
void TrackLuckySlotStarted(std::string_view startDate);
void TrackLuckySlotFinished(std::string_view finishDate, int collectibleAmount, int step, double completionRatio);
void TrackLuckySlotInfoTapped();
void TrackLuckySlotTiersCompleted();
void TrackLuckySlotBarCompleted();
void TrackLuckySlotRWFailed();
void TrackLuckySlotRWWatched(int remainingRW);

}  // namespace game
