#pragma once

#include "Prelude.h"

namespace game {

/// The popups of a run of wins that stand between Play and the level, as the home screen sees them. The run's event
/// registers it.
class IWinRunPlay {
public:
    virtual ~IWinRunPlay() = default;

    /// What the popups' Play and close lead to; only the first call of a session counts.
    virtual void Initialize(Action onPlayTapped, Action onCloseTapped) = 0;
    /// The case that the run has earned, or, the first time, how a run pays.
    virtual void ShowBeforePlay() = 0;
};

}  // namespace game
