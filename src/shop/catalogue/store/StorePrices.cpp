/*
 * Holds the fixed price table that `LocalStore` sells from, joined to the catalogue by product id
 * alone. What a pack grants is set in the catalogue, so a title such as "2500 Coins" is only text
 * and must be kept in step with it by hand.
 */
#include "shop/catalogue/store/StorePrices.h"

#include "shop/catalogue/ProductConfig.h"

namespace game {

// The span looks into a table with static storage, so it stays valid after the call and callers
// may keep pointers to its rows, as `LocalStore` does while it builds a product.
std::span<const StorePrice> StorePrices() {
    // An id must match the catalogue's letter for letter. A product without a row, or with a price
    // of zero or less, is refused; if an id stood here twice, the first row would win. A row by
    // itself sells nothing until its id is passed to `LocalStore::Initialize`. Prices are in US
    // dollars and shown with two decimals, so 4.99 becomes "$4.99". They are separate from
    // `OriginalPrice`, which the spending segments use, so changing a price here does not move a
    // player to another segment.
    static constexpr std::array kPrices{
        StorePrice{"vantor_bundle_01", "No Ads Bundle", 4.99},
        StorePrice{"vantor_noads", "No Ads", 3.99},
        StorePrice{"vantor_noads_new", "No Ads", 3.99},
        StorePrice{"vantor_noads_30days", "No Ads for 30 days", 1.99},
        StorePrice{"no_ads_new", "No Ads", 3.99},
        StorePrice{"vantor_alladsremoval", "All Ads Removal", 6.99},
        StorePrice{"vantor_coins_01", "250 Coins", 0.99},
        StorePrice{"vantor_coins_02", "750 Coins", 2.99},
        StorePrice{"vantor_coins_03", "2500 Coins", 7.99},
        StorePrice{"vantor_hearts_01", "Hearts", 0.99},
        StorePrice{"vantor_hearts_02", "Hearts", 1.99},
        StorePrice{"vantor_hearts_03", "Hearts", 2.99},
        StorePrice{"vantor_rvticket_01", "3 Tickets", 0.99},
        StorePrice{"vantor_rvticket_02", "10 Tickets", 2.99},
        StorePrice{"vantor_rvticket_03", "20 Tickets", 4.99},
        StorePrice{"vantor_coins_11", "250 Coins", 0.99},
        StorePrice{"vantor_coins_12", "750 Coins", 2.99},
        StorePrice{"vantor_coins_13", "1600 Coins", 4.99},
        StorePrice{"vantor_coins_14", "4000 Coins", 9.99},
        StorePrice{"vantor_coins_15", "6500 Coins", 14.99},
        StorePrice{"vantor_coins_16", "12500 Coins", 24.99},
        StorePrice{"vantor_coinpack_550", "550 Coins", 1.99},
        StorePrice{"vantor_coinpack_2750", "2750 Coins", 8.99},
        StorePrice{"vantor_coinpack_5500", "5500 Coins", 16.99},
        StorePrice{"vantor_coinpack_13750", "13750 Coins", 39.99},
        StorePrice{"vantor_coinpack_27500", "27500 Coins", 74.99},
        StorePrice{"vantor_coinpack_55000", "55000 Coins", 139.99},
        StorePrice{"vantor_unlimitedlives_coins_01", "Coins and Lives", 4.99},
        StorePrice{"vantor_boosters_unlimitedlives_01", "Boosters and Lives", 6.99},
        StorePrice{"vantor_boosters_coins_unlimitedlives_01", "Mega Bundle", 19.99},
        StorePrice{"vantor_noads_coins_unlimitedlives_01", "No Ads, Coins and Lives", 9.99},
        StorePrice{"vantor_timed_ego_offer", "Special Offer", 4.99},
        StorePrice{"vantor_unlimitedlives_coins_01_sale", "Coins and Lives Sale", 2.99},
        StorePrice{"vantor_starterbundle", "Starter Bundle", 2.99},
        // The timed offers, the ladders and the end-game pages.
        StorePrice{"vantor_vipoffer_remake", "VIP Offer", 9.99},
        StorePrice{"vantor_olympicoffer", "Olympic Offer", 4.99},
        StorePrice{"vantor_4thofjuly_01", "Summer Offer", 4.99},
        StorePrice{"vantor_ladderoffer_2_iap_2", "Weekend Offer", 2.99},
        StorePrice{"vantor_thanksgivingoffer", "Thanksgiving Offer", 4.99},
        StorePrice{"vantor_blackfridayoffer", "Black Friday Offer", 4.99},
        StorePrice{"vantor_cybermondayoffer", "Cyber Monday Offer", 4.99},
        StorePrice{"vantor_christmasoffer", "Christmas Delivery Offer", 4.99},
        StorePrice{"vantor_xmasmarketoffer", "Christmas Market Offer", 4.99},
        StorePrice{"vantor_santasoffer", "Santa's Sale", 4.99},
        StorePrice{"vantor_lunaroffer", "Lunar New Year Offer", 4.99},
        StorePrice{"vantor_valentinesdayoffer", "Valentine's Day Offer", 4.99},
        StorePrice{"vantor_stpatricksdayoffer", "St. Patrick's Day Offer", 4.99},
        StorePrice{"vantor_easteroffer", "Easter Offer", 4.99},
        StorePrice{"vantor_surfersoffer", "Surfers Offer", 4.99},
        StorePrice{"vantor_goldenhouroffer", "Golden Hour Offer", 4.99},
        StorePrice{kPremiumPassProductId, "Premium Pass", 4.99},
    };
    // The array turns into a span without being copied, and its length follows the number of rows,
    // so adding a row needs no other change here.
    return kPrices;
}

}  // namespace game
