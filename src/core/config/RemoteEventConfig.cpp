#include "core/config/RemoteEventConfig.h"

#include "core/config/RemoteValues.h"

namespace game {

std::string ToString(RemoteEventType type) {
    constexpr std::array kNames = {"DynamicQuest", "LadderOffer_Default", "LadderOffer_ZigZag", "WinStreak",
                                   "SharkChase",   "BattlePass",          "WonderWheel",        "LuckySlot",
                                   "TaskEvent",    "LadderOffer_Wheel"};
    return kNames.at(size_t(type));
}

std::shared_ptr<RemoteActiveEventsConfig> RemoteValues::EventsConfig() {
    return DeserializeJson<RemoteActiveEventsConfig>("events_config_v3");
}

}  // namespace game
