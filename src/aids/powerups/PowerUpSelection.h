#pragma once

#include "Prelude.h"
#include "board/level/LevelEnums.h"

namespace game {

struct LevelConfig;
class PowerUpTutorial;

enum class PowerUpState { Locked, Unlocked, Selected, Unlimited };

/// One card of the choice: its look in each state, with the stock or a free badge.
class PowerUpView : public Component {
public:
    void Render(PowerUpState state, int amount);

    int powerUpId = 0;
    Ref<ui::Button> button;
    std::array<Ref<Object>, 4> stateHolders;
    Ref<Object> plusIcon;
    Ref<Object> freeHolder;
    Ref<Object> amountHolder;
    Ref<ui::Text> amountText;
    Ref<ui::Text> unlimitedText;
    Ref<ui::Text> lockText;
    PowerUpState state = PowerUpState::Locked;
};

/// The cards and the player's choice among them; the popup and the retry form each hold one.
class PowerUpSelectionManager : public Component {
public:
    void InitializePowerUps();
    void Select(int id);
    PowerUpState GetPowerUpState(int id) const;
    void UpdatePowerUpView(int id);
    void UpdateAllPowerUpViews();
    void DeselectAll();
    /// Spends the choice, with every unlimited power-up added, on the coming level.
    void ApplyPowerUps();
    void BuyAndSelectPowerUp(int id);

    std::vector<Ref<PowerUpView>> powerUpViews;

    /// Shared by every selection: a card has just been chosen.
    static Event<int>& OnPowerUpSelected();

private:
    void Start() override;
    void OpenPowerUpShop(int id);
    Ref<PowerUpView> ViewOf(int id) const;

    std::vector<int> selectedPowerUpIds_;
    float shown_ = 0;
};

/// The level's record that the choice is made for: the stage being played, or the first of the coming level.
std::shared_ptr<const LevelConfig> ChoiceLevelRecord();

/// The popup before a level: its number, the mechanics it holds, and the power-up cards.
class PowerUpPopupManager : public Component {
public:
    void ShowPopup(Action onPlayTapped, Action onCancel);
    void HidePopup();

    Ref<PowerUpSelectionManager> selectionManager;
    Ref<PowerUpTutorial> tutorial;
    Ref<ui::Button> playButton;
    Ref<ui::Button> cancelButton;
    Ref<ui::Text> title;
    /// One icon for each kind of mechanic, in the order that the level file lists them.
    std::map<ObstacleType, Ref<Object>> obstacleIcons;
    Ref<Object> obstacleRow;
    Ref<Object> noObstaclesText;

private:
    void OnCreate() override;
    void ShowObstacles(const std::vector<ObstacleType>& types);
    void Cancel();

    Action onPlayTapped_;
    Action onCancel_;
};

/// The same choice before another attempt at a failed level.
class PowerUpFailPopup : public Component {
public:
    void RenderPopup(Action onPlayTapped);

    Ref<PowerUpSelectionManager> selectionManager;
    Ref<ui::Button> playButton;

private:
    void OnCreate() override;

    Action onPlayTapped_;
};

/// The first time a power-up is offered while the player owns none, it gives two and points at its card.
class PowerUpTutorial : public Component {
public:
    void CheckForTutorials();
    bool CanShowTutorial(int id) const;
    void ShowTutorial(int id);
    void CompleteTutorial();
    /// Puts the hand and the hint away and gives Play back. A tutorial that has not been completed still is at the
    /// next card chosen.
    void HideTutorial();

    Ref<PowerUpSelectionManager> selectionManager;
    Ref<ui::Button> playButton;
    Ref<Object> tutorialHandHolder;
    Ref<Object> tutorialHand;
    Ref<Object> hint;

private:
    void LateUpdate() override;

    /// The card the hand points at, followed as the popup lays itself out.
    Ref<PowerUpView> target_;
    Tween handPulse_;
    int currentId_ = -1;
};

}  // namespace game
