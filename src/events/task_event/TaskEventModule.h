#pragma once

#include "Prelude.h"
#include "core/hub/LiveEventModule.h"

namespace game {

/// The weekly tasks: their service and screens, their turn, their reward title and their developer rows.
LiveEventModule TaskEventModule();

}  // namespace game
