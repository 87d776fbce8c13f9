#pragma once

#include "Prelude.h"

namespace game {

/// Lists the live events of the game, and any extra one, before the features that loop over them are composed.
void RegisterLiveEvents();
/// Composes each registered event's service and screens, in the order of registration.
void InstallLiveEvents();

}  // namespace game
