#pragma once

#include "Prelude.h"

namespace game {

/// What every given-up level costs besides a life: the streaks end and the failure is counted.
void RecordGiveUp();

}  // namespace game
