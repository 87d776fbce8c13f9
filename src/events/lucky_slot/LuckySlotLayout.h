#pragma once

#include "Prelude.h"

namespace game {

class LuckySlotManager;

/// The lucky slot's panel with its machines and points bar, its information popup and its home button.
void InstallLuckySlot(Ref<LuckySlotManager> manager);

}  // namespace game
