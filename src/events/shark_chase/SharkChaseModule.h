#pragma once

#include "Prelude.h"
#include "core/hub/LiveEventModule.h"

namespace game {

/// The shark chase: its service and screens, its turn, its settling of a level left unfinished, its warning and its
/// developer rows.
LiveEventModule SharkChaseModule();

}  // namespace game
