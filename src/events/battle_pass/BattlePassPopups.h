#pragma once
// The battle pass's small popups: skipping a tier, the rules page, and buying the premium pass.

#include "Prelude.h"

namespace game {

class BattlePass;

/// Asks whether to skip a tier against a rewarded video.
class BattlePassSkipTierPopupPanel : public Component {
public:
    void Initialize(Ref<BattlePass> controller);
    /// A new call replaces the action of the one before.
    void ShowPopup(std::string eventName, Rect buttonRect, Action onFinished);
    void HidePopup() { SceneObject()->SetActive(false); }

    Ref<ui::Button> yesButton;
    Ref<ui::Button> noButton;

private:
    void OnYesButtonClicked();
    void OnRewardedFinished();

    Ref<BattlePass> controller_;
    std::string eventName_;
    Rect buttonRect_;
    Action onFinished_;
};

/// The rules of the pass; its parts fade in one after the other.
class BattlePassInfoPanel : public Component {
public:
    /// One part of the page and how it fades in.
    struct AnimatedCanvasGroup {
        Ref<ui::Group> canvasGroup;
        float animationTime = 0.3f;
        float delay = 0.1f;
    };

    void Initialize();
    void ShowPopup(bool isNewEvent);
    void HidePopup();
    void SetAlphaValues(float alpha);

    Ref<ui::Button> exitButton;
    std::vector<AnimatedCanvasGroup> animationParts;

private:
    Routine FadeIn();
};

/// Sells the premium pass: its price on the button, and the lives it brings.
class BattlePassIAPPurchasePanel : public Component {
public:
    void Initialize(Ref<BattlePass> controller);
    void OpenPanel();
    void ClosePanel() { SceneObject()->SetActive(false); }

    Ref<ui::Button> closeButton;
    Ref<ui::Button> purchaseButton;
    Ref<ui::Text> livesText;
    Ref<Object> panel;

private:
    void RenderButton();
    Routine RenderWhenStoreReady();

    Ref<BattlePass> controller_;
    std::string productId_;
};

/// Thanks the player for the premium pass.
class BattlePassIAPCompleted : public Component {
public:
    void Initialize();
    void SetEnable(bool status);

    Ref<ui::Button> closeButton;
    Ref<ui::Button> continueButton;
    Ref<Object> panel;
};

}  // namespace game
