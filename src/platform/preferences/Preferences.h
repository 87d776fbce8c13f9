#pragma once

#include "engine/base/Standard.h"

namespace platform {

class PreferenceFile;

/// The player's stored integers, floats and texts. Reads and writes are in memory; `Commit` stores all the changes
/// since the last one together, so that a kill never leaves half of them.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// A damaged file is set aside and a new one begun. Throws `std::runtime_error` when none can be opened.
    explicit Preferences(const std::filesystem::path& file);
    /// Drops what has not been committed.
    ~Preferences();

    // A key holds one value; one of another type reads as absent.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::optional<Value> Get(std::string_view key) const;
    bool HasKey(std::string_view key) const { return values_.contains(key); }
    /// Every value held, by its key.
    const Values& All() const { return values_; }
    /// The keys whose changes `Commit` has stored since the last call of this, for a watcher that compares what each
    /// frame stored.
    std::set<std::string> TakeStoredKeys() { return std::exchange(storedKeys_, {}); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Set(std::string_view key, Value value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// The game calls this at the end of each frame. After a failure the changes wait for the next call.
    bool Commit();

private:
    std::unique_ptr<PreferenceFile> file_;
    Values values_;
    std::set<std::string> changedKeys_;
    std::set<std::string> storedKeys_;
    bool failing_ = false;
};

}  // namespace platform
