#pragma once

#include "Prelude.h"
#include "core/config/RemoteRecordCache.h"

namespace game {

/// Remote values by key, for those that have no getter in `RemoteValues`. One that does not parse gives the default.
class IConfigAPI {
public:
    virtual ~IConfigAPI() = default;

    /// Never null. Fields that the remote text leaves out have the values of `T()`, not of `defaultValue`.
    template <class T>
    std::shared_ptr<T> DeserializeJson(const std::string& key, T defaultValue = T()) {
        return records_.FindOr(key, std::move(defaultValue));
    }
    /// The same for a default that is shared, or null.
    template <class T>
    std::shared_ptr<T> DeserializeJson(const std::string& key, std::shared_ptr<T> defaultValue) {
        auto record = records_.Find<T>(key);
        return record ? record : defaultValue;
    }

    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;

private:
    RemoteRecordCache records_;
};

}  // namespace game
