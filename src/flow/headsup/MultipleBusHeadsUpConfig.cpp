/*
 * Reads the compensation settings as JSON from the remote value `multiple_bus_headsup_config`,
 * through an accessor of `RemoteValues`.
 */
#include "flow/headsup/MultipleBusHeadsUpConfig.h"

#include "core/config/RemoteValues.h"

namespace game {

std::shared_ptr<MultipleBusHeadsUpConfig> RemoteValues::MultipleBusHeadsUpConfig() {
    return DeserializeJson<game::MultipleBusHeadsUpConfig>("multiple_bus_headsup_config");
}

}  // namespace game
