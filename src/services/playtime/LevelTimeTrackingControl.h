#pragma once

#include "Prelude.h"
#include "core/analytics/ILevelTimeTrackingControl.h"

namespace game {

/// Runs from a level's first move to its end, while the game is in front.
class LevelTimeTrackingControl : public Component, public ILevelTimeTrackingControl {
public:
    void EndLevel(bool isWin) override;
    int CurrentLevelTime() const override;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override { OnPause(!focused); }

    void StartLevel();
    void HandleFirstMove();
    void HandleRevive();
    void StopWaitingForRevive();
    void RunClock();

    float levelTime_ = 0;
    bool isLevelRunning_ = false;
    bool isPaused_ = false;
};

}  // namespace game
