/*
 * Chooses, for each typed read or write, between the save record and the plain preference store.
 * The choice rests on the key and the type together, and the public typed methods all pass through
 * Get or Set to make it.
 */
#include "core/storage/StorageAPI.h"

#include "core/registry/ServiceLocator.h"
#include "core/storage/StoredValue.h"

namespace game {

void StorageAPI::OnCreate() {
    ServiceLocator::Add<IStorageAPI>(this);
    Orvanthe::LoadStorage(model_);
}

template <class T>
T StorageAPI::Get(const std::string& key, const T& defaultValue) const {
    // The caller's default serves here only to pick the type; its value is not passed on to the
    // record.
    if (const auto* property = OrvantheStorageSaveData::Find(key, defaultValue)) {
        // std::get throws on another type, so the record must return a value of the property's own
        // type.
        return std::get<T>(model_.Get(*property));
    }
    const auto stored = ReadStoredValue(key);
    // A value of another type counts as absent: asking for an int where a text is stored gives the
    // default.
    return stored && std::holds_alternative<T>(*stored) ? std::get<T>(*stored) : defaultValue;
}

void StorageAPI::Set(const std::string& key, Preferences::Value value) {
    if (const auto* property = OrvantheStorageSaveData::Find(key, value)) {
        model_.Set(*property, std::move(value));
    } else {
        WriteStoredValue(key, std::move(value));
    }
}

float StorageAPI::GetFloat(const std::string& key, float defaultValue) const {
    return Get(key, defaultValue);
}

int StorageAPI::GetInt(const std::string& key, int defaultValue) const {
    return Get(key, defaultValue);
}

std::string StorageAPI::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(key, defaultValue);
}

bool StorageAPI::HasKey(const std::string& key) const {
    return IsStored(key);
}

void StorageAPI::ResetStorage() {
    DeleteAllStored();
    Orvanthe::SaveStorage();
}

void StorageAPI::SetLevelSeenCountSource(std::function<std::string()> text) {
    model_.levelSeenCountText = std::move(text);
}

}  // namespace game
