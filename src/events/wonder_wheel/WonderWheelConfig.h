#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// The remote settings of the wonder wheel.
/// TODO(wonder wheel): its window and prizes.
struct WonderWheelConfig {
    bool ShowFailPopup = true;
    JSON_FIELDS(ShowFailPopup)
};

}  // namespace game
