#pragma once

#include "Prelude.h"

namespace game {

enum class WalletUpdateReason;

/// The premium pass as the features that it dresses see it: the profile's frame and background and the leaderboard's
/// status (whether the player holds it, and the moment it is bought), and the lives, whose cap a premium season
/// raises, which ask it at every use. The live event that sells it registers itself under this.
class IPremiumPass {
public:
    virtual ~IPremiumPass() = default;

    virtual bool IsPremiumActive() const = 0;

    /// The lives settle their cap only once the season has been worked out.
    virtual bool IsPremiumSeasonKnown() const = 0;
    /// While a season runs, lives above the normal cap stay until they are spent.
    virtual bool IsSeasonRunning() const = 0;
    /// The premium is owned in the running season.
    virtual bool IsPremiumOwned() const = 0;
    /// The cap that the season's record names for premium owners.
    virtual int PremiumMaxLives() const = 0;
    /// Why the lives fill up to that cap when the premium is activated.
    virtual WalletUpdateReason PremiumLivesReason() const = 0;

    /// Raised once the purchase is stored and the pass's own screen has taken it in.
    Event<> OnPremiumActivated;
};

}  // namespace game
