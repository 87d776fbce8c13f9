#pragma once
// Small components that show how the game's services are driven. The game never adds them to its scene.

#include "Prelude.h"
#include "board/level/LevelConfig.h"

namespace game {

class PersistentTimerController;

/// Drives the level progression service on its own: starts a level, completes or fails it, and starts the next.
class SampleMain : public Component {
public:
    void StartLevel();
    void TheFunctionYouCallWhenYouCompleteBaseLevel();
    void TheFunctionYouCallWhenYouFailBaseLevel();
    void ReviveAndContinuePlaying() {}

private:
    void Start() override;
    /// A sample draws nothing.
    void RenderLevel(const std::shared_ptr<LevelConfig>& /*stage*/) {}
};

/// Two buttons that earn and spend coins.
class WalletTester : public Component {
public:
    void HandleEarnTapped();
    /// Refused by the wallet when the balance is short.
    void HandleSpendTapped();

    int EarnAmount = 100;
    int SpendAmount = 100;
};

/// Two buttons that restart and continue a timer that runs on while the game is closed.
class TimerSample : public Component {
public:
    void ResetTimer();
    void StartTimer();

    Ref<PersistentTimerController> timerController;

private:
    void HandleTimerReached(int periods);
};

/// Logs one remapped number.
class DemoExtensionsManager : public Component {
private:
    void Start() override;
};

}  // namespace game
