/*
 * Reads the live events' calendar; without a usable remote value, the record's built-in events
 * stand.
 */
#include "core/config/RemoteEventConfig.h"

#include "core/config/RemoteValues.h"

namespace game {

std::shared_ptr<RemoteActiveEventsConfig> RemoteValues::EventsConfig() {
    return DeserializeJson<RemoteActiveEventsConfig>("events_config_v3");
}

}  // namespace game
