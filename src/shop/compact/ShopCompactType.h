#pragma once

#include "Prelude.h"

namespace game {

/// What the compact in-level shop can sell. The booster service takes the same values.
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

/// What the compact shop needs of one booster's configuration.
struct CompactBoosterOffer {
    /// Coins asked in the popup, for `buyCompactCount` boosters.
    int buyCompactPrice = 750;
    int buyCompactCount = 3;
    /// The booster's regular price, which the analytics compare with.
    int price = 250;
};

}  // namespace game
