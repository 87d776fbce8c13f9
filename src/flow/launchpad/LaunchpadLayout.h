#pragma once

#include "Prelude.h"

namespace game {

/// The home screen, with its world and its navigation bars.
void InstallLaunchpad();

}  // namespace game
