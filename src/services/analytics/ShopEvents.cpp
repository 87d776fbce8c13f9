// What ads, offers and purchases report.

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/ads/AdSources.h"
#include "core/analytics/ITrackAPI.h"
#include "core/registry/ServiceLocator.h"
#include "services/analytics/TrackAPI.h"
#include "services/analytics/TrackedValues.h"
#include "shop/catalogue/IAPManager.h"

namespace game {
namespace {

// Asks the gameplay service at the moment of the call, so offers carry the level as it is then,
// while the rewarded video and interstitial events below read the stored level_.
int CurrentLevel() {
    return Service<ILevelBasedGameplayAPI>()->CurrentLevel();
}

// The id is the one IAPManager::ChooseNoAdsProduct settled on, so the no-ads events follow
// whichever product is offered, for good or for a limited time.
std::string NoAdsProduct() {
    return Service<IAPManager>()->noAdsProductId;
}

}  // namespace

// The suffix tells how the popup came up: "x_popup_shown" becomes "x_popup_shown_forced" when
// forced is true and "x_popup_shown_mainmenu" when it is not.
void ITrackAPI::TrackOffer(Text name, bool forced, Fields fields) {
    Track(fmt::format("{}_{}", name, forced ? "forced" : "mainmenu"), CurrentLevel(), fields);
}

// Sends the name untouched, so a caller that needs the forced or main menu suffix has to use the
// other overload.
void ITrackAPI::TrackOffer(Text name, Fields fields) {
    Track(name, CurrentLevel(), fields);
}

// Builds one event name per source and step, so the step texts passed by the callers below are
// part of the names and changing one starts a new event.
void ITrackAPI::TrackRewardedVideo(RewardedVideoSource source, Text step) {
    Track(fmt::format("rw_{}_{}", NameOf(source), step), {{"gameplaymode", kGameplayMode}, {"level", level_}});
}

// Timed offers

void ITrackAPI::IAPOfferShown(Text productId, bool forced) {
    TrackOffer(fmt::format("{}_popup_shown", productId), forced, {});
}

void ITrackAPI::IAPOfferClaimed(Text productId, bool forced) {
    TrackOffer(fmt::format("{}_popup_claimed", productId), forced, {});
}

void ITrackAPI::IAPOfferClosed(Text productId, bool forced) {
    TrackOffer(fmt::format("{}_popup_closed", productId), forced, {});
}

// Ads

void ITrackAPI::TrackRewardedVideoImpression(RewardedVideoSource source) {
    TrackRewardedVideo(source, "impression");
}

void ITrackAPI::TrackRewardedVideoCompleted(RewardedVideoSource source) {
    TrackRewardedVideo(source, "completed");
}

// The step is spelled "tapped" although the method says clicked; look for the event under that
// word.
void ITrackAPI::TrackRewardedVideoClicked(RewardedVideoSource source) {
    TrackRewardedVideo(source, "tapped");
}

// The mode goes out under two keys, "gameplaymode" and "mode", with the same value.
void ITrackAPI::TrackInterstitialAds() {
    Track("ad_int_impression", {{"gameplaymode", kGameplayMode}, {"level", level_}, {"mode", kGameplayMode}});
}

void ITrackAPI::TrackAdIsNotReady(Text adType, Text source) {
    Track("ad_is_not_ready", {{"ad_type", adType}, {"source", source}});
}

// No-ads

void ITrackAPI::TrackNoAdsUITapped() {
    Track("iap_item_tapped", {{"item_name", NoAdsProduct()}, {"source", "main_ui"}});
}

void ITrackAPI::TrackNoAdsAutomaticallyOffered() {
    Track("iap_item_popup_opened", {{"item_name", NoAdsProduct()}, {"source", "after_first_interstitial"}});
}

void ITrackAPI::TrackNoAdsAccepted() {
    Track("iap_item_popup_accepted", {{"item_name", NoAdsProduct()}});
}

void ITrackAPI::TrackNoAdsRejected() {
    Track("iap_item_popup_rejected", {{"item_name", NoAdsProduct()}});
}

// Settings, shop and skins

void TrackAPI::TrackColorBlindActivated(Text isActive) {
    Track("color_blind_mode_activated", {{"is_active", isActive}});
}

void ITrackAPI::TrackShopOpened() {
    Track("shop_opened_in_home", {});
}

void ITrackAPI::TrackSkinsOpened() {
    Track("skins_opened_in_home", {});
}

void ITrackAPI::ProductTapped(Text productId, Text source) {
    Track("iap_item_tapped", {{"item_name", productId}, {"source", source}});
}

void ITrackAPI::TrackProductPurchased(Text productId, Text source, double price, Text currency) {
    Track("iap_item_purchased",
          {{"item_name", productId}, {"source", source}, {"price", price}, {"currency", currency}});
}

void ITrackAPI::TrackSaleButtonTapped() {
    Track("sale_button_tapped", {});
}

void ITrackAPI::TrackSkinPurchased(BusSkin skin, Text source) {
    Track("shop_item_purchased", {{"skin", NameOf(skin)}, {"source", source}});
}

// The source is accepted but not sent, and the skin goes under "item_id", whereas a purchase names
// it "skin".
void ITrackAPI::TrackSkinEquipped(BusSkin skin, Text /*source*/) {
    Track("skin_equipped", {{"item_id", NameOf(skin)}});
}

// Sends the signed change and the new balance: going from 500 to 450 coins reports -50 and 450.
void TrackAPI::TrackCoinChange(Text source, int from, int to) {
    TrackTransaction("coin", source, to - from, to);
}

void TrackAPI::TrackBoosterChange(BoosterType boosterType, Text source, int from, int to) {
    TrackTransaction(TransactionType(boosterType), source, to - from, to);
}

// VIP offer

void ITrackAPI::TrackVIPOfferAccepted() {
    Track("vip_offer_accepted");
}

void ITrackAPI::TrackVIPOfferRejected() {
    Track("vip_offer_rejected");
}

void ITrackAPI::TrackVIPOfferShown() {
    Track("vip_offer_shown");
}

}  // namespace game
