/*
 * Turns remote text into the settings of the lives and their popups, with the lives record falling
 * back to built-in defaults wherever its text can't be used.
 */
#include "aids/lives/LifeSystemConfig.h"

#include "core/config/IConfigAPI.h"
#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

constexpr std::string_view kLivesConfigKey = "LIVES_CONFIG_3.3";

// A price written as text or a cooldown of zero would otherwise give lives away or lock the refill.
void ReadPositive(const Json& record, std::string_view key, int& field) {
    const Json& value = record[key];
    // The range is checked at 64 bits before narrowing, so 3000000000 is refused just as 0 or -5
    // is, and the field keeps its default.
    if (value.IsInteger() && value.AsInt64() > 0 && value.AsInt64() <= std::numeric_limits<int>::max()) {
        field = value.AsInt();
    }
}

}  // namespace

LifeSystemConfig LifeSystemConfig::FromRemote() {
    LifeSystemConfig config;
    const std::string text = Service<IConfigAPI>()->GetString(kLivesConfigKey, "");
    if (text.empty()) return config;
    // Parsing comes before the first field is set, so text that is not JSON returns all four
    // defaults after the error is logged.
    try {
        const Json record = Json::Parse(text);
        if (!record.IsObject()) return config;
        ReadPositive(record, "MaxLives", config.MaxLives);
        ReadPositive(record, "RefillCost", config.RefillCost);
        ReadPositive(record, "KeepPlayingCost", config.KeepPlayingCost);
        ReadPositive(record, "LifeCooldown", config.LifeCooldown);
    } catch (const JsonError& error) {
        Log::Error("{} is not JSON: {}", kLivesConfigKey, error.what());
    }
    return config;
}

std::shared_ptr<LevelFailedCostByFail> RemoteValues::LevelFailedCostByFailConfig() {
    return DeserializeJson<LevelFailedCostByFail>("level_failed_cost_by_fail");
}

std::shared_ptr<FullHealthLocalNotificationConfig> RemoteValues::FullHealthLocalNotificationConfig() {
    // Inside this member the bare name finds the function itself, so the record type needs
    // `game::` in front.
    return DeserializeJson<game::FullHealthLocalNotificationConfig>("fullhealth_local_notification_config");
}

}  // namespace game
