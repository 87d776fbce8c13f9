#pragma once
// The vehicles that a bus skin puts in place of the classic bus. Each has two, three or four seats.

#include "Prelude.h"
#include "board/buses/BusModel.h"

namespace game {

BusModel BuildPlane(const Target& parent, int seats);
BusModel BuildCar(const Target& parent, int seats);
BusModel BuildOldTrain(const Target& parent, int seats);
BusModel BuildSpeedTrain(const Target& parent, int seats);
BusModel BuildTruck(const Target& parent, int seats);

}  // namespace game
