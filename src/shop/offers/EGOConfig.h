#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// One page of the offer carousel: a store product, and the local weekdays on which it has a page.
struct EGOData {
    std::string ID;
    /// Sunday 0 to Saturday 6.
    std::vector<int> ActiveDays{0, 1, 2, 3, 4, 5, 6};
    JSON_FIELDS(ID, ActiveDays)
};

/// The remote settings of the offer carousel under the loss and out-of-lives popups.
struct EGOConfig {
    bool IsActive = false;
    bool IsOutOfLivesActive = false;
    /// The countdown page, on the first loss of an attempt that the player cannot afford to carry on from.
    bool SpecialOfferActive = false;
    float SpecialOfferDuration = 10;
    /// Seconds between the carousel's own page turns.
    float OfferChangeDuration = 5;
    std::vector<int> CoinLimits{250, 750, 1250, 1750, 2500, 3000};
    std::vector<EGOData> OfferDatas{{"vantor_unlimitedlives_coins_01"},
                                    {"vantor_boosters_coins_unlimitedlives_01"},
                                    {"vantor_timed_ego_offer"},
                                    {"vantor_olympicoffer"}};
    EGOData SpecialOfferData{"vantor_vipoffer_remake"};
    JSON_FIELDS(IsActive, IsOutOfLivesActive, SpecialOfferActive, SpecialOfferDuration, OfferChangeDuration, CoinLimits,
                OfferDatas, SpecialOfferData)
};

}  // namespace game
