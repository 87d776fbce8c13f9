/*
 * Implements the store's connection interface on SQLite. A connection caches one prepared
 * statement per SQL text; `Run` borrows it and binds the parameters, and the rows object then
 * steps through it and gives it back when destroyed. Rows therefore point into their connection
 * and must be gone before it closes. `SqliteDatabase` wraps this in a factory with the file's size
 * and a single writer.
 */
#include "SqliteStore.h"

#include <sqlite3.h>

#include <stdexcept>
#include <unordered_map>

namespace social {
namespace {

// The message is the connection's latest error, so call this before any other SQLite call on `db`.
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

/// A statement's rows; the statement is reset for its next use when they are done with.
class SqliteRows : public SqlRows {
public:
    SqliteRows(sqlite3* db, sqlite3_stmt* statement, bool* inUse) : db_(db), statement_(statement), inUse_(inUse) {}
    // Resetting ends the statement's hold on its locks, so rows kept longer than needed can hold
    // up other work. A cached statement becomes free for the next `Run`; an extra one is
    // destroyed.
    ~SqliteRows() override {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
        if (inUse_)
            *inUse_ = false;
        else
            sqlite3_finalize(statement_);
    }

    // The first call is what executes the statement, a write included, so errors such as
    // `TakenKey` surface here. Stop after false: a further step would start the statement over.
    bool Next() override {
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW) return true;
        if (result == SQLITE_DONE) return false;
        // `sqlite3_step` answers only the general constraint code by default; the extended one
        // tells a taken key from, say, a NOT NULL failure.
        if (const int code = sqlite3_extended_errcode(db_);
            code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
            throw TakenKey(std::string("a unique key is taken: ") + sqlite3_errmsg(db_));
        Fail(db_, "a query failed");
    }
    int64_t Int(int column) const override { return sqlite3_column_int64(statement_, column); }
    std::string Text(int column) const override {
        // The text is fetched before its length, since the fetch may convert the value and change
        // its byte count.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
    }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_;
    /// The cached statement's flag, or none for a statement of its own.
    bool* inUse_;
};

class SqliteConnection : public SqlConnection {
public:
    explicit SqliteConnection(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
            // A failed open can still leave a handle that must be closed, and the reason is copied
            // first because it lives in that handle.
            sqlite3_close(db_);
            throw std::runtime_error("cannot open " + file.string() + ": " + reason);
        }
        // A lock held by another connection is waited for up to 5 seconds before a statement fails
        // as busy.
        sqlite3_busy_timeout(db_, 5000);
        // The log is written before each commit returns, so a killed process loses nothing that was acknowledged;
        // only a power cut could lose the last commits. Readers read beside the writer in this mode.
        Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    }
    ~SqliteConnection() override {
        // SQLite refuses to close a connection that still has unfinalized statements.
        for (auto& [sql, cached] : statements_) sqlite3_finalize(cached.statement);
        sqlite3_close(db_);
    }

    // Prepares and binds only; nothing executes until `Next` is called on the result, even for an
    // INSERT.
    std::unique_ptr<SqlRows> Run(const std::string& sql, const std::vector<SqlValue>& parameters) override {
        auto& cached = statements_[sql];
        sqlite3_stmt* statement = nullptr;
        bool* inUse = nullptr;
        // When the same SQL runs again while its earlier rows are still open, the second run gets
        // a statement of its own, leaving the first one's position and bindings alone.
        if (cached.statement && !cached.inUse) {
            statement = cached.statement;
        } else {
            if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
                Fail(db_, "cannot prepare a query");
            if (!cached.statement) cached.statement = statement;
        }
        if (statement == cached.statement) {
            cached.inUse = true;
            // This pointer stays valid as the map grows, because `unordered_map` does not move its
            // elements.
            inUse = &cached.inUse;
        }
        auto rows = std::make_unique<SqliteRows>(db_, statement, inUse);
        for (size_t i = 0; i < parameters.size(); ++i) {
            // SQLite numbers parameters from 1, so `parameters[0]` fills the first `?`.
            const int index = static_cast<int>(i) + 1;
            if (const auto* number = std::get_if<int64_t>(&parameters[i]))
                sqlite3_bind_int64(statement, index, *number);
            else if (const auto* text = std::get_if<std::string>(&parameters[i]))
                sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(statement, index);
        }
        return rows;
    }

    void Execute(const std::string& sql) override {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string reason = error ? error : "unknown";
            sqlite3_free(error);
            throw std::runtime_error("a query failed: " + reason);
        }
    }

    // Takes the write lock at once, so that waiting for another writer happens here and not
    // midway, after rows were read.
    void Begin() override { Execute("BEGIN IMMEDIATE"); }

    bool HasTable(const std::string& name) override {
        auto rows = Run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {name});
        return rows->Next();
    }

    // SQLite makes such a column the row's own id and numbers a row inserted without one.
    std::string CountingKey() const override { return "INTEGER PRIMARY KEY"; }

    std::vector<std::string> StorageProblems() override {
        // Every page, every row and every index entry: a changed byte shows as an index that disagrees with its row.
        std::vector<std::string> problems;
        // Stops after 100 problems; a sound database answers the single row "ok", which is left
        // out.
        auto rows = Run("PRAGMA integrity_check(100)", {});
        while (rows->Next())
            if (const std::string line = rows->Text(0); line != "ok") problems.push_back(line);
        return problems;
    }

private:
    struct Cached {
        sqlite3_stmt* statement = nullptr;
        bool inUse = false;
    };

    sqlite3* db_ = nullptr;
    // Keyed by the exact text and kept until the connection closes, so values belong in
    // parameters, not in the SQL.
    std::unordered_map<std::string, Cached> statements_;
};

}  // namespace

SqlDatabase SqliteDatabase(const std::filesystem::path& file) {
    std::error_code ignored;
    int64_t bytes = 0;
    // The log counts too, as it may hold commits not yet in the main file: 60 MiB with a 5 MiB log
    // gives 65 MiB, above `kCheckBesideBytes`. A file that does not exist adds nothing.
    for (const char* end : {"", "-wal"})
        if (const auto size = std::filesystem::file_size(file.string() + end, ignored); !ignored) bytes += size;
    // Fields not named here keep their defaults: 24 readers, and no limiters or limits table.
    return {.kind = "SQLite",
            .connect = [file] { return std::make_unique<SqliteConnection>(file); },
            .writers = 1,
            .bytes = bytes};
}

}  // namespace social
