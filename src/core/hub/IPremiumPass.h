#pragma once

#include "Prelude.h"

namespace game {

/// The premium pass as the features that it dresses see it (the profile's frame and background, the leaderboard's
/// status): whether the player holds it, and the moment it is bought. The live event that sells it registers itself
/// under this.
class IPremiumPass {
public:
    virtual ~IPremiumPass() = default;

    virtual bool IsPremiumActive() const = 0;

    /// Raised once the purchase is stored and the pass's own screen has taken it in.
    Event<> OnPremiumActivated;
};

}  // namespace game
