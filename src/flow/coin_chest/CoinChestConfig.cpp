/*
 * Reads the coin chest's remote record, switches off one that cannot be used before handing it
 * out, and turns a count of completed levels into a chest.
 */
#include "flow/coin_chest/CoinChestConfig.h"

#include "core/config/RemoteValues.h"

namespace game {

namespace {

constexpr int kMaxLoopPasses = 10'000;

}  // namespace

std::shared_ptr<CoinChestConfig> CoinChestConfig::Remote() {
    const auto config = RemoteValues::DeserializeJson<CoinChestConfig>("coin_chest_config");
    // A record that the chest cannot work with would divide by zero or choose from nothing.
    if (config->IsActive && !config->IsValid()) {
        Log::Error("The coin chest's record cannot be used (interval {}, {} chests, looping {}); the chest is off",
                   config->LevelInterval, config->ChestDatas.size(), config->LoopLastChests);
        config->IsActive = false;
    }
    return config;
}

bool CoinChestConfig::IsValid() const {
    return LevelInterval >= 1 && !ChestDatas.empty() && LoopLastChests >= 1 && LoopLastChests <= int(ChestDatas.size());
}

int CoinChestConfig::ChestIndex(int completedLevels) const {
    if (!IsValid()) return -1;
    int index = completedLevels / LevelInterval - 1;
    if (index < 0) return -1;
    const int count = int(ChestDatas.size());
    // With the defaults, 15 levels give 15 / 3 - 1 = 4, past the four chests, and one pass brings
    // that to 2, the third chest; 18 levels give 5, then 3.
    for (int pass = 0; index >= count && pass < kMaxLoopPasses; ++pass) {
        index = index - LoopLastChests > 0 ? index - LoopLastChests : count - LoopLastChests;
    }
    return index < count ? index : -1;
}

}  // namespace game
