/*
 * Builds the rating dialog and the coin popup on one canvas in the system layer, puts a component
 * on each popup's root and hands it the widgets it works with. The rating dialog is reached
 * through the field of its displayer, the coin popup through the service locator.
 */
#include "flow/prompts/PromptsLayout.h"

#include "art/Kit.h"
#include "core/registry/ServiceLocator.h"
#include "flow/prompts/CoinsClaimedView.h"
#include "flow/prompts/RateUsDialog.h"
#include "flow/prompts/RateUsDisplayer.h"

namespace game {

namespace {

Ref<RateUsDialog> BuildRateUsDialog(ui::Node canvas) {
    const auto popup = kit::Popup(canvas, "RateUsDialog", "Enjoying the ride?");
    const ui::Node stars = popup.body.Child("Stars").Row(8);
    for (const float size : {110, 130, 160, 130, 110}) kit::Icon(stars, "star", size);
    kit::Paragraph(popup.body, "A rating helps other players find All Aboard.");

    const auto dialog = popup.root.Add<RateUsDialog>();
    // Both buttons have to be set before the dialog's OnCreate, which subscribes to their clicks.
    dialog->rateButton = kit::Button(popup.footer, "Rate the game", kit::Green).Named("RateButton");
    dialog->closeButton = popup.closeButton;
    return dialog;
}

Ref<CoinsClaimedView> BuildCoinsClaimedPopup(ui::Node canvas) {
    // Not closable: the way out is the claim button.
    const auto popup = kit::Popup(canvas, "CoinsClaimedPopup", "Coins for you!", {.closable = false});
    kit::Icon(popup.body, "coins_4", 280);

    const auto view = popup.root.Add<CoinsClaimedView>();
    view->bodyLabel = kit::Paragraph(popup.body, "");
    view->claimButton = kit::Button(popup.footer, "Claim", kit::Green).Named("ClaimButton");
    return view;
}

}  // namespace

void InstallPrompts() {
    const ui::Node canvas = kit::Canvas("Prompts", kit::kSystemLayer);
    canvas.Add<RateUsDisplayer>()->dialog = BuildRateUsDialog(canvas);
    ServiceLocator::Add<CoinsClaimedView>(BuildCoinsClaimedPopup(canvas));
}

}  // namespace game
