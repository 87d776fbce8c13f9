/*
 * Builds the compact shop's popups in code and hands them to one mediator. Two small tables give
 * each booster and power-up its name, title and icon, and BoosterPopup and PowerUpPopup turn a
 * table entry into a popup with its view component. Price and count texts start empty because the
 * views fill them in whenever they are rendered. The mediator finds power-up views by position, so
 * the order of that table matters beyond this code.
 */
#include "shop/compact/CompactLayout.h"

#include "art/Kit.h"
#include "shop/compact/ShopCompactPopupMediator.h"
#include "shop/compact/ShopCompactPopupViews.h"
#include "shop/screen/ShopLayout.h"

namespace game {
namespace {

// `name` goes into object names, so AddSlots gives CompactAddSlotsPopup and BuyAddSlotsButton;
// `title` is what the player reads.
struct Look {
    std::string_view name;
    std::string_view title;
    std::string_view icon;
};

// BuildCompactShop picks these by position, 0 to 3, so a reordered entry would put the wrong title
// and picture on a view.
constexpr std::array kBoosterLooks{
    Look{"Undo", "Undo", "booster_undo"}, Look{"AddSlots", "Extra places", "booster_slots"},
    Look{"PickPassenger", "Pick a passenger", "booster_pick"}, Look{"DoubleBus", "Double bus", "booster_double_bus"}};
/// By power-up id.
constexpr std::array kPowerUpLooks{Look{"ColorRemoval", "Colour removal", "powerup_color"},
                                   Look{"MechanicRemoval", "Mechanic removal", "powerup_mechanic"},
                                   Look{"AddTile", "Extra tile", "powerup_slot"},
                                   Look{"ExtraTime", "Extra time", "powerup_time"}};

// Hands the icon's image back through `image` for callers that change the sprite later; with a
// null pointer that step is skipped.
ui::Node Picture(ui::Node body, std::string_view icon, Ref<ui::Image>* image = nullptr) {
    const ui::Node picture = body.Child("Picture").Size(420, 320);
    kit::Sunburst(picture, 460);
    const auto shown = kit::Icon(picture, std::string(icon), 260);
    if (image) *image = shown;
    return picture;
}

Ref<ShopCompactPopupBoosterView> BoosterPopup(ui::Node canvas, const Look& look) {
    const auto popup = kit::Popup(canvas, fmt::format("Compact{}Popup", look.name), std::string(look.title));
    const auto view = popup.root.Add<ShopCompactPopupBoosterView>();
    view->holder = popup.root;
    Ref<ui::Image> image;
    const ui::Node picture = Picture(popup.body, look.icon, &image);
    // Kept so that ChangeBoosterImages can swap in another sprite and size.
    view->boosterImages = {image};
    view->textCounter = kit::Label(picture, "", 90).Anchor(ui::kBottomRight).At(-70, 40);
    kit::Paragraph(popup.body, "Top up and keep going!", 46, 720);
    view->buttonBuy = kit::Button(popup.footer, "", kit::Green).Named(fmt::format("Buy{}Button", look.name));
    view->buttonClose = popup.closeButton;
    return view;
}

Ref<ShopCompactPopupPowerUpView> PowerUpPopup(ui::Node canvas, const Look& look) {
    const auto popup = kit::Popup(canvas, fmt::format("Compact{}Popup", look.name), std::string(look.title));
    const auto view = popup.root.Add<ShopCompactPopupPowerUpView>();
    view->holder = popup.root;
    Picture(popup.body, look.icon);
    kit::Paragraph(popup.body, "Start the level with it!", 46, 720);
    view->buttonBuy = kit::Button(popup.footer, "", kit::Green).Named(fmt::format("Buy{}Button", look.name));
    view->buttonClose = popup.closeButton;
    return view;
}

}  // namespace

Ref<ShopCompactPopupMediator> BuildCompactShop() {
    const ui::Node canvas = kit::Canvas("CompactShop", kit::kPopupLayer);
    const auto mediator = canvas.Add<ShopCompactPopupMediator>();
    mediator->compactPopupUndoView = BoosterPopup(canvas, kBoosterLooks[0]);
    mediator->compactPopupAddSlotsView = BoosterPopup(canvas, kBoosterLooks[1]);
    mediator->compactPopupPickPassengerView = BoosterPopup(canvas, kBoosterLooks[2]);
    mediator->compactPopupDoubleBusView = BoosterPopup(canvas, kBoosterLooks[3]);
    // The index is the power-up id: entry 2, AddTile, becomes the view that id 2 opens. The table
    // must not outgrow `powerUpViews`.
    for (size_t i = 0; i < kPowerUpLooks.size(); ++i)
        mediator->powerUpViews[i] = PowerUpPopup(canvas, kPowerUpLooks[i]);
    mediator->compactPopupCoinsView = BuildCompactCoinsPopup(canvas);
    return mediator;
}

}  // namespace game
