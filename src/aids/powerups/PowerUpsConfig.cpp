/*
 * Loads the power-up settings from the remote config, with built-in ones to fall back on, and
 * stores the player's counts and flags. Counts and tutorial flags have one key for each id, while
 * the forced pick is a single value. The setters write what they are given, without a range check.
 */
#include "aids/powerups/PowerUpsConfig.h"

#include "core/config/IConfigAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"

namespace game {

// Only the list is set, so the record's own isEnabled stays false. The first row reads: id 0,
// disabled, unlocked at level 1, 100 coins for 3, 120 seconds of unlimited use.
PowerUpsConfig PowerUpsConfig::BuiltIn() {
    return {.powerUps = {{0, false, 1, 100, 3, 120},
                         {1, false, 2, 200, 3, 30},
                         {2, false, 3, 300, 1, 60},
                         {3, false, 4, 400, 3, 30}}};
}

std::shared_ptr<const PowerUpsConfig> PowerUpsConfig::Load() {
    const std::string text = Service<IConfigAPI>()->GetString("POWER_UP_CONFIG_4.2", "");
    if (text.empty()) return std::make_shared<PowerUpsConfig>(BuiltIn());
    auto config = std::make_shared<PowerUpsConfig>();
    try {
        *config = FromJson<PowerUpsConfig>(text);
    } catch (const std::exception& error) {
        Log::Warning("POWER_UP_CONFIG_4.2 does not parse ({}); power-ups stay off", error.what());
        return std::make_shared<PowerUpsConfig>(BuiltIn());
    }
    // Ids double as positions in the list, so a short list is completed rather than read past its end.
    const PowerUpsConfig builtIn = BuiltIn();
    // A remote list holding ids 0 and 1 gets the built-in entries 2 and 3, both disabled. A list
    // of four or more stays as it is.
    for (size_t i = config->powerUps.size(); i < builtIn.powerUps.size(); ++i) {
        config->powerUps.push_back(builtIn.powerUps[i]);
    }
    return config;
}

// The pointer leads into powerUps, so it is valid only while this config lives and its list is
// unchanged.
const PowerUpConfig* PowerUpsConfig::Find(int id) const {
    const auto found = std::ranges::find(powerUps, id, &PowerUpConfig::powerUpId);
    return found == powerUps.end() ? nullptr : &*found;
}

namespace PowerUpPrefs {
namespace {

Ref<IStorageAPI> Storage() {
    return Service<IStorageAPI>();
}

}  // namespace

int GetPowerUpAmount(int id) {
    return Storage()->GetInt(fmt::format("POWERUP_AMOUNT_{}", id), 0);
}
void SetPowerUpAmount(int id, int amount) {
    Storage()->SetInt(fmt::format("POWERUP_AMOUNT_{}", id), amount);
}
int GetPowerUpTapCount(int id) {
    return Storage()->GetInt(fmt::format("POWERUP_TAP_COUNT_{}", id), 0);
}
void SetPowerUpTapCount(int id, int count) {
    Storage()->SetInt(fmt::format("POWERUP_TAP_COUNT_{}", id), count);
}
bool GetPowerUpTutorialShowed(int id) {
    return Storage()->GetInt(fmt::format("POWERUP_TUTORIAL_{}", id), 0) == 1;
}
void SetPowerUpTutorialShowed(int id, int value) {
    Storage()->SetInt(fmt::format("POWERUP_TUTORIAL_{}", id), value);
}
int GetForceSelectPowerUp() {
    // The default is -1 because 0 is a real id.
    return Storage()->GetInt("force_tutorial_selected_powerup", -1);
}
void SetForceSelectPowerUp(int id) {
    Storage()->SetInt("force_tutorial_selected_powerup", id);
}

}  // namespace PowerUpPrefs

std::string PowerUpTrackingName(int powerUpId) {
    constexpr std::array<std::string_view, 4> kNames{"color_removal", "mechanic_removal", "extra_tile", "extra_time"};
    // The id is the position in the list: 2 gives "extra_tile", while -1 or 4 gives "unknown".
    return powerUpId >= 0 && powerUpId < int(kNames.size()) ? std::string(kNames[powerUpId]) : "unknown";
}

}  // namespace game
