#pragma once

#include "Prelude.h"
#include "core/storage/StoredValue.h"

namespace game {

/// The coin chest's stored progress. Players' devices hold this key as it is.
class CoinChestPrefs {
public:
    PREFERENCE(int, LastLevelOpenedCoinChest, "last_level_opened_coin_chest")
};

}  // namespace game
