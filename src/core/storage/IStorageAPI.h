#pragma once

#include "Prelude.h"

namespace game {

/// The player's stored state. A key of the cloud-synced save record has its own default, which wins over the caller's.
class IStorageAPI {
public:
    virtual ~IStorageAPI() = default;

    virtual float GetFloat(const std::string& key, float defaultValue = 0) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = {}) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    /// Deletes every preference.
    virtual void ResetStorage() = 0;

    /// Adds one to a stored tally and answers it. A damaged tally counts from zero, and one at the top stays there.
    int CountUp(const std::string& key) {
        const int count = std::clamp(GetInt(key), 0, kHighestCount - 1) + 1;
        SetInt(key, count);
        return count;
    }
    /// What a stored tally is read as: never below zero nor above the highest that `CountUp` writes.
    int GetCount(const std::string& key) const { return std::clamp(GetInt(key), 0, kHighestCount); }
    static constexpr int kHighestCount = 1'000'000'000;

    /// The progression service's counts, as "12-3_15-1". Setting "level_seen_count" stores this, not the text given.
    virtual void SetLevelSeenCountSource(std::function<std::string()> text) = 0;
};

}  // namespace game
