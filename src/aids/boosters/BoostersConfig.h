#pragma once

#include "Prelude.h"
#include "aids/boosters/BoosterType.h"
#include "platform/json/Records.h"

namespace game {

/// The remote settings of one booster, indexed by `BoosterType`.
struct BoosterConfig {
    bool isEnabled = false;
    /// Below this level the button shows its lock.
    int levelUnlock = 0;
    int price = 0;
    /// One purchase in the in-level shop: its coins and the boosters that it gives.
    int buyCompactPrice = 0;
    int buyCompactCount = 0;
    JSON_FIELDS(isEnabled, levelUnlock, price, buyCompactPrice, buyCompactCount)
};

struct BoostersConfig {
    float priceMultiplier = 0;
    std::vector<BoosterConfig> configs;
    JSON_FIELDS(priceMultiplier, configs)

    /// The settings of players who have no remote text.
    static BoostersConfig BuiltIn();
    /// Reads the remote text once a game. A list that is too short takes the built-in entries for the boosters it
    /// leaves out, so every booster has an entry.
    static std::shared_ptr<const BoostersConfig> Load();

    const BoosterConfig& Of(BoosterType type) const { return configs.at(size_t(type)); }
};

}  // namespace game
