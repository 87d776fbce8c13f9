#pragma once

#include "drive/Driver.h"

namespace game {

/// A player whom every live event and offer of the shipped remote values has reached: the events' calendar starts
/// none of them later than this level.
inline constexpr int kEveryEventLevel = 30;
/// Noon UTC on a Saturday, when the window of every live event of the shipped remote values holds.
DateTime EveryEventDay();
/// The remote values that players get.
TextTable ShippedRemote();

}  // namespace game
