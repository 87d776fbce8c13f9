#pragma once

#include "Prelude.h"

namespace game {

/// The SDK's own stored notes on the player's levels, kept from the three level events.
class LevelBookkeeping {
public:
    static void BeginSession();
    static void Started(int level);
    static void Completed(int level);
    static void Failed(int level);

    static int CurrentLevel();
};

}  // namespace game
