#pragma once
// What the ladder offers report, stamped with the progression's level like every offer's events.

#include "Prelude.h"

namespace game {

void TrackLadderOfferShown(std::string_view offerType, bool forced);
void TrackLadderOfferTierClaimed(std::string_view offerType, std::string_view productId, int step, bool forced);
void TrackLadderOfferAllTiersClaimed(std::string_view offerType);
void TrackLadderOfferTapped();
void TrackLadderOfferClosed(bool forced);

}  // namespace game
