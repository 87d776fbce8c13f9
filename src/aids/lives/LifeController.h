#pragma once

#include "Prelude.h"
#include "core/registry/ServiceLocator.h"
#include "platform/time/TimeSpan.h"

namespace game {

/// The player's lives, and the offers to carry on after a loss.
/// TODO(lives): a lost level is simply given up, and costs nothing.
class LifeController : public Component {
public:
    /// `onFailed` is told whether the player wants another attempt at once.
    void FailCurrentBaseLevelOutOfSlots(int /*level*/, Action /*onKeepPlaying*/, std::function<void(bool)> onFailed) {
        onFailed(false);
    }
    void FailCurrentBaseLevelOutOfTime(int /*level*/, int /*cost*/, int /*extraTime*/, Action /*onKeepPlaying*/,
                                       std::function<void(bool)> onFailed) {
        onFailed(false);
    }
    /// False when there is no life to play with, in which case the refill has been offered.
    bool PerformHasLivesCheck() { return true; }
    int GetCostByFailCount(int cost) const { return cost; }
    /// The level countdown's last value, in seconds.
    int LevelTimer() const { return 0; }
    /// Until the next life, or the end of unlimited lives.
    TimeSpan LifeTimerRemainingTime() const { return {}; }
    void DecreaseHealth(bool /*visualize*/) {}
    void SendFullHealthNotification() {}
    /// Hides the second fail popup, which warns of a streak's end.
    void HideWinstreakLoseView() {}

private:
    void OnCreate() override { ServiceLocator::Add<LifeController>(this); }
};

}  // namespace game
