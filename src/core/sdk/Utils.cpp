/*
 * Takes the time from the device's clock.
 */
#include "core/sdk/Utils.h"

#include "platform/Device.h"

namespace game {

int64_t Utils::Timestamp() {
    return Device::Current().Clock().UtcNow().UnixMilliseconds();
}

}  // namespace game
