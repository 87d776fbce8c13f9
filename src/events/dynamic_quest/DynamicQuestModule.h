#pragma once

#include "Prelude.h"
#include "core/hub/LiveEventModule.h"

namespace game {

/// The dynamic quest: its service and screens, its turn, its warning and its developer rows.
LiveEventModule DynamicQuestModule();

}  // namespace game
