#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// One tier of a ladder: a store product, or free rewards.
struct LadderOfferTierData {
    /// "IAP" or "Free".
    std::string Type;
    /// The store product of a paid tier; the name of a free one, for analytics and as the rewards' source.
    std::string ProductID;
    int Coins = 0;
    /// Minutes.
    int UnlimitedLives = 0;
    int Slots = 0;
    int Undo = 0;
    int PickPassenger = 0;
    /// Minutes.
    int MultiplyRewards = 0;
    int DoubleBus = 0;
    JSON_FIELDS(Type, ProductID, Coins, UnlimitedLives, Slots, Undo, PickPassenger, MultiplyRewards, DoubleBus)

    bool IsFree() const { return Type == "Free"; }
};

/// The tiers of one kind of ladder, in claiming order.
struct LadderOfferData {
    /// "LadderOffer_Default", "LadderOffer_ZigZag" or "LadderOffer_Wheel".
    std::string OfferType;
    std::vector<LadderOfferTierData> TierDatas;
    JSON_FIELDS(OfferType, TierDatas)
};

struct LadderOfferConfig {
    /// The remote record, or these defaults where there is none.
    static std::shared_ptr<LadderOfferConfig> Remote();

    // The seasons' looks, each a remote switch of its own.
    static bool ChristmasDefaultLadderOfferActive();
    static bool ChristmasZigZagLadderOfferActive();
    static bool July4thZigZagLadderActive();
    static bool IsTreasureHuntActive();

    LadderOfferConfig();

    std::vector<LadderOfferData> LadderOffers;
    JSON_FIELDS(LadderOffers)
};

}  // namespace game
