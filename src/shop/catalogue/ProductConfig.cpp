/*
 * Supplies the list of products and what each one grants. A gateway asks for the remote catalogue
 * first and falls back on a list built here in code. That list is put together by appending a pack
 * made by one of two helpers and then setting its remaining fields through `list.back()`, so each
 * such line must directly follow the append it belongs to.
 */
#include "shop/catalogue/ProductConfig.h"

#include "core/config/IConfigAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

// Fields not named here keep their defaults, so a pack grants nothing beyond its coins until the
// caller sets more on it.
ProductConfig Pack(std::string id, bool showInShop, int coins = 0) {
    return {.ProductId = std::move(id), .ShowInShop = showInShop, .Coins = coins};
}

/// A pack that an offer sells, at its list price. The shop shows it only on the card of a running offer.
ProductConfig OfferPack(std::string id, float price, std::string name, int coins, int lives, int boosters,
                        int doubleBus = 0) {
    // One number fills `Slots`, `Undo` and `PickPassenger` alike, while `DoubleBus` has its own.
    // The VIP offer's 5000, 180, 5, 5 thus gives 5000 coins, 180 minutes of lives and five of each
    // of the four boosters.
    return {.ProductId = std::move(id),
            .OriginalPrice = price,
            .ShowInShop = true,
            .Coins = coins,
            .UnlimitedLives = lives,
            .Slots = boosters,
            .Undo = boosters,
            .PickPassenger = boosters,
            .DoubleBus = doubleBus,
            .BundleName = std::move(name)};
}

/// What the built-in timed offers, the carousel's pages and the time-limited no-ads sell, so that each of them can be
/// bought without a remote catalogue.
void AddOfferPacks(std::vector<ProductConfig>& list) {
    list.push_back(OfferPack("vantor_vipoffer_remake", 9.99f, "VIP Offer", 5000, 180, 5, 5));
    list.push_back(OfferPack("vantor_olympicoffer", 4.99f, "Champion's Offer", 2500, 60, 3));
    list.push_back(OfferPack("vantor_4thofjuly_01", 4.99f, "Summer Offer", 2000, 120, 2));
    list.push_back(OfferPack("vantor_ladderoffer_2_iap_2", 2.99f, "Weekend Offer", 1500, 60, 0));
    // This offer holds only one kind of booster, so it passes 0 for the shared number and sets
    // `Undo` alone.
    list.back().Undo = 2;
    for (const auto& [id, name] : {std::pair{"vantor_thanksgivingoffer", "Thanksgiving Offer"},
                                   {"vantor_blackfridayoffer", "Black Friday Offer"},
                                   {"vantor_cybermondayoffer", "Cyber Monday Offer"},
                                   {"vantor_christmasoffer", "Christmas Delivery"},
                                   {"vantor_xmasmarketoffer", "Christmas Market"},
                                   {"vantor_santasoffer", "Santa's Sale"},
                                   {"vantor_lunaroffer", "Lunar New Year"},
                                   {"vantor_valentinesdayoffer", "Valentine's Day"},
                                   {"vantor_stpatricksdayoffer", "St. Patrick's Day"},
                                   {"vantor_easteroffer", "Easter Offer"},
                                   {"vantor_surfersoffer", "Surfers Offer"},
                                   {"vantor_goldenhouroffer", "Golden Hour"}})
        list.push_back(OfferPack(id, 4.99f, name, 2500, 60, 2, 2));
    // Shown only while ads are removed for a number of days at a time.
    list.push_back(Pack("vantor_noads_30days", true));
    // The pack carries only the flag: no field of `ProductConfig` says how many days it lasts.
    list.back().NoAds = true;
    list.back().OriginalPrice = 1.99f;
}

ShopConfig BuiltInCatalogue() {
    ShopConfig config;
    auto& list = config.Products;
    list.push_back(Pack("vantor_bundle_01", true, 500));
    list.back().NoAds = true;
    list.push_back(Pack("vantor_noads", false));
    list.back().NoAds = true;
    list.push_back(Pack("no_ads_new", true));
    list.back().NoAds = true;
    list.push_back(Pack("vantor_alladsremoval", false));
    list.back().NoAds = list.back().UnlimitedTickets = true;
    for (const auto& [id, coins] :
         {std::pair{"vantor_coins_01", 250}, {"vantor_coins_02", 750}, {"vantor_coins_03", 2500}})
        list.push_back(Pack(id, false, coins));
    for (const char* id : {"vantor_hearts_01", "vantor_hearts_02", "vantor_hearts_03"}) list.push_back(Pack(id, true));
    for (const auto& [id, tickets] :
         {std::pair{"vantor_rvticket_01", 3}, {"vantor_rvticket_02", 10}, {"vantor_rvticket_03", 20}}) {
        list.push_back(Pack(id, true));
        list.back().Tickets = tickets;
    }
    for (const auto& [id, coins] : {std::pair{"vantor_coins_11", 250},
                                    {"vantor_coins_12", 750},
                                    {"vantor_coins_13", 1600},
                                    {"vantor_coins_14", 4000},
                                    {"vantor_coins_15", 6500},
                                    {"vantor_coins_16", 12500}})
        list.push_back(Pack(id, false, coins));
    // The id is made from the amount, so 550 gives `vantor_coinpack_550`. A new amount also needs
    // a row under that id in `StorePrices`, or `LocalStore` will refuse to sell it.
    for (const int coins : {550, 2750, 5500, 13750, 27500, 55000})
        list.push_back(Pack(fmt::format("vantor_coinpack_{}", coins), true, coins));

    // Unlimited lives are counted in minutes, as every other pack counts them.
    list.push_back(Pack("vantor_unlimitedlives_coins_01", false, 1500));
    list.back().UnlimitedLives = 60;
    list.push_back(Pack("vantor_boosters_unlimitedlives_01", false));
    list.back().UnlimitedLives = 180;
    list.back().Undo = 15;
    list.push_back(Pack("vantor_boosters_coins_unlimitedlives_01", false, 5000));
    list.back().UnlimitedLives = 360;
    list.back().Slots = 10;
    list.push_back(Pack("vantor_noads_coins_unlimitedlives_01", false, 1000));
    list.back().NoAds = true;
    list.back().UnlimitedLives = 60;
    list.push_back(Pack("vantor_timed_ego_offer", false, 1000));
    list.back().Slots = 2;
    list.back().Undo = 3;
    list.back().PickPassenger = 5;
    // The sale pack is not a copy of the regular one: it holds 1300 coins and 120 minutes of
    // lives, against 1500 coins and 60 minutes.
    list.push_back(Pack("vantor_unlimitedlives_coins_01_sale", false, 1300));
    list.back().UnlimitedLives = 120;
    // The id is a `std::string_view`, which does not turn into a `std::string` without this
    // explicit conversion.
    list.push_back(Pack(std::string(kPremiumPassProductId), false));
    list.back().PremiumPass = true;
    AddOfferPacks(list);
    return config;
}

}  // namespace

// Any new field that grants something must be added here too. Amounts count only above zero, so a
// negative one from the remote catalogue is the same as none. Price, shop visibility, name and tag
// play no part.
bool ProductConfig::GrantsAnything() const {
    return NoAds || UnlimitedTickets || Coins > 0 || Tickets > 0 || UnlimitedLives > 0 || Slots > 0 || Undo > 0 ||
           PickPassenger > 0 || DoubleBus > 0 || MultiplyRewards > 0 || PremiumPass;
}

StoreConfigGateway::StoreConfigGateway() {
    config_ = ShopConfig::Remote();
    // The two lists are never merged: a remote catalogue with a single product replaces the whole
    // built-in list. An empty one is treated like a missing one. The built-in list is made anew
    // for each gateway that needs it, so a change to it through one gateway is not seen by
    // another.
    if (!config_ || config_->Products.empty()) config_ = std::make_shared<ShopConfig>(BuiltInCatalogue());
}

std::shared_ptr<ShopConfig> ShopConfig::Remote() {
    // The null default is what lets the gateway tell that there is no remote catalogue.
    return Service<IConfigAPI>()->DeserializeJson<ShopConfig>("SHOP_CONFIG_V3", nullptr);
}

}  // namespace game
