/*
 * Keeps the preferences in one SQLite table, a row per key, and sorts failures into damaged
 * content and everything else. Opening checks the whole database before writing to it, and `Load`
 * must then read all the rows before the connection may close in the normal way. `Store` writes a
 * set of changed keys in one transaction. `SetAside` works on file names alone, so the connection
 * has to be closed first.
 */
#include "platform/preferences/PreferenceFile.h"

#include <sqlite3.h>

namespace platform {
namespace {

// Only the three results below become `Damaged`, which makes `Preferences` set the file aside; a
// full disk or a lock stays a plain `std::runtime_error` and leaves the file in place.
void Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the tables are not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw PreferenceFile::Damaged(sqlite3_errstr(result));
    }
    throw std::runtime_error(sqlite3_errstr(result));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) { Check(sqlite3_prepare_v2(database, sql, -1, &handle_, nullptr)); }
    ~Statement() { sqlite3_finalize(handle_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    template <class... Values>
    void Run(const Values&... values) {
        // SQLite numbers parameters from 1, and the comma fold binds from left to right, so the
        // first value fills the first question mark.
        int index = 0;
        (Bind(++index, values), ...);
        NextRow();
        sqlite3_reset(handle_);
    }

    bool NextRow() {
        const int result = sqlite3_step(handle_);
        Check(result);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        // The text is fetched before its size because this call may convert the value, and the
        // byte count must belong to the converted form.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
        return text ? std::string(text, sqlite3_column_bytes(handle_, column)) : std::string();
    }

    Preferences::Value Value(int column) const {
        switch (sqlite3_column_type(handle_, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(handle_, column);
            case SQLITE_FLOAT: return float(sqlite3_column_double(handle_, column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // SQLite's way of storing one.
            default: return Text(column);
        }
    }

private:
    void Bind(int index, int number) { Check(sqlite3_bind_int(handle_, index, number)); }
    void Bind(int index, float number) { Check(sqlite3_bind_double(handle_, index, number)); }
    void Bind(int index, const std::string& text) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the string must live
        // until the step; `Run` steps before it returns.
        Check(sqlite3_bind_text64(handle_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    sqlite3_stmt* handle_ = nullptr;
};

void Execute(sqlite3* database, const char* sql) {
    Check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

/// Closing normally folds the log into the database, which must not happen to one that may be damaged.
void LeaveUntouchedOnClose(sqlite3* database, bool untouched) {
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int(untouched), nullptr);
}

bool IsSound(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check");
    return check.NextRow() && check.Text(0) == "ok";
}

}  // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& file) : database_(nullptr, sqlite3_close) {
    const bool isNew = !std::filesystem::exists(file);
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    // SQLite can hand out a connection even when opening fails, so it is owned before the result
    // is checked.
    database_.reset(database);
    Check(result);
    // SQLite falls back to read-only access for a write-protected file; this refuses it now rather
    // than at the first write.
    if (sqlite3_db_readonly(database, "main")) Check(SQLITE_READONLY);
    LeaveUntouchedOnClose(database, true);
    if (!IsSound(database)) Check(SQLITE_CORRUPT);
    // A new file holds nothing yet that the disk could lose, so it is laid out without waiting for the disk, which
    // takes longer than the rest of a start. With a write-ahead log a commit is atomic without waiting for the disk in
    // the middle of a frame.
    Execute(database, isNew ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = NORMAL");
    // The value column declares no type, so an int 1 and a float 1.0 come back as different types.
    Execute(database,
            "PRAGMA journal_mode = WAL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
            "PRAGMA synchronous = NORMAL");
}

Preferences::Values PreferenceFile::Load() {
    Preferences::Values values;
    Statement rows(database_.get(), "SELECT key, value FROM preferences");
    while (rows.NextRow()) values[rows.Text(0)] = rows.Value(1);
    // Reached only once all rows were read; an exception above leaves the log unfolded on close.
    LeaveUntouchedOnClose(database_.get(), false);
    return values;
}

void PreferenceFile::Store(const std::set<std::string>& keys, const Preferences::Values& values) {
    sqlite3* database = database_.get();
    try {
        Execute(database, "BEGIN IMMEDIATE");
        Statement write(database, "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
        Statement erase(database, "DELETE FROM preferences WHERE key = ?");
        for (const std::string& key : keys) {
            if (const auto found = values.find(key); found != values.end()) {
                std::visit([&](const auto& value) { write.Run(key, value); }, found->second);
            } else {
                erase.Run(key);
            }
        }
        Execute(database, "COMMIT");
    } catch (const std::runtime_error&) {
        // The result is ignored: after a failed BEGIN there is nothing to roll back, and the first
        // error is the one to report.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::filesystem::path PreferenceFile::SetAside(const std::filesystem::path& file) {
    std::string aside;
    int number = 0;
    do {
        aside = fmt::format("{}.damaged-{}", file.string(), ++number);
    } while (std::filesystem::exists(aside));

    // The database moves last: if an earlier rename fails, it still stands under its old name and
    // is not taken for a new one. `a.db` becomes `a.db.damaged-1` and its log
    // `a.db.damaged-1-wal`, the name SQLite looks for.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const std::string part = file.string() + suffix;
        if (std::filesystem::exists(part)) std::filesystem::rename(part, aside + suffix);
    }
    return aside;
}

}  // namespace platform
