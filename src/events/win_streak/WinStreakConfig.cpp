/*
 * Reads the win streak's remote settings and finds checkpoints in them.
 */
#include "events/win_streak/WinStreakConfig.h"

#include "core/config/RemoteValues.h"

namespace game {

std::shared_ptr<WinStreakNewConfig> WinStreakNewConfig::Remote() {
    return RemoteValues::DeserializeJson<WinStreakNewConfig>("win_streak_config_v2");
}

const WinStreakNewCheckpointConfig* WinStreakNewConfig::CheckpointAt(int tier) const {
    const auto found = std::ranges::find(CheckpointConfigs, tier, &WinStreakNewCheckpointConfig::Index);
    return found == CheckpointConfigs.end() ? nullptr : &*found;
}

// Searches from the highest down and needs the ascending order. By the defaults a loss at 9 falls
// to 7, one at 7 falls to 3, since a tier does not protect itself, and one at 3 falls to 0.
int WinStreakNewConfig::FallBackTier(int tier) const {
    for (auto checkpoint = CheckpointConfigs.rbegin(); checkpoint != CheckpointConfigs.rend(); ++checkpoint) {
        if (checkpoint->Index < tier) return checkpoint->Index;
    }
    return 0;
}

}  // namespace game
