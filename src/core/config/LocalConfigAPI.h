#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// Prefers the remote value and falls back on the local configuration. The game selects none, so that is the default.
class LocalConfigAPI {
public:
    static std::string GetString(std::string_view key, std::string_view defaultValue, bool preferRemote = true);
    // A text that does not parse gives zero or false, not the default.
    static int GetInt(std::string_view key, int defaultValue = 0, bool preferRemote = true);
    static float GetFloat(std::string_view key, float defaultValue = 0, bool preferRemote = true);
    static bool GetBool(std::string_view key, bool defaultValue = false, bool preferRemote = true);

    /// Parses anew at every call.
    template <class T>
    static T Get(std::string_view key, T defaultValue = T(), bool preferRemote = true) {
        const std::string text = GetString(key, {}, preferRemote);
        if (text.empty()) {
            Log::Info("No config with key {} found, returning default value: {}", key, ToJson(defaultValue));
            return defaultValue;
        }
        try {
            return FromJson<T>(text);
        } catch (const JsonError& error) {
            ReportMalformed(key, error);
            return defaultValue;
        }
    }

private:
    static void ReportMalformed(std::string_view key, const JsonError& error);
};

}  // namespace game
