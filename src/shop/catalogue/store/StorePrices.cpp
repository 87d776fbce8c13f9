#include "shop/catalogue/store/StorePrices.h"

namespace game {

std::span<const StorePrice> StorePrices() {
    static constexpr std::array kPrices{
        StorePrice{"vantor_bundle_01", 4.99},
        StorePrice{"vantor_noads", 3.99},
        StorePrice{"vantor_noads_new", 3.99},
        StorePrice{"vantor_noads_30days", 1.99},
        StorePrice{"no_ads_new", 3.99},
        StorePrice{"vantor_alladsremoval", 6.99},
        StorePrice{"vantor_coins_01", 0.99},
        StorePrice{"vantor_coins_02", 2.99},
        StorePrice{"vantor_coins_03", 7.99},
        StorePrice{"vantor_hearts_01", 0.99},
        StorePrice{"vantor_hearts_02", 1.99},
        StorePrice{"vantor_hearts_03", 2.99},
        StorePrice{"vantor_rvticket_01", 0.99},
        StorePrice{"vantor_rvticket_02", 2.99},
        StorePrice{"vantor_rvticket_03", 4.99},
        StorePrice{"vantor_coins_11", 0.99},
        StorePrice{"vantor_coins_12", 2.99},
        StorePrice{"vantor_coins_13", 4.99},
        StorePrice{"vantor_coins_14", 9.99},
        StorePrice{"vantor_coins_15", 14.99},
        StorePrice{"vantor_coins_16", 24.99},
        StorePrice{"vantor_coinpack_550", 1.99},
        StorePrice{"vantor_coinpack_2750", 8.99},
        StorePrice{"vantor_coinpack_5500", 16.99},
        StorePrice{"vantor_coinpack_13750", 39.99},
        StorePrice{"vantor_coinpack_27500", 74.99},
        StorePrice{"vantor_coinpack_55000", 139.99},
        StorePrice{"vantor_unlimitedlives_coins_01", 4.99},
        StorePrice{"vantor_boosters_unlimitedlives_01", 6.99},
        StorePrice{"vantor_boosters_coins_unlimitedlives_01", 19.99},
        StorePrice{"vantor_noads_coins_unlimitedlives_01", 9.99},
        StorePrice{"vantor_timed_ego_offer", 4.99},
        StorePrice{"vantor_unlimitedlives_coins_01_sale", 2.99},
        StorePrice{"vantor_starterbundle", 2.99},
    };
    return kPrices;
}

}  // namespace game
