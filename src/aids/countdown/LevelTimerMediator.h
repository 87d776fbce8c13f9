#pragma once

#include "Prelude.h"

namespace game {

/// The countdown of a timed level.
/// TODO(countdown): no level is timed yet.
class LevelTimerMediator : public Component {
public:
    void TrySetTimer(int /*levelIndex*/, int /*levelId*/, int /*duration*/, Action /*onTimeIsUp*/) {}
    void TrySetStageTimer(int /*levelIndex*/, int /*duration*/, Action /*onTimeIsUp*/) {}
    void StopCountdown() {}
    void AddExtraTime() {}
    void SetIsPaused(bool /*paused*/) {}

    /// The price of carrying on after a time-out, and the seconds that it buys.
    int Cost() const { return 0; }
    int ExtraTime() const { return 0; }

private:
    void OnCreate() override;
};

}  // namespace game
