#include "events/wonder_wheel/WonderWheelConfig.h"

#include "core/config/RemoteValues.h"

namespace game {

std::shared_ptr<WonderWheelConfig> RemoteValues::WonderWheelConfig() {
    return DeserializeJson<game::WonderWheelConfig>("wonder_wheel_config_v2");
}

}  // namespace game
