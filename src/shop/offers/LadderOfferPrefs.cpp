/*
 * Puts one ladder kind's stored tier and end date back to their starting values.
 */
#include "shop/offers/LadderOfferPrefs.h"

namespace game {

void LadderOfferPrefs::ResetLadderOfferPrefs(RemoteEventType ladderType) {
    SetLadderOfferCurrentTier(ladderType, 0);
    SetLadderOfferEndDate(ladderType, DateTime::MinValue());
}

}  // namespace game
