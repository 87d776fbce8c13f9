#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

namespace game {

/// Parses each remote JSON value once. All readers of a key share its record until the game closes. No count, amount,
/// price, value or duration of a record is negative: each negative number is logged and read as its default. A record
/// with rules of its own (a checkpoint above the bar's start, a period that is not empty) has a `KeepSense()`, called
/// once it is read.
class RemoteRecordCache {
public:
    /// Null while the key has no value or a malformed one; that is logged once.
    template <class T>
    std::shared_ptr<T> Find(const std::string& key) {
        return std::static_pointer_cast<T>(Find({key, typeid(T)}, [](const Json& json) -> std::shared_ptr<void> {
            auto record = std::make_shared<T>();
            ReadJson(json, *record);
            // What the record itself knows to make no sense is put back to its default, and logged.
            if constexpr (requires { record->KeepSense(); }) record->KeepSense();
            return record;
        }));
    }

    /// A new copy of the default for as long as `Find` has nothing.
    template <class T>
    std::shared_ptr<T> FindOr(const std::string& key, T defaultValue) {
        auto record = Find<T>(key);
        return record ? record : std::make_shared<T>(std::move(defaultValue));
    }

private:
    using Id = std::pair<std::string, std::type_index>;
    struct Entry {
        std::shared_ptr<void> record;
        std::string rejectedText;
    };

    std::shared_ptr<void> Find(const Id& id, std::shared_ptr<void> (*parse)(const Json&));

    std::map<Id, Entry> map_;
};

}  // namespace game
