/*
 * Reads remote settings as text and converts them, giving the caller's default when the text does
 * not convert.
 */
#include "services/sdk/RemoteConfig.h"

#include "core/util/Text.h"
#include "platform/Device.h"

namespace game {

RemoteConfig& RemoteConfig::GetInstance() {
    return PerGame<RemoteConfig>();
}

std::string RemoteConfig::Get(std::string_view key, std::string_view defaultValue) const {
    return Device::Current().RemoteText(key).value_or(std::string(defaultValue));
}

bool RemoteConfig::GetBool(std::string_view key, bool defaultValue) const {
    const std::string text = ToLower(Trim(Get(key)));
    // " True " counts as true and "FALSE" as false; other text, such as "yes" or none, gives the
    // default.
    return text == "true" || (text != "false" && defaultValue);
}

int RemoteConfig::GetInt(std::string_view key, int defaultValue) const {
    return ParseInt(Get(key)).value_or(defaultValue);
}

float RemoteConfig::GetFloat(std::string_view key, float defaultValue) const {
    std::string text = Get(key);
    // Without this step "1,250.5" would not reach the parser as the plain number 1250.5.
    std::erase(text, ',');  // The group separator.
    return ParseFloat(text).value_or(defaultValue);
}

}  // namespace game
