#pragma once

#include "Prelude.h"
#include "aids/powerups/PowerUpsConfig.h"

namespace game {

/// What hands out power-ups without the choice before a level, as the wins in a row do. Its owner implements it and
/// registers it when it is composed.
class IPowerUpGiver {
public:
    virtual ~IPowerUpGiver() = default;

    /// While it is on, the power-ups are kept up even with the choice switched off.
    virtual bool GivesPowerUps() const = 0;
    /// Its own settings of the extra time; empty when its record has none.
    virtual std::optional<PowerUpExtraTimeConfig> ExtraTimeConfig() const = 0;
};

}  // namespace game
