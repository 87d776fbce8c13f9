#pragma once

#include "Prelude.h"

namespace game {

/// The looks that the buses can have. The number is stored, and the name is the price list's key.
enum class BusSkin : int { Bus, Plane, Car, OldTrain, SpeedTrain, Truck };

inline constexpr std::array kBusSkins{BusSkin::Bus,      BusSkin::Plane,      BusSkin::Car,
                                      BusSkin::OldTrain, BusSkin::SpeedTrain, BusSkin::Truck};

/// "Plane", "OldTrain", ...; empty for a number that is no skin.
std::string_view SkinName(BusSkin skin);

/// What the road wears for a skin.
enum class RoadDecoration : int { Tracks };

}  // namespace game
