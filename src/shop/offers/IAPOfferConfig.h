#pragma once
// The remote record of the timed offers.

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// Another product, and badge text, for the players of one spending segment.
struct IAPOfferSegmentData {
    std::string ID;
    std::string ProductID;
    std::string DiscountValue;
    JSON_FIELDS(ID, ProductID, DiscountValue)
};

enum class IAPOfferPurchaseType { Daily, Lifetime };

/// One timed offer.
struct IAPOfferData {
    std::string ID;
    /// Comma-separated; the first is the offer's own product, and a second one is what a buy-one-get-one gives free.
    std::string ProductID;
    bool IsActive = false;
    /// Sunday 0 to Saturday 6.
    std::vector<int> ActiveDays;
    bool ShowAvailability = false;
    bool ShowTime = false;
    int MaxBuyCount = 0;
    /// "Daily" or "Lifetime".
    std::string PurchaseType = "Daily";
    bool ShowDiscount = false;
    std::string DiscountValue;
    /// Offered from `StartLevel` up to, not including, `EndLevel`.
    int StartLevel = 0;
    int EndLevel = 0;
    /// Sold through the store; otherwise for `CoinAmount` coins.
    bool IapButton = true;
    int CoinAmount = 0;
    std::vector<IAPOfferSegmentData> Segments;
    JSON_FIELDS(ID, ProductID, IsActive, ActiveDays, ShowAvailability, ShowTime, MaxBuyCount, PurchaseType,
                ShowDiscount, DiscountValue, StartLevel, EndLevel, IapButton, CoinAmount, Segments)

    /// The part of `ProductID` before the first comma: the product whose purchases are counted.
    std::string GetProductID() const;
    /// Every product id of `ProductID`.
    std::vector<std::string> ProductIDs() const;
    /// Unknown names count as "Daily", which restarts rather than locking an offer for good.
    IAPOfferPurchaseType Purchase() const;
    bool InLevelWindow(int level) const { return StartLevel <= level && level < EndLevel; }
    bool RunsOn(int dayOfWeek) const { return std::ranges::find(ActiveDays, dayOfWeek) != ActiveDays.end(); }
    /// The product sold to a player of that segment ("None" for none).
    std::string ProductFor(std::string_view segment) const;
};

struct IAPOfferConfig {
    IAPOfferConfig();

    bool IsActive = false;
    /// Shown by the special offer button, never by the sales button.
    std::string SpecialOffer;
    /// "noads" stands for the no-ads product that the catalogue chose.
    std::vector<std::string> Order{"noads",       "vip_offer",    "olympic_offer",
                                   "4th_of_july", "summer_offer", "weekend_offer"};
    int SessionMaxOfferCount = 2;
    /// False: buying an offer closes its popup and drops the rest of the queue.
    bool ShowNextOfferOnBuy = false;
    std::vector<IAPOfferData> OfferDatas;
    JSON_FIELDS(IsActive, SpecialOffer, Order, SessionMaxOfferCount, ShowNextOfferOnBuy, OfferDatas)
};

}  // namespace game
