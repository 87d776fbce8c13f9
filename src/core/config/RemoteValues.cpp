/*
 * Passes plain remote reads on to `RemoteConfig`, keeping no answer between calls, and parses
 * integer lists. The list parser reads no remote value itself: the caller hands it the text.
 */
#include "core/config/RemoteValues.h"

#include "core/sdk/RemoteConfig.h"
#include "core/util/Text.h"

namespace game {

std::vector<int> RemoteValues::GetIntSplit(std::string_view list, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(list, separator)) {
        const std::optional<int> number = ParseInt(piece);
        // One bad piece rejects the whole list: "3,x,2" throws rather than giving 3 and 2, so a
        // caller never works with a shortened list.
        if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not a list of integers", list));
        numbers.push_back(*number);
    }
    return numbers;
}

bool RemoteValues::GetBool(std::string_view key, bool defaultValue) {
    return RemoteConfig::GetInstance().GetBool(key, defaultValue);
}

int RemoteValues::GetInt(std::string_view key, int defaultValue) {
    return RemoteConfig::GetInstance().GetInt(key, defaultValue);
}

float RemoteValues::GetFloat(std::string_view key, float defaultValue) {
    return RemoteConfig::GetInstance().GetFloat(key, defaultValue);
}

}  // namespace game
