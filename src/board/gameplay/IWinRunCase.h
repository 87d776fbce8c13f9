#pragma once

#include "Prelude.h"

namespace game {

/// The run of wins as the board sees it: whether it is on at the level played, the count that a level's end stores,
/// and the case that it opens before the level's power-ups are placed. Registered by the run's event.
class IWinRunCase {
public:
    virtual ~IWinRunCase() = default;

    virtual bool IsRunActive() const = 0;
    /// The run is on and has won a level or more: a level opens its case.
    virtual bool HasCase() const = 0;
    /// In the frame of a level's end, while the run is on: a win adds one to the stored count, a loss clears it.
    virtual void CountLevel(bool isWin) = 0;
    /// Plays the opening for the stored count, then calls `onComplete`.
    virtual void Show(Action onComplete) = 0;
};

}  // namespace game
