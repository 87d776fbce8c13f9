#pragma once

#include "Prelude.h"
#include "shop/skins/BusSkin.h"

namespace game {

/// Which look the player has chosen for the buses.
/// TODO(shop): always the classic bus.
class BusSkinManager {
public:
    static BusSkin CurrentSkin() { return BusSkin::Bus; }
};

}  // namespace game
