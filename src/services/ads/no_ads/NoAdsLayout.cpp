/*
 * Builds the no-ads button and the offer and success popups on one canvas, then hands them to the
 * NoAdsManager on that same canvas. The builders only create nodes and fill in the fields of the
 * views; the manager decides when a popup is rendered and whether the button is visible.
 */
#include "services/ads/no_ads/NoAdsLayout.h"

#include "art/Kit.h"
#include "core/hud/HUDMember.h"
#include "flow/launchpad/SideColumnMember.h"
#include "services/ads/no_ads/NoAdsMainButton.h"
#include "services/ads/no_ads/NoAdsManager.h"
#include "services/ads/no_ads/NoAdsPopupOfferView.h"
#include "services/ads/no_ads/NoAdsPopupSuccessView.h"

namespace game {
namespace {

Ref<NoAdsMainButton> BuildMainButton(ui::Node canvas) {
    // The HUD shows and hides the holder; ownership decides over the button inside.
    const ui::Node holder = canvas.Child("NoAdsHUD").Column();
    holder.Add<SideColumnMember>();
    holder.Add<HUDMember>(HUDElement::NoAds);

    const auto button = kit::BareButton(holder, "NoAdsButton", {170, 200});
    kit::Box(button->face, "Plate", kit::Chunky(kit::Purple, 40, 10)).Size(156, 156).At(0, 16);
    kit::Icon(button->face, "no_ads", 124).At(0, 24);
    kit::Label(button->face, "No Ads", 42, 170).At(0, -60);

    // Sits on the button and not on the holder, so that the manager can switch the button off for
    // owners without touching what the HUD controls.
    const auto view = button.Add<NoAdsMainButton>();
    view->button = button;
    // Left empty here; NoAdsMainButton::Initialize writes the number of days and decides whether
    // it shows.
    view->limitedTimeText = kit::Label(button->face, "", 32, 170).At(0, -100);
    return view;
}

void BuildEmblem(ui::Node body) {
    const ui::Node emblem = body.Child("Emblem").Size(400, 380);
    kit::Sunburst(emblem, 480);
    kit::Breathe(kit::Icon(emblem, "no_ads", 300));
}

void BuildBenefit(ui::Node body, std::string sprite, std::string text) {
    const ui::Node row = kit::Box(body, "Benefit", kit::Flat(kit::kSand.WithAlpha(0.55f), 30)).Size(720, 96);
    kit::Icon(row, std::move(sprite), 68).Anchor(ui::kMiddleLeft).At(60, 0);
    kit::Caption(row, std::move(text), 42, 580).Dock(ui::kMiddleLeft).At(116, 0);
}

Ref<NoAdsPopupOfferView> BuildOfferPopup(ui::Node canvas) {
    const auto popup = kit::Popup(canvas, "NoAdsOfferPopup", "No Ads", {.swatch = kit::Purple});
    const auto view = canvas.Add<NoAdsPopupOfferView>();
    BuildEmblem(popup.body);
    view->period = kit::Caption(popup.body, "", 60, 720);
    BuildBenefit(popup.body, "check", "No ads between levels");
    BuildBenefit(popup.body, "check", "No banner");
    // Holds because WatchRewardedAds does not look at the no-ads flag, which blocks only
    // interstitials and banner loads.
    BuildBenefit(popup.body, "video", "Bonus videos stay");

    view->holderPopup = popup.root;
    view->btnAccept = kit::Button(popup.footer, "Remove ads", kit::Green).Named("AcceptButton");
    // Closing the popup counts as declining, so there is no separate button for it.
    view->btnDecline = popup.closeButton;
    return view;
}

Ref<NoAdsPopupSuccessView> BuildSuccessPopup(ui::Node canvas) {
    const auto popup =
        kit::Popup(canvas, "NoAdsSuccessPopup", "Thank you!", {.swatch = kit::Purple, .closable = false});
    const auto view = canvas.Add<NoAdsPopupSuccessView>();
    BuildEmblem(popup.body);
    view->holderPopup = popup.root;
    view->description = kit::Paragraph(popup.body, "");
    view->btnAccept = kit::Button(popup.footer, "Great!", kit::Green).Named("ContinueButton");
    view->confetti = kit::Confetti(popup.root);
    return view;
}

}  // namespace

void InstallNoAds() {
    const ui::Node canvas = kit::Canvas("NoAds", kit::kRewardLayer - 10);
    const auto manager = canvas.Add<NoAdsManager>();
    // The manager's OnCreate reads the sorting order of this canvas and its Start uses mainButton,
    // so these fields must be filled before those run.
    manager->noAdsCanvas = canvas->Find<ui::Canvas>();
    // The canvas normally rests 10 below the reward layer; while the manager's own offer is open
    // it takes this order, 10 above the wallet layer.
    manager->offerSortingOrder = kit::kWalletLayer + 10;
    manager->mainButton = BuildMainButton(canvas);
    manager->noAdsPopupOfferView = BuildOfferPopup(canvas);
    manager->noAdsPopupSuccessView = BuildSuccessPopup(canvas);
}

}  // namespace game
