/*
 * Sends the ladder offers' events to the tracking service, passing on the offer's kind, the
 * product, the step and the forced flag where the caller has them.
 */
#include "shop/offers/LadderOfferAnalytics.h"

#include "core/analytics/ITrackAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {

void TrackLadderOfferShown(std::string_view offerType, bool forced) {
    Service<ITrackAPI>()->TrackOffer("ladder_offer_shown", forced, {{"id", offerType}});
}

void TrackLadderOfferTierClaimed(std::string_view offerType, std::string_view productId, int step, bool forced) {
    Service<ITrackAPI>()->TrackOffer("ladder_offer_item_claimed", forced,
                                     {{"id", offerType}, {"item_id", productId}, {"step", step}});
}

void TrackLadderOfferAllTiersClaimed(std::string_view offerType) {
    // This event and the tapped one carry no forced flag, so they use TrackOffer with a name and
    // parameters alone.
    Service<ITrackAPI>()->TrackOffer("ladder_offer_all_items_claimed", {{"id", offerType}});
}

void TrackLadderOfferTapped() {
    Service<ITrackAPI>()->TrackOffer("ladder_offer_tapped", {});
}

void TrackLadderOfferClosed(bool forced) {
    Service<ITrackAPI>()->TrackOffer("ladder_offer_closed", forced, {});
}

}  // namespace game
