#pragma once

#include "Prelude.h"

namespace game {

/// The time that the player has spent on the level, counted from the first move.
class ILevelTimeTrackingControl {
public:
    virtual ~ILevelTimeTrackingControl() = default;

    /// Stops the clock. After a loss, a continue sets it running again.
    virtual void EndLevel(bool isWin) = 0;
    /// In whole seconds.
    virtual int CurrentLevelTime() const = 0;
};

}  // namespace game
