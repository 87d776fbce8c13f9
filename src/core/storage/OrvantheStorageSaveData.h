#pragma once

#include "Prelude.h"
#include "core/sdk/Orvanthe.h"
#include "platform/preferences/Preferences.h"

namespace game {

/// The save record that the publisher's SDK keeps in step with its cloud copy: a named, typed view of some
/// preferences. It holds no values of its own.
class OrvantheStorageSaveData : public IOrvantheStorage {
public:
    using Value = Preferences::Value;
    struct Property {
        std::string_view name;
        std::string_view key;
        /// Also gives the property's type.
        Value defaultValue;
    };

    /// The record's own properties, then those of the game's own live events.
    static std::span<const Property> Properties();
    /// Gives the properties that the game's own live events keep in the record, as their descriptors give them. The
    /// live events give them as the program starts, before anything reads the record.
    static void SetLiveEventProperties(std::span<const Property> (*properties)());
    /// The property that has both that key and that type, or null.
    static const Property* Find(std::string_view key, const Value& ofType);

    Value Get(const Property& property) const;
    void Set(const Property& property, Value value);

    Json Values() const override;
    std::vector<std::string> MissingKeys() const override;
    bool HoldsProgress() const override;
    int Fill(const Json& values, std::span<const std::string> keys) override;

    /// What `LEVEL_SEEN_COUNT` stores whatever it is set to; until this is given it stores nothing.
    std::function<std::string()> levelSeenCountText;
};

}  // namespace game
