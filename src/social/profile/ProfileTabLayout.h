#pragma once

#include "Prelude.h"

namespace game {

class ProfileTabManager;

/// Builds the home screen's profile button and the profile tab with its statistics.
void InstallProfileTab(Ref<ProfileTabManager> manager);

}  // namespace game
