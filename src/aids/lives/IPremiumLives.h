#pragma once

#include "Prelude.h"

namespace game {

/// A season whose premium raises the cap of the lives while it runs. Its owner implements it and registers it when
/// it is composed; the lives ask it at every use.
class IPremiumLives {
public:
    virtual ~IPremiumLives() = default;

    /// The lives settle their cap only once the season has been worked out.
    virtual bool IsPremiumSeasonKnown() const = 0;
    /// While a season runs, lives above the normal cap stay until they are spent.
    virtual bool IsSeasonRunning() const = 0;
    /// The premium is owned in the running season.
    virtual bool IsPremiumOwned() const = 0;
    /// The cap that the season's record names for premium owners.
    virtual int PremiumMaxLives() const = 0;
    /// Raised when the premium has been activated.
    virtual Event<>& PremiumActivated() = 0;
};

}  // namespace game
