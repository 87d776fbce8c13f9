#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// So much of one kind of reward.
struct RewardData {
    std::string ID;
    int Amount = 0;
    JSON_FIELDS(ID, Amount)
};

}  // namespace game
