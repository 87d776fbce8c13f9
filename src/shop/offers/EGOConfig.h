#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// The remote settings of the offer carousel.
/// TODO(offer carousel): its offers.
struct EGOConfig {
    bool IsOutOfLivesActive = false;
    JSON_FIELDS(IsOutOfLivesActive)
};

}  // namespace game
