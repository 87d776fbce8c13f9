#pragma once

#include "Prelude.h"

namespace game {

/// The countdown of a timed level, as the board runs it: armed at the level's start, paused while a loss is on
/// offer, and calling the board back at zero. Registered by the countdown.
class ILevelCountdown {
public:
    virtual ~ILevelCountdown() = default;

    virtual void TrySetTimer(int levelIndex, int levelId, int duration, Action onTimeIsUp) = 0;
    virtual void TrySetStageTimer(int levelIndex, int duration, Action onTimeIsUp) = 0;
    virtual void StopCountdown() = 0;
    /// Shows the seconds that a continue after a time-out buys; they run from the next move.
    virtual void AddExtraTime() = 0;
    virtual void SetIsPaused(bool paused) = 0;
    /// The price of carrying on after a time-out, and the seconds that it buys.
    virtual int Cost() const = 0;
    virtual int ExtraTime() const = 0;
};

}  // namespace game
