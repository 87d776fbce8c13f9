#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// Whether, and with how many coins, players are compensated for the loss of the double-bus booster.
struct MultipleBusHeadsUpConfig {
    bool IsActive = false;
    int CoinAmount = 1200;
    JSON_FIELDS(IsActive, CoinAmount)
};

}  // namespace game
