#pragma once

#include "Prelude.h"
#include "core/hub/LiveEventModule.h"

namespace game {

/// The game's own live events, one line each, in the order in which they are composed.
std::vector<LiveEventModule> BuiltInLiveEvents();
/// Lists the live events of the game, and any extra one, before the features that loop over them are composed.
void RegisterLiveEvents();
/// Composes each registered event's service and screens, in the order of registration.
void InstallLiveEvents();

}  // namespace game
