#pragma once

#include "Prelude.h"

namespace game {

/// The run of wins as a level's start sees it: whether it is on at the level played, and the case that it opens
/// before the level's power-ups are placed. Registered by the consecutive wins.
class IConsecutiveWinCase {
public:
    virtual ~IConsecutiveWinCase() = default;

    virtual bool IsRunActive() const = 0;
    /// Plays the opening for the stored count, then calls `onComplete`.
    virtual void Show(Action onComplete) = 0;
};

}  // namespace game
