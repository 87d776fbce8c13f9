#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

struct PowerUpConfig {
    int powerUpId = 0;
    bool isEnabled = false;
    /// The first level at which it can be chosen.
    int unlockLevel = 0;
    /// One purchase: its coins and the power-ups that it gives.
    int price = 0;
    int amountInShop = 0;
    /// Seconds of an unlimited period.
    int unlimitedDuration = 0;
    JSON_FIELDS(powerUpId, isEnabled, unlockLevel, price, amountInShop, unlimitedDuration)
};

/// The extra-time power-up: seconds brought by each carrier, and carriers placed for each use.
struct PowerUpExtraTimeConfig {
    int extraSeconds = 10;
    int PassengerCount = 2;
    JSON_FIELDS(extraSeconds, PassengerCount)
};

struct PowerUpsConfig {
    bool isEnabled = false;
    int unlockLevel = 0;
    std::vector<PowerUpConfig> powerUps;
    std::optional<PowerUpExtraTimeConfig> powerUpExtraTimeConfig;
    JSON_FIELDS(isEnabled, unlockLevel, powerUps, powerUpExtraTimeConfig)

    static PowerUpsConfig BuiltIn();
    /// The remote record, whose list is completed from the built-in one so that every id has its entry.
    static std::shared_ptr<const PowerUpsConfig> Load();

    /// The entry of that id, or null.
    const PowerUpConfig* Find(int id) const;
};

/// The power-ups' stored counts, one key of each kind for each id.
namespace PowerUpPrefs {
int GetPowerUpAmount(int id);
void SetPowerUpAmount(int id, int amount);
int GetPowerUpTapCount(int id);
void SetPowerUpTapCount(int id, int count);
bool GetPowerUpTutorialShowed(int id);
void SetPowerUpTutorialShowed(int id, int value);
/// The power-up that stays chosen after its tutorial; -1 for none.
int GetForceSelectPowerUp();
void SetForceSelectPowerUp(int id);
}  // namespace PowerUpPrefs

/// The name by which analytics know a power-up.
std::string PowerUpTrackingName(int powerUpId);

}  // namespace game
