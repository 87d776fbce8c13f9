#pragma once

#include "Prelude.h"
#include "board/buses/BusModel.h"

namespace game {

/// The open-top sightseeing bus.
BusModel BuildClassicBus(const Target& parent, int seats);

}  // namespace game
