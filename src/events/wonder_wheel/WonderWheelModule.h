#pragma once

#include "Prelude.h"
#include "core/hub/LiveEventModule.h"

namespace game {

/// The wonder wheel: its service and screens, its turn, its settling of a level left unfinished, its warning, its
/// reward title and its developer rows.
LiveEventModule WonderWheelModule();

}  // namespace game
