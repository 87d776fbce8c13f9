#pragma once

#include "Prelude.h"

namespace game {

class SharkChaseManager;

/// Builds the chase's home button, popups and panels, and hands them to the manager.
void InstallSharkChase(Ref<SharkChaseManager> manager);

}  // namespace game
