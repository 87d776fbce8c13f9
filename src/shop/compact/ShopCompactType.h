#pragma once

#include "Prelude.h"

namespace game {

/// What the compact in-level shop can sell.
enum class ShopCompactType : int {
    BoosterUndo = 0,
    BoosterAddSlots = 1,
    BoosterPickPassenger = 2,
    Coins = 3,
    Hearts = 4,
    Tickets = 5,
    PowerUpAddTile = 6,
    PowerUpColorRemoval = 7,
    PowerUpMechanicRemoval = 8,
    PowerUpExtraTime = 9,
    BoosterDoubleBus = 10,
};

}  // namespace game
