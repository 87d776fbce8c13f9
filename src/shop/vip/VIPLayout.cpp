/*
 * Builds the popup that thanks the player for a delivered VIP, on a canvas of its own in the popup
 * layer. It is made without a way to close it, so one of the two claim buttons has to end it, and
 * the reward and button texts stay empty until the view renders an offer.
 */
#include "shop/vip/VIPLayout.h"

#include "art/Kit.h"
#include "shop/vip/VIPMediator.h"
#include "shop/vip/VIPOfferView.h"

namespace game {

Ref<VIPMediator> BuildVIPOffer() {
    const ui::Node canvas = kit::Canvas("VIPOffer", kit::kPopupLayer);
    const auto popup =
        kit::Popup(canvas, "VIPOfferPopup", "VIP delivered!", {.swatch = kit::Purple, .closable = false});
    const auto view = popup.root.Add<VIPOfferView>();
    view->holder = popup.root;
    const ui::Node picture = popup.body.Child("Picture").Size(420, 320);
    kit::Sunburst(picture, 460);
    kit::Breathe(kit::Icon(picture, "mechanic_vip", 260));
    kit::Paragraph(popup.body, "Thanks for the ride!\nHere is a tip:", 46, 720);
    view->reward = kit::Label(popup.body, "", 96, 700);
    view->multiplyButton = kit::Button(popup.footer, "", kit::Purple).Named("VIPMultiplyButton");
    view->baseButton = kit::Button(popup.footer, "", kit::Green).Named("VIPClaimButton");
    const auto mediator = canvas.Add<VIPMediator>();
    mediator->offerView = view;
    return mediator;
}

}  // namespace game
