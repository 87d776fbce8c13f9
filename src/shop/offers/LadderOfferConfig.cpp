/*
 * Reads the ladders and the seasonal switches from the remote values, and holds the built-in
 * ladders that the constructor fills in.
 */
#include "shop/offers/LadderOfferConfig.h"

#include "core/config/RemoteValues.h"

namespace game {

std::shared_ptr<LadderOfferConfig> LadderOfferConfig::Remote() {
    return RemoteValues::DeserializeJson<LadderOfferConfig>("ladder_offer_config_v2");
}

bool LadderOfferConfig::ChristmasDefaultLadderOfferActive() {
    // The second argument is the fallback, so a season's look stays off unless a remote value
    // turns it on. The other switches work the same way.
    return RemoteValues::GetBool("christmas_default_ladder_active", false);
}

bool LadderOfferConfig::ChristmasZigZagLadderOfferActive() {
    return RemoteValues::GetBool("christmas_zigzag_ladder_active", false);
}

bool LadderOfferConfig::July4thZigZagLadderActive() {
    return RemoteValues::GetBool("4th_of_july_zigzag_ladder_active", false);
}

bool LadderOfferConfig::IsTreasureHuntActive() {
    return RemoteValues::GetBool("ladder_offer_treasure_hunt_active", false);
}

namespace {

LadderOfferTierData Paid(std::string product) {
    return {.Type = "IAP", .ProductID = std::move(product)};
}

// The amounts are positional: coins, minutes of unlimited lives, slots, undos, picks.
// Free("ladder_offer_non_iap_3", 1000, 120) gives 1000 coins and 120 minutes of lives, and leaves
// the rest at zero.
LadderOfferTierData Free(std::string name, int coins, int lives = 0, int slots = 0, int undo = 0, int pick = 0) {
    return {.Type = "Free",
            .ProductID = std::move(name),
            .Coins = coins,
            .UnlimitedLives = lives,
            .Slots = slots,
            .Undo = undo,
            .PickPassenger = pick};
}

}  // namespace

LadderOfferConfig::LadderOfferConfig() {
    // The order inside a ladder is the claiming order, so moving a line changes what unlocks when.
    // Default opens with a free tier, ZigZag with a paid one.
    LadderOffers = {
        {"LadderOffer_Default",
         {Free("ladder_offer_non_iap_1", 300, 0, 1, 2), Paid("vantor_unlimitedlives_coins_01"),
          Paid("vantor_timed_ego_offer"), Free("ladder_offer_non_iap_2", 0, 0, 3, 3, 3),
          Free("ladder_offer_non_iap_3", 1000, 120), Paid("vantor_boosters_coins_unlimitedlives_01")}},
        {"LadderOffer_ZigZag",
         {Paid("vantor_unlimitedlives_coins_01"), Free("ladder_offer_non_iap_4", 1500),
          Free("ladder_offer_non_iap_2", 0, 0, 3, 3, 3), Free("ladder_offer_non_iap_3", 1000, 120),
          Paid("vantor_timed_ego_offer"), Paid("vantor_boosters_coins_unlimitedlives_01"),
          Free("ladder_offer_non_iap_5", 1500), Free("ladder_offer_non_iap_6", 1500),
          Free("ladder_offer_non_iap_7", 1500), Free("ladder_offer_non_iap_8", 1500)}},
    };
}

}  // namespace game
