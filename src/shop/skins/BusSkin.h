#pragma once

#include "Prelude.h"

namespace game {

/// The looks that the buses can have. The number is stored.
enum class BusSkin : int { Bus, Plane, Car, OldTrain, SpeedTrain, Truck };

}  // namespace game
