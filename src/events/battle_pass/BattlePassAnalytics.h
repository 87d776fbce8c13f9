#pragma once
// What the battle pass reports. The back end knows these names as they are, misspellings included.

#include "Prelude.h"

namespace game {

void TrackBattlePassActivated(std::string_view startDate, std::string_view endDate, int tier, int battlePassNo,
                              int totalSteps);
void TrackBattlePassTierUnlocked(int unlockedTier);
void TrackBattlePassRewardClaimed(std::string_view rewardType, int claimedTier);
void TrackBattlePassBankCompleted();
void TrackBattlePassGoldenTicketActivated(std::string_view startDate, std::string_view endDate, int totalSteps,
                                          std::string_view source);
void TrackBattlePassDeactivated();
void TrackBattlePassBankClaimed(int amount);

}  // namespace game
