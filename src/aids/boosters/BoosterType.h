/*
 * Lists the boosters by consecutive values from 0, which double as array indexes.
 */
#pragma once

#include "Prelude.h"

namespace game {

enum class BoosterType : int { Undo, AddSlots, PickPassenger, DoubleBus };

}  // namespace game
