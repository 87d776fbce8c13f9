#pragma once

#include "Prelude.h"
#include "platform/Device.h"

namespace game {

/// The device's local time. Despite its name it asks no network; `TamsikTime` does.
struct NetworkTime {
    static DateTime Now() { return Device::Current().Clock().LocalNow(); }
};

}  // namespace game
