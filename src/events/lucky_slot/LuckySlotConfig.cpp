#include "events/lucky_slot/LuckySlotConfig.h"

#include "core/config/RemoteValues.h"

namespace game {

int LuckySlotBarConfig::MaxValue() const {
    int largest = 0;
    for (const LuckySlotBarCheckpointData& checkpoint : CheckPointDatas) largest = std::max(largest, checkpoint.Value);
    return largest;
}

std::shared_ptr<LuckySlotConfig> RemoteValues::LuckySlotConfig() {
    return DeserializeJson<game::LuckySlotConfig>("lucky_slot_config");
}

}  // namespace game
