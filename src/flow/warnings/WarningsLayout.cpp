/*
 * Builds the warning popups in code on one shared canvas. Each builder makes a popup, adds its
 * view component to the popup's root and then hands the created texts, buttons and pictures to the
 * view's fields. The views rely on these references, so a part that is renamed or left out here
 * has to be followed up in the view class.
 */
#include "flow/warnings/WarningsLayout.h"

#include "aids/lives/EndGameOffers.h"
#include "aids/lives/LossWarnings.h"
#include "aids/lives/LossWarningsLayout.h"
#include "art/Kit.h"
#include "core/widgets/SimpleButtonView.h"
#include "flow/warnings/BombLoseView.h"
#include "flow/warnings/ExitGameWarningView.h"
#include "flow/warnings/SimpleOfferView.h"

namespace game {
namespace {

constexpr float kPictureSize = 250;
constexpr Vec2 kMainButtonSize{640, 170};

void BuildBombLose(ui::Node canvas) {
    const auto popup = kit::Popup(canvas, "BombLosePopup", "Boom!", {.swatch = kit::Red});
    const auto view = popup.root.Add<BombLoseView>();
    // The same node goes to BuildLossWarnings as the popup's normal content, so the picture has to
    // be built first.
    const ui::Node normal = LossPicture(popup.body, "Default", "bomb", "Undo the explosion and keep playing!");
    BuildLossWarnings(popup.body, popup.title, normal, view->warnings);
    view->warnings.titleString = "Boom!";

    view->buttonUndo =
        SimpleButtonView::On(kit::Button(popup.footer, "UNDO", kit::Green, kMainButtonSize).Named("UndoButton"));
    BuildGiveUpButtons(popup.footer, popup.closeButton, *view);
    // The offers reach the view through this callback, so view->offers is set when the callback
    // runs and not by building the popup itself.
    LeaveOfferPlace(popup.panel, [view](Ref<EndGameOffers> offers) { view->offers = offers; });
}

void BuildExitWarning(ui::Node canvas) {
    const auto popup = kit::Popup(canvas, "ExitGameWarning", "Leave level?");
    const auto view = popup.root.Add<ExitGameWarningView>();
    // Both life pictures sit in one column, which lets BuildLossWarnings take them as a single
    // normal content node.
    const ui::Node normal = popup.body.Child("Default").Size(700, 0).Column(0);
    view->loseLife = LossPicture(normal, "LoseLife", "heart_broken", "You will lose a life!");
    view->unlimitedLives =
        LossPicture(normal, "UnlimitedLives", "heart_infinite", "Your lives are unlimited: leaving is free.");
    BuildLossWarnings(popup.body, popup.title, normal, view->warnings);
    view->warnings.titleString = "Leave level?";

    view->keepPlaying = SimpleButtonView::On(
        kit::Button(popup.footer, "Keep playing", kit::Green, kMainButtonSize).Named("KeepPlayingButton"));
    const GiveUpButtonParts leave = BuildGiveUpButton(popup.footer, "Leave");
    leave.button->SceneObject()->SetName("LeaveButton");
    view->buttonGiveUp = leave.button;
    view->buttonLoseLife = leave.loseLifeIcon;
    view->buttonUnlimitedLives = leave.unlimitedIcon;
    view->closeButton = popup.closeButton;
}

void BuildKeepPlayingOffer(ui::Node canvas) {
    // Refusing goes through the footer's reject button, as the popup is made not closable. The
    // title, caption and button texts given here stand until SimpleOfferView::Render replaces
    // them.
    const auto popup = kit::Popup(canvas, "LevelFailedPopup", "LEVEL FAILED", {.swatch = kit::Red, .closable = false});
    const auto view = popup.root.Add<LevelFailedPopupView>();
    view->title = popup.title;
    kit::Icon(popup.body, "heart_broken", kPictureSize);
    view->offerLabel = kit::Caption(popup.body, "KEEP PLAYING", 60, 700);
    view->acceptOfferCoins = kit::Button(popup.footer, "", kit::Green, kMainButtonSize).Named("AcceptOfferButton");
    // The button is created with an empty text because Render writes the coin cost into this same
    // label.
    view->coinCostLabel = view->acceptOfferCoins->label;
    // As wide as the green button but lower, 640 by 110 against 640 by 170.
    view->close = kit::BareButton(popup.footer, "RejectOfferButton", {kMainButtonSize.x, 110});
    view->closeLabel = kit::Label(view->close->face, "TAP TO CONTINUE", 48, kMainButtonSize.x);
}

}  // namespace

void InstallWarnings() {
    const ui::Node canvas = kit::Canvas("Warnings", kit::kPopupLayer);
    BuildBombLose(canvas);
    BuildExitWarning(canvas);
    BuildKeepPlayingOffer(canvas);
}

}  // namespace game
