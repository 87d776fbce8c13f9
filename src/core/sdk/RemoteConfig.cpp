/*
 * Reads each remote value as text through Get and parses it on every call, so no parsed value is
 * kept. When parsing fails, the typed getters call Ignore, which decides whether to warn, and then
 * return the default.
 */
#include "core/sdk/RemoteConfig.h"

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
    if (text == "true") return true;
    if (text != "false") Ignore(key, "a flag", defaultValue);
    // "false" gives false whatever the default is. Anything else that gets here, such as "yes" or
    // an absent key, gives the default.
    return text != "false" && defaultValue;
}

int RemoteConfig::GetInt(std::string_view key, int defaultValue) const {
    const std::optional<int> number = ParseInt(Get(key));
    if (!number) Ignore(key, "an integer", defaultValue);
    return number.value_or(defaultValue);
}

float RemoteConfig::GetFloat(std::string_view key, float defaultValue) const {
    std::string text = Get(key);
    // "1,234.5" is read as 1234.5, but a decimal comma is lost too: "1,5" becomes 15.
    std::erase(text, ',');  // The group separator.
    const std::optional<float> number = ParseFloat(text);
    if (!number) Ignore(key, "a number", defaultValue);
    return number.value_or(defaultValue);
}

template <class T>
void RemoteConfig::Ignore(std::string_view key, std::string_view expected, T defaultValue) const {
    // An absent key is the usual case; only a value that is there and cannot be read is worth saying, and once.
    const std::optional<std::string> text = Device::Current().RemoteText(key);
    if (!text || ignored_.contains(key)) return;
    // Remembered by key, not by value: a second unreadable value under the same key gives no new
    // warning.
    ignored_.emplace(key);
    Log::Warning("The remote value {} = \"{}\" is not {}; using {}", key, text->substr(0, kQuotedLength), expected,
                 defaultValue);
}

}  // namespace game
