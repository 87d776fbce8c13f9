/*
 * Runs the pass's popups: the skip offer, the rules page, the premium purchase and its thank-you.
 * Each shows and hides its own scene object, while the actual work goes elsewhere: the skip popup
 * asks for a video through a controller event, and the purchase panel asks the controller to start
 * buying and then waits for the store's events. Initialize wires the buttons, so it has to run
 * before a popup is shown.
 */
#include "events/battle_pass/BattlePassPopups.h"

#include "aids/lives/LifeController.h"
#include "art/Kit.h"
#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "events/battle_pass/BattlePass.h"
#include "events/battle_pass/BattlePassRemoteConfigs.h"
#include "shop/catalogue/IAPManager.h"

namespace game {

void BattlePassSkipTierPopupPanel::Initialize(Ref<BattlePass> controller) {
    controller_ = std::move(controller);
    yesButton->onClick.Add(this, &BattlePassSkipTierPopupPanel::OnYesButtonClicked);
    noButton->onClick.Add(this, &BattlePassSkipTierPopupPanel::HidePopup);
}

void BattlePassSkipTierPopupPanel::ShowPopup(std::string eventName, Rect buttonRect, Action onFinished) {
    eventName_ = std::move(eventName);
    buttonRect_ = buttonRect;
    onFinished_ = std::move(onFinished);
    SceneObject()->SetActive(true);
}

void BattlePassSkipTierPopupPanel::OnYesButtonClicked() {
    const Ref<BattlePassSkipTierPopupPanel> self = this;
    // The action runs only from the finished callback. A video that was skipped does nothing, so
    // the popup stays open and the player can try again or decline.
    controller_->OnShowRewarded.Raise(
        eventName_, buttonRect_,
        [self] {
            if (self) self->OnRewardedFinished();
        },
        [] {});
}

void BattlePassSkipTierPopupPanel::OnRewardedFinished() {
    Call(onFinished_);
    HidePopup();
}

void BattlePassInfoPanel::Initialize() {
    exitButton->onClick.Add(this, &BattlePassInfoPanel::HidePopup);
}

void BattlePassInfoPanel::ShowPopup(bool /*isNewEvent*/) {
    SceneObject()->SetActive(true);
    StartRoutine(FadeIn());
}

void BattlePassInfoPanel::HidePopup() {
    SetAlphaValues(0);
    SceneObject()->SetActive(false);
}

void BattlePassInfoPanel::SetAlphaValues(float alpha) {
    for (const AnimatedCanvasGroup& part : animationParts) part.canvasGroup->SetAlpha(alpha);
}

Routine BattlePassInfoPanel::FadeIn() {
    // The page cannot be closed until the last part is in. Parts run strictly one after another:
    // with the default delay of 0.1 and fade of 0.3, three parts take 3 x 0.4 = 1.2 seconds.
    exitButton->SetInteractable(false);
    SetAlphaValues(0);
    for (const AnimatedCanvasGroup& part : animationParts) {
        co_await Seconds(part.delay);
        co_await Tween::Fade(part.canvasGroup, 1, part.animationTime);
    }
    exitButton->SetInteractable(true);
}

void BattlePassIAPPurchasePanel::Initialize(Ref<BattlePass> controller) {
    controller_ = std::move(controller);
    productId_ = BattlePassRemoteConfigs::Remote()->PremiumPassProductID;
    closeButton->onClick.Add(this, &BattlePassIAPPurchasePanel::ClosePanel);
    purchaseButton->onClick.Add(this, [this] {
        // Blocks a second tap while the purchase runs. RenderButton enables the button again,
        // after success as well as failure.
        purchaseButton->SetInteractable(false);
        controller_->BattlePassStartPremiumPurchaseProcess();
    });
    const auto iap = Service<IAPManager>();
    // The store reports every product here, so purchases of other products are filtered out.
    const auto redraw = [this](const std::string& productId) {
        if (productId == productId_) RenderButton();
    };
    iap->OnPurchaseProductSuccess.Add(this, [redraw](const std::string& id, bool) { redraw(id); });
    iap->OnPurchaseProductFailed.Add(this, [redraw](const std::string& id, const std::string&) { redraw(id); });
    livesText->SetText(fmt::format("{} lives instead of {}", Service<LifeController>()->PremiumMaxLives(),
                                   Service<LifeController>()->Config().MaxLives));
}

void BattlePassIAPPurchasePanel::OpenPanel() {
    SceneObject()->SetActive(true);
    kit::SpringIn(panel);
    StartRoutine(RenderWhenStoreReady());
}

Routine BattlePassIAPPurchasePanel::RenderWhenStoreReady() {
    // The store may not know its prices yet when the panel opens; the button is drawn once the
    // price is there.
    co_await Until([this] { return !Service<IAPManager>()->GetProductLocalizedPrice(productId_).empty(); });
    RenderButton();
}

void BattlePassIAPPurchasePanel::RenderButton() {
    const std::string price = Service<IAPManager>()->GetProductLocalizedPrice(productId_);
    // Without a price there is nothing to offer, so the button is hidden.
    purchaseButton->SceneObject()->SetActive(!price.empty());
    purchaseButton->SetText(price);
    purchaseButton->SetInteractable(true);
}

void BattlePassIAPCompleted::Initialize() {
    closeButton->onClick.Add(this, [this] { SetEnable(false); });
    continueButton->onClick.Add(this, [this] { SetEnable(false); });
}

void BattlePassIAPCompleted::SetEnable(bool status) {
    SceneObject()->SetActive(status);
    if (status) kit::SpringIn(panel);
}

}  // namespace game
