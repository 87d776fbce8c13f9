/*
 * Builds the heads-up canvas at the popup layer and hands its panels to the controller placed on
 * that same canvas.
 */
#include "flow/headsup/HeadsUpLayout.h"

#include "art/Kit.h"
#include "flow/headsup/HeadsUpMultipleBus.h"
#include "flow/headsup/HeadsUpPanelController.h"

namespace game {

namespace {

Ref<HeadsUpMultipleBus> BuildMultipleBusPanel(ui::Node canvas) {
    // With closing turned off, the Continue button, which pays the gift, is the way out that this
    // layout offers.
    const auto popup = kit::Popup(canvas, "HeadsUpMultipleBus", "Heads up!", {.closable = false});
    kit::Icon(popup.body, "booster_double_bus", 240);
    kit::Paragraph(popup.body, "The double bus has retired. Here is a little something to make up for it.");
    const ui::Node gift = popup.body.Child("Gift").Row(20);
    kit::Icon(gift, "coins_3", 170);

    const auto panel = popup.root.Add<HeadsUpMultipleBus>();
    // Left empty here, as the panel writes the configured amount whenever it is enabled.
    panel->coinText = kit::Label(gift, "", 100);
    panel->continueButton = kit::Button(popup.footer, "Continue", kit::Green).Named("ContinueButton");
    return panel;
}

}  // namespace

void InstallHeadsUp() {
    const ui::Node canvas = kit::Canvas("HeadsUp", kit::kPopupLayer);
    canvas.Add<HeadsUpPanelController>()->panels = {BuildMultipleBusPanel(canvas)};
}

}  // namespace game
