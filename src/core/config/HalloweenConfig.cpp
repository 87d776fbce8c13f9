/*
 * Fetches the Halloween record through the shared cache; the type needs `game::` because the
 * getter's own name hides it.
 */
#include "core/config/HalloweenConfig.h"

#include "core/config/RemoteValues.h"

namespace game {

std::shared_ptr<HalloweenConfig> RemoteValues::HalloweenConfig() {
    return DeserializeJson<game::HalloweenConfig>("halloween_config");
}

}  // namespace game
