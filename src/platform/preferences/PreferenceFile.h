#pragma once

#include "platform/preferences/Preferences.h"

struct sqlite3;

namespace platform {

/// The SQLite database behind the preferences. Every failure throws `std::runtime_error`.
class PreferenceFile {
public:
    /// The content is at fault, rather than the disk or the permissions.
    struct Damaged : std::runtime_error {
        using runtime_error::runtime_error;
    };

    explicit PreferenceFile(const std::filesystem::path& file);

    Preferences::Values Load();
    /// Stores those keys in one transaction; a key that `values` lacks is deleted.
    void Store(const std::set<std::string>& keys, const Preferences::Values& values);

    /// Renames a closed database to a name not yet taken, and answers that name.
    static std::filesystem::path SetAside(const std::filesystem::path& file);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace platform
