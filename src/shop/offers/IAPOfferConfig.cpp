/*
 * Reads the timed offers' configuration and answers which product an offer sells. The constructor
 * provides a built-in list, and the methods split the comma-separated product text, whose first id
 * is the default.
 */
#include "shop/offers/IAPOfferConfig.h"

#include "core/config/RemoteValues.h"

namespace game {

std::shared_ptr<IAPOfferConfig> RemoteValues::IAPOfferConfig() {
    return DeserializeJson<game::IAPOfferConfig>("iap_offer_config_v6");
}

IAPOfferConfig::IAPOfferConfig() {
    const auto offer = [](std::string id, std::string product, std::vector<int> days, int maxBuyCount,
                          std::string purchaseType) {
        IAPOfferData data;
        data.ID = std::move(id);
        data.ProductID = std::move(product);
        data.IsActive = true;
        data.ActiveDays = std::move(days);
        data.MaxBuyCount = maxBuyCount;
        data.PurchaseType = std::move(purchaseType);
        data.DiscountValue = "%40 OFF!";
        data.StartLevel = 2;
        data.EndLevel = 9999;
        data.CoinAmount = 500;
        return data;
    };
    OfferDatas = {
        offer("noads", "noads", {0, 1, 2, 3, 4, 5, 6}, 1, "Lifetime"),
        offer("vip_offer", "vantor_vipoffer_remake", {1, 2, 4, 5}, 2, "Daily"),
        offer("olympic_offer", "vantor_olympicoffer", {0, 1, 4, 5}, 2, "Daily"),
        offer("4th_of_july", "vantor_4thofjuly_01", {0, 2, 3, 6}, 2, "Daily"),
        offer("summer_offer", "vantor_4thofjuly_01", {0, 1, 5}, 2, "Daily"),
        offer("weekend_offer", "vantor_ladderoffer_2_iap_2", {0, 2, 6}, 2, "Daily"),
    };
}

// "a,b" gives "a" and "b"; text without a comma gives one entry, so the list is never empty.
std::vector<std::string> IAPOfferData::ProductIDs() const {
    std::vector<std::string> ids;
    size_t start = 0;
    while (true) {
        const size_t comma = ProductID.find(',', start);
        ids.push_back(ProductID.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return ids;
        start = comma + 1;
    }
}

std::string IAPOfferData::GetProductID() const {
    // Without a comma, find returns npos and substr keeps the whole text.
    return ProductID.substr(0, ProductID.find(','));
}

IAPOfferPurchaseType IAPOfferData::Purchase() const {
    // Any text other than exactly "Lifetime" counts as Daily.
    return PurchaseType == "Lifetime" ? IAPOfferPurchaseType::Lifetime : IAPOfferPurchaseType::Daily;
}

std::string IAPOfferData::ProductFor(std::string_view segment) const {
    // The segment "None" skips the table, so it gets the default product even if an entry bears
    // that name. A segment without an entry falls back to the same default.
    if (segment != "None") {
        for (const IAPOfferSegmentData& entry : Segments) {
            if (entry.ID == segment) return entry.ProductID;
        }
    }
    return GetProductID();
}

}  // namespace game
