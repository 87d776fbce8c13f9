#pragma once

#include "Prelude.h"
#include "core/storage/StoredValue.h"

namespace game {

/// What the offers and the starter bundle have sold, a family's key ending in the product's id. Players' devices hold
/// these keys, odd spellings and all.
class OfferPrefs {
public:
    using Text = std::string_view;

    /// The flag of earlier versions, which the start-up turns into the count.
    PREFERENCE_BY(Text, bool, StarterBundleProductBought, "iap_starter_bundle_purchases_{}")
    PREFERENCE(int, StarterBundleBuyCount, "iap_starter_bundle_purchase_count")
    PREFERENCE_BY(Text, int, IAPOfferPurchasedCount, "iap_offer_purchased_count{}")
    PREFERENCE_BY(Text, int, IAPOfferPurchasedDay, "iap_offer_purchased_day{}")
};

}  // namespace game
