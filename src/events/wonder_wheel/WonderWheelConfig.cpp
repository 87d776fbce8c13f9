/*
 * Reads the wheel's settings and its look through RemoteValues, keeping no copy here.
 */
#include "events/wonder_wheel/WonderWheelConfig.h"

#include "core/config/RemoteValues.h"

namespace game {

std::shared_ptr<WonderWheelConfig> WonderWheelConfig::Remote() {
    return RemoteValues::DeserializeJson<WonderWheelConfig>("wonder_wheel_config_v2");
}

WonderWheelSkinType CurrentWonderWheelSkin() {
    // The order of the checks decides the look when both switches are on, so swapping them would
    // change it.
    if (RemoteValues::GetBool("wonder_wheel_valentines_day_active", false)) return WonderWheelSkinType::ValentinesDay;
    if (RemoteValues::GetBool("wonder_wheel_4th_of_july_active", false)) return WonderWheelSkinType::July4th;
    return WonderWheelSkinType::NONE;
}

}  // namespace game
