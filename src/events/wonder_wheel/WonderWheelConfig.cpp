#include "events/wonder_wheel/WonderWheelConfig.h"

#include "core/config/RemoteValues.h"

namespace game {

std::shared_ptr<WonderWheelConfig> RemoteValues::WonderWheelConfig() {
    return DeserializeJson<game::WonderWheelConfig>("wonder_wheel_config_v2");
}

WonderWheelSkinType CurrentWonderWheelSkin() {
    if (RemoteValues::IsWonderWheelValentinesDayActive()) return WonderWheelSkinType::ValentinesDay;
    if (RemoteValues::IsWonderWheel4thofJulyDayActive()) return WonderWheelSkinType::July4th;
    return WonderWheelSkinType::NONE;
}

}  // namespace game
