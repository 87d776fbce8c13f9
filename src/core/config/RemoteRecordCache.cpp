#include "core/config/RemoteRecordCache.h"

#include "core/sdk/RemoteConfig.h"

namespace game {

std::shared_ptr<void> RemoteRecordCache::Find(const Id& id, std::shared_ptr<void> (*parse)(const Json&)) {
    Entry& entry = map_[id];
    if (entry.record) return entry.record;

    const std::string text = RemoteConfig::GetInstance().Get(id.first);
    if (text.empty() || text == entry.rejectedText) return nullptr;
    try {
        const Json json = Json::Parse(text);
        if (!json.IsNull()) entry.record = parse(json);
    } catch (const JsonError& error) {
        Log::Error("The remote value \"{}\" is malformed, so its default is used: {}", id.first, error.what());
        entry.rejectedText = text;
    }
    return entry.record;
}

}  // namespace game
