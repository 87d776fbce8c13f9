/*
 * Turns a game's preference file and its server's SQLite tables into one kind of JSON save and
 * back, and lists where two saves disagree. Times in the tables are kept relative to a moment that
 * the caller passes, so rows read at one time can be written back at another. Reading and writing
 * therefore share the same list of time columns, and a column missing from it would keep its
 * absolute time. Comparison first strips both saves of ids, tokens and times, then walks them side
 * by side.
 */
#include "play/JourneySave.h"

#include <sqlite3.h>

#include <fstream>

#include "platform/preferences/PreferenceFile.h"

namespace game::journey {
namespace {

/// The server's columns that hold Unix seconds, or a moment that follows the clock (a budget's).
const std::set<std::string> kTimeColumns{"changed_at", "added",       "expires_at", "created_at", "active_at",
                                         "joined_at",  "unlocked_at", "budget_at",  "saved_at"};
/// Those that hold what is drawn at random, or made of such: a new install registers under new ids.
const std::set<std::string> kRandomColumns{"user_id", "social_id", "token_hash", "request_id"};
/// The tables that the server writes by itself at start.
const std::set<std::string> kOwnTables{"meta"};

/// The preference that holds the player's token, drawn at random as the install registers.
constexpr std::string_view kTokenKey = "SocialDataStorePlayerToken";
/// The fields of the server's answers, which the game keeps as texts, that hold a random id or the server's time.
const std::set<std::string> kRandomFields{"socialId", "serverTime", "startDateUnix", "endDateUnix"};

/// A JSON text without the fields that differ by nature; any other text as it is.
Save WithoutRandomFields(const Save& value) {
    // Only a text that opens like an object or an array is tried as JSON, so a stored text such as
    // 12 stays a text and does not turn into a number.
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (!text.starts_with('{') && !text.starts_with('[')) return value;
        // Parsing with exceptions off gives a discarded value for a broken text, which is then
        // compared as it stands. A good one is replaced by its parsed form, so {"socialId": 7,
        // "coins": 5} becomes an object with coins alone, and spacing no longer counts.
        const Save parsed = Save::parse(text, nullptr, false);
        return parsed.is_discarded() ? value : WithoutRandomFields(parsed);
    }
    Save kept = value;
    if (kept.is_object()) {
        for (const std::string& field : kRandomFields) kept.erase(field);
    }
    // The descent reaches fields at any depth, also inside texts that themselves hold JSON.
    if (kept.is_structured()) {
        for (Save& inner : kept) inner = WithoutRandomFields(inner);
    }
    return kept;
}

// Owns one connection for the length of a scope. It cannot be copied, since two owners would close
// the same handle twice.
struct Database {
    explicit Database(const std::filesystem::path& file, int flags) {
        if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string() + ": " + sqlite3_errmsg(db));
        // Waits up to ten seconds for a lock that another connection holds before a statement
        // fails as busy.
        sqlite3_busy_timeout(db, 10000);
    }
    ~Database() { sqlite3_close(db); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The caller owns the statement and must finalize it before the Database goes out of scope,
    // because sqlite3_close refuses to close while one is outstanding.
    sqlite3_stmt* Prepare(const std::string& sql) const {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(db));
        return statement;
    }
    void Execute(const std::string& sql) const {
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(db));
    }

    sqlite3* db = nullptr;
};

// Objects are compared key by key and everything else as a whole, so one changed row reports its
// entire table. A differing number reads like "/preferences/LEVEL: 11 where the next save holds
// 12".
void Compare(const Save& ended, const Save& next, const std::string& path, std::vector<std::string>& found) {
    if (ended.is_object() && next.is_object()) {
        // The union of both key sets visits a shared key once and keeps the findings in sorted
        // order.
        std::set<std::string> keys;
        for (const auto& [key, value] : ended.items()) keys.insert(key);
        for (const auto& [key, value] : next.items()) keys.insert(key);
        for (const std::string& key : keys) {
            const std::string at = path + "/" + key;
            // Presence is checked first because indexing a const object with a key it lacks is
            // undefined.
            if (!ended.contains(key)) {
                found.push_back(at + ": only in the next save, " + next[key].dump());
            } else if (!next.contains(key)) {
                found.push_back(at + ": only in the save that the stretch ended with, " + ended[key].dump());
            } else {
                Compare(ended[key], next[key], at, found);
            }
        }
    } else if (ended != next) {
        found.push_back(path + ": " + ended.dump() + " where the next save holds " + next.dump());
    }
}

/// The save without what differs by nature, rows in a stable order.
Save Comparable(Save save) {
    save.erase("clock");
    // A save must hold a preferences object: indexing would insert a null for a missing one, and
    // erasing a key from null throws.
    save["preferences"].erase(kTokenKey);
    for (Save& value : save["preferences"]) value = WithoutRandomFields(value);
    if (save.contains("server")) {
        save["server"].erase("elapsed");
        for (auto& [table, rows] : save["server"]["tables"].items()) {
            for (Save& row : rows) {
                for (const std::string& column : kTimeColumns) row.erase(column);
                for (const std::string& column : kRandomColumns) row.erase(column);
            }
            // Sorting when the tables were read is not enough, since the erased columns took part
            // in that order. Rows (created_at 5, name b) and (created_at 9, name a) change places
            // once created_at is gone.
            std::sort(rows.begin(), rows.end());
        }
    }
    return save;
}

}  // namespace

Save ReadPreferences(const std::filesystem::path& file) {
    Save preferences = Save::object();
    for (const auto& [key, value] : platform::PreferenceFile(file).Load()) {
        // The visit keeps the held type, integer, float or text, which is what ToPreferences later
        // goes by.
        std::visit([&](const auto& held) { preferences[key] = held; }, value);
    }
    return preferences;
}

platform::Preferences::Values ToPreferences(const Save& preferences) {
    platform::Preferences::Values values;
    for (const auto& [key, value] : preferences.items()) {
        // The JSON type alone chooses the stored type. A float of 2 is dumped as 2.0 and so comes
        // back from a file as a float. Anything that is neither number nor text makes the last
        // branch throw.
        if (value.is_number_integer()) {
            values[key] = value.get<int>();
        } else if (value.is_number_float()) {
            values[key] = value.get<float>();
        } else {
            values[key] = value.get<std::string>();
        }
    }
    return values;
}

Save ReadTables(const std::filesystem::path& file, int64_t since) {
    // Opened read-only, a missing file is an error and is not created empty.
    const Database database(file, SQLITE_OPEN_READONLY);
    std::vector<std::string> tables;
    sqlite3_stmt* list =
        database.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY 1");
    while (sqlite3_step(list) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);

    Save all = Save::object();
    for (const std::string& table : tables) {
        // WriteTables only adds rows, so saving these tables would have it add them beside those
        // that the server has already written.
        if (kOwnTables.contains(table)) continue;
        // The array is set before any row is read, so an empty table appears as [] and not as a
        // missing key.
        Save& rows = all[table] = Save::array();
        sqlite3_stmt* query = database.Prepare("SELECT * FROM " + table);
        while (sqlite3_step(query) == SQLITE_ROW) {
            Save row = Save::object();
            for (int i = 0; i < sqlite3_column_count(query); ++i) {
                const std::string column = sqlite3_column_name(query, i);
                switch (sqlite3_column_type(query, i)) {
                    case SQLITE_INTEGER: {
                        const int64_t value = sqlite3_column_int64(query, i);
                        // With since at 1000, an expires_at of 1600 is kept as 600. Only integers
                        // are shifted; a null time stays null.
                        row[column] = kTimeColumns.contains(column) ? value - since : value;
                        break;
                    }
                    case SQLITE_FLOAT: row[column] = sqlite3_column_double(query, i); break;
                    case SQLITE_NULL: row[column] = nullptr; break;
                    default: row[column] = reinterpret_cast<const char*>(sqlite3_column_text(query, i));
                }
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(query);
        // The query asks for no order and SQLite promises none, so sorting keeps saves of equal
        // rows equal.
        std::sort(rows.begin(), rows.end());
    }
    return all;
}

void WriteTables(const std::filesystem::path& file, const Save& tables, int64_t since) {
    // Without the create flag the file must already exist, and the inserts need its tables to be
    // there too.
    const Database database(file, SQLITE_OPEN_READWRITE);
    // One transaction holds all rows: an exception before COMMIT closes the connection and rolls
    // everything back.
    database.Execute("BEGIN");
    for (const auto& [table, rows] : tables.items()) {
        for (const Save& row : rows) {
            std::string columns, marks;
            for (const auto& [column, value] : row.items()) {
                columns += (columns.empty() ? "" : ", ") + column;
                marks += marks.empty() ? "?" : ", ?";
            }
            sqlite3_stmt* insert =
                database.Prepare("INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")");
            // Binding positions start at 1. Walking the same row in the same order as above
            // matches each value to its column's mark.
            int i = 0;
            for (const auto& [column, value] : row.items()) {
                ++i;
                if (value.is_number_integer()) {
                    // Undoes the shift made on reading: a kept 600 with since at 5000 is written
                    // as 5600.
                    sqlite3_bind_int64(insert, i, value.get<int64_t>() + (kTimeColumns.contains(column) ? since : 0));
                } else if (value.is_number_float()) {
                    sqlite3_bind_double(insert, i, value.get<double>());
                } else if (value.is_null()) {
                    sqlite3_bind_null(insert, i);
                } else {
                    sqlite3_bind_text(insert, i, value.get_ref<const std::string&>().c_str(), -1, SQLITE_TRANSIENT);
                }
            }
            const int stepped = sqlite3_step(insert);
            // Finalized before the result is checked, so that the throw leaves no statement open
            // to block the close and its rollback.
            sqlite3_finalize(insert);
            if (stepped != SQLITE_DONE) throw std::runtime_error("cannot add a row to " + table + ": " + row.dump());
        }
    }
    database.Execute("COMMIT");
}

// The order of arguments matters for the wording, which names the first as the ended save. An
// empty result means equal apart from what Comparable strips.
std::vector<std::string> Differences(const Save& ended, const Save& next) {
    std::vector<std::string> found;
    Compare(Comparable(ended), Comparable(next), "", found);
    return found;
}

Save Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("no save at " + file.string());
    // A text that is not valid JSON throws here, so a damaged save never passes as an empty one.
    return Save::parse(in);
}

void Store(const std::filesystem::path& file, const Save& save) {
    std::filesystem::create_directories(file.parent_path());
    // Replaces a file already there. The indent of one puts each value on its own line, which
    // keeps changes between saves readable.
    std::ofstream(file) << save.dump(1) << '\n';
}

}  // namespace game::journey
