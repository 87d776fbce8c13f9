#pragma once

#include "Prelude.h"

namespace game {

/// Sends a handful of coins flying to the coin counter. They are only for show: the caller grants the real ones.
/// The coin counter's feature implements it and registers it when it is composed.
class ICoinFlight {
public:
    virtual ~ICoinFlight() = default;

    /// From an interface object. `speedMultiplier` scales the durations, so a larger one is slower.
    virtual void ShowCoins(int numberOfCoins, const Target& start, Action onComplete = {}, float speedMultiplier = 1,
                           bool playParticle = true) = 0;
    /// The flight's own place, for coins that come from nowhere on the screen.
    virtual Target Origin() const = 0;
};

}  // namespace game
