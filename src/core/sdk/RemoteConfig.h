#pragma once

#include "Prelude.h"

namespace game {

/// The remote values, as texts by key. A value that is absent or does not parse gives the caller's default.
class RemoteConfig {
public:
    static RemoteConfig& GetInstance();

    /// A stored empty text is returned as it is.
    std::string Get(std::string_view key, std::string_view defaultValue = {}) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;

private:
    static constexpr size_t kQuotedLength = 40;

    template <class T>
    void Ignore(std::string_view key, std::string_view expected, T defaultValue) const;

    mutable std::set<std::string, std::less<>> ignored_;
};

}  // namespace game
