#pragma once

#include "Prelude.h"

namespace game {

/// What is stored about the player's battle passes.
/// TODO(battle pass): always answers for a player who has never entered one.
class BattlePassPrefManager {
public:
    static int BattlePassEnterAmount() { return 0; }
    static int GetBattlePassEnterAmountActivated(int /*passNumber*/) { return 0; }
    static int GetLastUnlockedTier() { return 0; }
    static bool GetPremiumActive() { return false; }
};

}  // namespace game
