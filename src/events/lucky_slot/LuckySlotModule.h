#pragma once

#include "Prelude.h"
#include "core/hub/LiveEventModule.h"

namespace game {

/// The lucky slot: its service and screens, its turn, its reward title and its developer row.
LiveEventModule LuckySlotModule();

}  // namespace game
