/*
 * Serves all reads from a map in memory and saves only what changed. The setters and deleters
 * alter `values_` and note the key in `changedKeys_`; `Commit` passes both to
 * `PreferenceFile::Store`, which deletes a noted key that the map no longer holds. After a
 * successful store the noted keys move on to `storedKeys_`, where they gather until
 * `TakeStoredKeys` collects them.
 */
#include "platform/preferences/Preferences.h"

#include "engine/base/Log.h"
#include "platform/preferences/PreferenceFile.h"

namespace platform {
namespace {

using engine::Log;

template <class T>
T ValueOr(const Preferences::Values& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& file) try {
    const auto open = [&] {
        // If `Load` throws, `opened` closes the database on the way out, which `SetAside` needs
        // before it renames anything.
        auto opened = std::make_unique<PreferenceFile>(file);
        values_ = opened->Load();
        file_ = std::move(opened);
    };
    try {
        open();
    } catch (const PreferenceFile::Damaged& damage) {
        const std::filesystem::path aside = PreferenceFile::SetAside(file);
        Log::Warning("The saved game is damaged ({}). It is kept as {}; starting fresh.", damage.what(),
                     aside.string());
        open();
    }
} catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot open the saved game {}: {}", file.string(), error.what()));
}

Preferences::~Preferences() = default;

int Preferences::GetInt(std::string_view key, int fallback) const {
    return ValueOr(values_, key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return ValueOr(values_, key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    // The fallback becomes a `std::string` so that the deduced type is one that `Value` can hold.
    return ValueOr(values_, key, std::string(fallback));
}

std::optional<Preferences::Value> Preferences::Get(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return {};
    return found->second;
}

void Preferences::Set(std::string_view key, Value value) {
    // A value of another type counts as a change: an int 1 replaces a float 1.0.
    if (Get(key) == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changedKeys_.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changedKeys_.emplace(key);
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : values_) changedKeys_.insert(key);
    values_.clear();
}

bool Preferences::Commit() {
    if (changedKeys_.empty()) return true;
    try {
        file_->Store(changedKeys_, values_);
    } catch (const std::runtime_error& error) {
        // `std::exchange` answers the previous state, so a run of failures is logged once;
        // `changedKeys_` stays whole for the next try.
        if (!std::exchange(failing_, true)) Log::Error("Cannot save the game ({}); will keep trying.", error.what());
        return false;
    }
    if (std::exchange(failing_, false)) Log::Info("The game is being saved again.");
    storedKeys_.merge(changedKeys_);
    // `merge` leaves behind the keys that `storedKeys_` already had, so these must still be
    // cleared.
    changedKeys_.clear();
    return true;
}

}  // namespace platform
