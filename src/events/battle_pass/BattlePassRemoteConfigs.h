#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// The remote settings of the battle pass.
/// TODO(battle pass): its seasons and tiers.
struct BattlePassRemoteConfigs {
    int PremiumMaxLivesCount = 0;
    JSON_FIELDS(PremiumMaxLivesCount)
};

}  // namespace game
