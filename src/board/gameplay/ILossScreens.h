#pragma once
// The screens that a lost level opens, as the board asks for them. Each is registered by the feature that shows it.

#include "Prelude.h"

namespace game {

/// The lives' part in a loss: the popups that offer to carry on, their price, and the life that giving up costs.
class ILevelLives {
public:
    virtual ~ILevelLives() = default;

    // `onFailed` is told whether the player wants another attempt at once.
    virtual void FailCurrentBaseLevelOutOfSlots(int level, Action onKeepPlaying,
                                                std::function<void(bool)> onFailed) = 0;
    virtual void FailCurrentBaseLevelOutOfTime(int level, int cost, int extraTime, Action onKeepPlaying,
                                               std::function<void(bool)> onFailed) = 0;
    /// The price of carrying on, which rises with the level's failures.
    virtual int GetCostByFailCount(int cost) const = 0;
    virtual void HideEventLossViews() = 0;
    virtual void DecreaseHealth(bool visualize) = 0;
    /// Raises that a give-up has been dealt with.
    virtual void TellGiveUpCompleted() = 0;
};

/// Offers another attempt at a level given up.
class IRetryPopup {
public:
    virtual ~IRetryPopup() = default;

    virtual void Render(Action onQuit, Action onRetry) = 0;
    virtual void Hide() = 0;
};

/// Offers to take a bomb's blast back for coins.
class IBombLossPopup {
public:
    virtual ~IBombLossPopup() = default;

    virtual void Render(const std::string& buttonTitle, int cost, Action onUndo, Action onGiveUp) = 0;
    virtual void Hide() = 0;
};

/// Asks whether the player really wants to leave the level, and what that would cost.
class IExitWarning {
public:
    virtual ~IExitWarning() = default;

    virtual void Show(Action onKeepPlaying, Action onGiveUp) = 0;
    virtual void Hide() = 0;
};

}  // namespace game
