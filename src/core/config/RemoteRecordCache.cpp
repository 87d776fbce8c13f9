/*
 * Turns a key's remote text into a record that is then shared. The text is parsed, stripped of
 * negative numbers and handed to the typed `parse` function, and the result is kept in the map.
 * Failures are remembered by their text, so a bad value is parsed again only when it changes.
 */
#include "core/config/RemoteRecordCache.h"

#include "core/sdk/RemoteConfig.h"

namespace game {
namespace {

/// The value with each negative number in it, however deep, made null, so that it reads as its default.
Json WithoutNegatives(const Json& value, std::string_view key, const std::string& place) {
    if (value.IsNumber() && value.AsDouble() < 0) {
        Log::Error("The remote value \"{}\" holds {} at {}, which cannot be negative, so its default is used", key,
                   value.Dump(), place.empty() ? "its top" : place);
        return nullptr;
    }
    if (value.IsArray()) {
        Json::Array elements;
        for (const Json& element : value.AsArray()) {
            // The size before the push is this element's index: in {"a":[1,-2]} the -2 is reported
            // at "a[1]".
            elements.push_back(WithoutNegatives(element, key, fmt::format("{}[{}]", place, elements.size())));
        }
        return elements;
    }
    if (value.IsObject()) {
        Json::Object members;
        for (const Json::Member& member : value.AsObject()) {
            members.push_back({member.key, WithoutNegatives(member.value, key,
                                                            place.empty() ? member.key : place + "." + member.key)});
        }
        return members;
    }
    return value;
}

}  // namespace

std::shared_ptr<void> RemoteRecordCache::Find(const Id& id, std::shared_ptr<void> (*parse)(const Json&)) {
    // The id holds the record's type as well as the key, so the cast back from `void` in the
    // header always meets the type that was stored.
    Entry& entry = map_[id];
    if (entry.record) return entry.record;

    const std::string text = RemoteConfig::GetInstance().Get(id.first);
    // An empty text is not remembered, so a value that arrives later is still picked up.
    if (text.empty() || text == entry.rejectedText) return nullptr;
    try {
        const Json json = Json::Parse(text);
        // A JSON null leaves the record empty without counting as malformed, so the caller gets
        // its default and nothing is logged.
        if (!json.IsNull()) entry.record = parse(WithoutNegatives(json, id.first, {}));
    } catch (const JsonError& error) {
        Log::Error("The remote value \"{}\" is malformed, so its default is used: {}", id.first, error.what());
        entry.rejectedText = text;
    }
    return entry.record;
}

}  // namespace game
