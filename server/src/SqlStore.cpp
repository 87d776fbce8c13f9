/*
 * Keeps players, scores, tournament entries, teams, honors and save records in SQL tables, with
 * shared statements for SQLite and PostgreSQL. `OpenStore` picks the database and compares it with
 * what the data folder remembers; the constructor brings the tables up to date. After that,
 * methods borrow a connection from a pool, readers for queries and writers for changes. Changes of
 * several statements run in a transaction, where a returned value commits and a thrown exception
 * undoes. Helpers that take a connection work inside the caller's lease and so see its uncommitted
 * writes.
 */
#include "SqlStore.h"

#include <openssl/rand.h>

#include <fstream>
#include <stdexcept>

#include "PostgresStore.h"
#include "Rules.h"
#include "SqliteStore.h"

namespace social {
namespace {

/// One statement: its parameters are bound in order, its rows read one at a time.
class Query {
public:
    // Holds the connection by reference, so the query must not outlive the lease that it came
    // from. Nothing is sent to the database until the first `Step`.
    Query(SqlConnection& db, std::string sql) : db_(db), sql_(std::move(sql)) {}

    template <typename... Values>
    Query& Bind(const Values&... values) {
        (BindOne(values), ...);
        // Returns the query so that binding and stepping chain. Several calls add up: each one
        // continues with the placeholder after the last one bound.
        return *this;
    }
    /// Runs the statement at the first call; answers whether a row came.
    bool Step() {
        // The rows exist from the first call on, so later calls only move forward. A value bound
        // after that first call comes too late, because the statement is not run again.
        if (!rows_) rows_ = db_.Run(sql_, parameters_);
        return rows_->Next();
    }
    // Column reads need a `Step` that answered true before them: until the first `Step`, `rows_`
    // is null.
    int64_t Int(int column) const { return rows_->Int(column); }
    std::string Text(int column) const { return rows_->Text(column); }

private:
    void BindOne(int64_t value) { parameters_.emplace_back(value); }
    // Widened to 64 bits so that an integer reaches the database as one type, whichever width the
    // caller used.
    void BindOne(int value) { parameters_.emplace_back(int64_t{value}); }
    void BindOne(const std::string& value) { parameters_.emplace_back(value); }
    // An empty optional is bound as SQL NULL. `UpdatePlayer` builds on this: its COALESCE keeps
    // the stored value for a field that is not given.
    template <typename T>
    void BindOne(const std::optional<T>& value) {
        if (value)
            BindOne(*value);
        else
            parameters_.emplace_back(nullptr);
    }

    SqlConnection& db_;
    std::string sql_;
    std::vector<SqlValue> parameters_;
    std::unique_ptr<SqlRows> rows_;
};

/// Runs the work in one transaction and commits what it wrote, or rolls all of it back when it throws.
template <typename Work>
auto InTransaction(SqlConnection& db, Work&& work) {
    // Begun outside the try block: when the start itself fails, there is no transaction to roll
    // back.
    db.Begin();
    try {
        // The result is held until COMMIT has succeeded, so a caller never gets an answer for work
        // that was not kept. The work must return a value, even if only a 0. A refusal that it
        // returns still commits, so work that has to undo its writes must throw.
        auto result = work();
        db.Execute("COMMIT");
        return result;
    } catch (...) {
        // A failure of the rollback is caught here so that the exception that leaves this function
        // is the one that stopped the work.
        try {
            db.Execute("ROLLBACK");
        } catch (const std::exception&) {
            // The connection is gone, and the transaction with it.
        }
        throw;
    }
}

/// The columns that `ReadPlayer` reads, of the table named `p` unless `table` is empty.
std::string PlayerColumns(const std::string& table = "p") {
    // The order of these names is a contract with `ReadPlayer`, which reads by position: change
    // both together. The default gives "p.id, p.user_id, ...", and an empty table name gives "id,
    // user_id, ...", as needed after RETURNING.
    std::string columns;
    for (const char* column :
         {"id", "user_id", "social_id", "name", "country", "picture", "content", "status", "badge"})
        columns += (columns.empty() ? "" : ", ") + (table.empty() ? "" : table + ".") + column;
    return columns;
}

// Reads nine columns in the order of `PlayerColumns`, starting at `first`. Statements that select
// other values before the player pass their count: 2 after a score and a time, 3 in `ReadBoard`.
PlayerRecord ReadPlayer(const Query& row, int first = 0) {
    return {.id = row.Int(first),
            .userId = row.Text(first + 1),
            .socialId = row.Text(first + 2),
            .playerName = row.Text(first + 3),
            .country = row.Text(first + 4),
            .profilePicture = row.Text(first + 5),
            .content = row.Text(first + 6),
            .status = static_cast<int>(row.Int(first + 7)),
            .badge = static_cast<int>(row.Int(first + 8))};
}

// Expects the score in column 0, the time of its change in column 1 and the player's columns from
// 2 on. Rows keep the order of the statement.
std::vector<ScoreRow> ReadScoreRows(Query& query) {
    std::vector<ScoreRow> rows;
    while (query.Step())
        rows.push_back({.player = ReadPlayer(query, 2), .score = query.Int(0), .changedAt = query.Int(1)});
    return rows;
}

// The first column of the first row, or 0 when no row comes. The statement is given as finished
// text, so it takes no parameters.
int64_t Count(SqlConnection& db, const std::string& sql) {
    Query query(db, sql);
    return query.Step() ? query.Int(0) : 0;
}

/// The tables, for a database that has a `{key}` type for keys numbered as rows come.
constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS meta (name TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS players (
        id {key}, user_id TEXT NOT NULL UNIQUE, social_id TEXT NOT NULL UNIQUE,
        token_hash TEXT NOT NULL UNIQUE, name TEXT NOT NULL, country TEXT NOT NULL, picture TEXT NOT NULL,
        content TEXT NOT NULL, status BIGINT NOT NULL, badge BIGINT NOT NULL);
    CREATE TABLE IF NOT EXISTS board_scores (
        board BIGINT NOT NULL, period BIGINT NOT NULL, player_id BIGINT NOT NULL, score BIGINT NOT NULL,
        changed_at BIGINT NOT NULL, country TEXT NOT NULL DEFAULT '', budget_at BIGINT NOT NULL DEFAULT 0,
        PRIMARY KEY (board, period, player_id));
    CREATE TABLE IF NOT EXISTS entries (
        tournament BIGINT NOT NULL, schedule BIGINT NOT NULL, player_id BIGINT NOT NULL,
        grp BIGINT NOT NULL, segment BIGINT NOT NULL, score BIGINT NOT NULL, changed_at BIGINT NOT NULL,
        claimed BIGINT NOT NULL, budget_at BIGINT NOT NULL DEFAULT 0, PRIMARY KEY (tournament, schedule, player_id));
    CREATE INDEX IF NOT EXISTS entries_of_player ON entries (player_id, schedule DESC);
    CREATE TABLE IF NOT EXISTS edition_counts (
        tournament BIGINT NOT NULL, schedule BIGINT NOT NULL, joined BIGINT NOT NULL,
        PRIMARY KEY (tournament, schedule));
)";

/// What a store of the first version lacks: boards in order by country, groups in order, and request ids by scope.
constexpr const char* kOrderedTables = R"(
    DROP INDEX IF EXISTS board_order;
    CREATE INDEX IF NOT EXISTS board_ranks ON board_scores (board, period, score DESC, changed_at, player_id);
    CREATE INDEX IF NOT EXISTS board_country_ranks
        ON board_scores (board, period, country, score DESC, changed_at, player_id);
    CREATE INDEX IF NOT EXISTS group_ranks ON entries (tournament, schedule, grp, score DESC, changed_at, player_id);
    CREATE TABLE IF NOT EXISTS request_ids (
        player_id BIGINT NOT NULL, scope TEXT NOT NULL, request_id BIGINT NOT NULL, body TEXT NOT NULL,
        score BIGINT NOT NULL, added BIGINT NOT NULL, expires_at BIGINT NOT NULL,
        PRIMARY KEY (player_id, scope, request_id));
    CREATE INDEX IF NOT EXISTS request_ids_by_expiry ON request_ids (expires_at);
)";

/// Teams and their members, bans and the honor wall. A player's row in `team_members` is its one team; a name is
/// taken in any letter case.
constexpr const char* kTeamTables = R"(
    CREATE TABLE IF NOT EXISTS teams (
        team_id TEXT PRIMARY KEY, name TEXT NOT NULL, icon TEXT NOT NULL, description TEXT NOT NULL,
        private BIGINT NOT NULL, max_members BIGINT NOT NULL, required_level BIGINT NOT NULL,
        created_at BIGINT NOT NULL, active_at BIGINT NOT NULL);
    CREATE UNIQUE INDEX IF NOT EXISTS teams_by_name ON teams (lower(name));
    CREATE INDEX IF NOT EXISTS teams_by_date ON teams (private, created_at DESC);
    CREATE TABLE IF NOT EXISTS team_members (
        player_id BIGINT PRIMARY KEY, team_id TEXT NOT NULL, role BIGINT NOT NULL, joined_at BIGINT NOT NULL);
    CREATE INDEX IF NOT EXISTS members_of_team ON team_members (team_id, role DESC, joined_at);
    CREATE TABLE IF NOT EXISTS team_bans (
        team_id TEXT NOT NULL, player_id BIGINT NOT NULL, PRIMARY KEY (team_id, player_id));
    CREATE TABLE IF NOT EXISTS honors (
        id {key}, player_id BIGINT NOT NULL, honor BIGINT NOT NULL, unlocked_at BIGINT NOT NULL,
        UNIQUE (player_id, honor));
    CREATE INDEX IF NOT EXISTS honors_by_time ON honors (unlocked_at DESC, id DESC);
)";

/// The cloud copy of each player's save record: one row a player.
constexpr const char* kSaveTables = R"(
    CREATE TABLE IF NOT EXISTS save_records (
        player_id BIGINT PRIMARY KEY, version BIGINT NOT NULL, data TEXT NOT NULL, saved_at BIGINT NOT NULL);
)";

/// The version of the tables that this server makes; a store of an older one gets what it lacks at start. Version 3
/// keeps each score's budget (`AddBudget`) beside it, version 4 the players' save records.
constexpr int64_t kTablesVersion = 4;

/// A team's columns, with its member count and score, from `teams t`.
const std::string kTeamColumns =
    "t.team_id, t.name, t.icon, t.description, t.private, t.max_members, t.required_level, "
    "(SELECT COUNT(*) FROM team_members m WHERE m.team_id = t.team_id), "
    "(SELECT COALESCE(SUM(s.score), 0) FROM team_members m JOIN board_scores s ON s.player_id = m.player_id AND "
    "s.board = " +
    std::to_string(kLevelBoard) +
    " AND s.period = 0 WHERE m.team_id = t.team_id), "
    "t.created_at, t.active_at";

// Reads by position the eleven columns that `kTeamColumns` lists, so a column added there shifts
// the indexes here. The member count and the score are computed by subqueries at each read, not
// stored with the team.
TeamRecord ReadTeamRow(const Query& row) {
    return {.teamId = row.Text(0),
            .name = row.Text(1),
            .icon = row.Text(2),
            .description = row.Text(3),
            .isPrivate = row.Int(4) != 0,
            .maxMembers = static_cast<int>(row.Int(5)),
            .requiredLevel = static_cast<int>(row.Int(6)),
            .memberCount = static_cast<int>(row.Int(7)),
            .score = row.Int(8),
            .createdAt = row.Int(9),
            .activeAt = row.Int(10)};
}

// Puts the database's own type for counted keys in place of each mark. The search goes on from
// where the replacement begins, so the key text must not contain the mark itself, or the loop
// would not end.
std::string WithKey(std::string tables, const std::string& key) {
    const std::string mark = "{key}";
    for (size_t at = tables.find(mark); at != std::string::npos; at = tables.find(mark, at))
        tables.replace(at, mark.size(), key);
    return tables;
}

// Eight random bytes as 16 hex digits: the byte 0xA7 gives "a" from its high half and "7" from its
// low half. A failure of the random source throws, so that no predictable id is made.
std::string RandomId() {
    unsigned char bytes[8];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no randomness");
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    for (unsigned char byte : bytes) {
        id += kDigits[byte >> 4];
        id += kDigits[byte & 15];
    }
    return id;
}

/// A write past its budget: its transaction is rolled back, the request id that it took with it, so that a later
/// try of that id is weighed again.
struct OverBudget {};

/// A change of a team refused after it wrote: its transaction is rolled back, and the refusal answered.
struct TeamRefused {
    // The answer that the caller gets once the writes are undone.
    TeamChange change;
};

template <typename Work>
TeamChange TeamRefusedRolledBack(Work&& work) {
    // Stands around `InTransaction`, not inside it: the exception must first pass through the
    // transaction, which rolls back, before it is turned into an ordinary answer here.
    try {
        return work();
    } catch (const TeamRefused& refused) {
        return refused.change;
    }
}

template <typename Work>
ScoreWrite OverBudgetRolledBack(Work&& work) {
    // The same arrangement as for teams: caught inside the transaction, the exception would become
    // a returned value and the request id would be committed with it.
    try {
        return work();
    } catch (const OverBudget&) {
        return ScoreWrite{.overBudget = true};
    }
}

/// Expired request ids that one write forgets: more than one, so that they never pile up.
constexpr int kPrunedPerWrite = 2;

}  // namespace

// `all_` owns the connections for the life of the pool, while `free_` holds plain pointers to
// those not on loan. The pointer is taken before the move, which empties `connection`.
void SqlStore::Pool::Add(std::unique_ptr<SqlConnection> connection) {
    std::lock_guard lock(mutex_);
    free_.push_back(connection.get());
    all_.push_back(std::move(connection));
}

// Waits without a time limit until a connection is free, then takes the one returned last. A
// thread that holds a lease should not take a second one from the same pool: with a single
// connection it would wait for itself. This is why helpers such as `ReadEntry` and `ReadTeam` take
// the connection as an argument.
SqlStore::Pool::Lease SqlStore::Pool::Take() {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [this] { return !free_.empty(); });
    SqlConnection* connection = free_.back();
    free_.pop_back();
    return Lease(*this, connection);
}

void SqlStore::Pool::Return(SqlConnection* connection) {
    {
        // The lock ends before the notification, so that the woken thread does not run straight
        // into a mutex still held. One connection came back, so waking one waiter is enough.
        std::lock_guard lock(mutex_);
        free_.push_back(connection);
    }
    returned_.notify_one();
}

SqlStore::SqlStore(SqlDatabase database, bool create) : database_(database) {
    // At least one writer is opened whatever the setting says, since the set-up below takes a
    // lease and would otherwise wait forever.
    for (int i = 0; i < std::max(1, database.writers); ++i) writers_.Add(database.connect());
    {
        const auto lease = writers_.Take();
        SqlConnection& db = *lease;
        // The two tables tell three cases apart: neither is a new database, `players` without
        // `meta` is a store of the first version, and both is a store that records its version.
        const bool held = db.HasTable("players");
        const bool versioned = db.HasTable("meta");
        // Refused before a table is made, so that a wrong address or an emptied database is
        // reported and not filled with a new store.
        if (!held && !create)
            throw std::runtime_error("the " + database.kind + " database holds no store, and none is made here");
        // Stays 0 for a new store and for one of the first version, so both go through the steps
        // below.
        int64_t version = 0;
        if (versioned) {
            Query current(db, "SELECT value FROM meta WHERE name = 'tables'");
            if (current.Step()) version = std::stoll(current.Text(0));
        }
        // A store of this version has every table and index: making them again would lock tables that other servers
        // on the same database are writing.
        if (version < kTablesVersion)
            InTransaction(db, [&] {
                // The CREATE statements further down skip a table that exists, so they would not
                // give an old one its new column; it has to be added here. A table that is absent
                // is left to those statements, which include the column.
                if (held && version < 3)
                    for (const char* table : {"board_scores", "entries"})
                        if (db.HasTable(table))
                            db.Execute(std::string("ALTER TABLE ") + table +
                                       " ADD COLUMN budget_at BIGINT NOT NULL DEFAULT 0");
                // Comes before the general table statements: the index by country needs the column
                // that this step adds, and the old `honors` table must be moved aside before the
                // new one can take its name.
                if (held && !versioned) MakeFirstVersionCurrent(db);
                // These statements pass over what exists, so one sequence serves a new store and
                // each older version.
                db.Execute(WithKey(kTables, db.CountingKey()));
                db.Execute(kOrderedTables);
                db.Execute(WithKey(kTeamTables, db.CountingKey()));
                db.Execute(kSaveTables);
                if (!versioned) {
                    report_.created = !held;
                    // The id is made once, in the same transaction as the tables, and later starts
                    // only read it. `OpenStore` compares it with the id kept in the data folder.
                    Query(db, "INSERT INTO meta (name, value) VALUES ('store_id', ?)").Bind(RandomId()).Step();
                }
                // Written last in the transaction that makes the changes: if a step fails, the old
                // version stands and the next start runs all the steps again.
                Query(db,
                      "INSERT INTO meta (name, value) VALUES ('tables', ?) ON CONFLICT (name) DO UPDATE SET value = "
                      "excluded.value")
                    .Bind(std::to_string(kTablesVersion))
                    .Step();
                // `InTransaction` needs a value to hold while it commits; this one is not used.
                return 0;
            });
        // Kept apart from the versioned tables, because the database description decides whether
        // this table exists at all: an empty `limitsTable` means that limits are counted in this
        // process.
        if (!database.limitsTable.empty() && !db.HasTable("rates")) {
            try {
                db.Execute(database.limitsTable);
            } catch (const std::exception&) {
                // Another server starting beside this one made it first.
                if (!db.HasTable("rates")) throw;
            }
        }
        // Read back on each start, not only after creation, so the report carries the stored id in
        // both cases.
        Query id(db, "SELECT value FROM meta WHERE name = 'store_id'");
        if (!id.Step()) throw std::runtime_error("the store has no id");
        report_.storeId = id.Text(0);
        // A store above this size would hold up the start for too long, so its check is left
        // pending for `CheckBeside`. A smaller one is checked here, and a problem stops the start.
        checkPending_ = database.bytes > kCheckBesideBytes;
        if (!checkPending_)
            if (const std::string problems = Problems(db, report_); !problems.empty())
                throw std::runtime_error(problems);
    }
    // Opened after the tables are current, so no reader connection works on an older layout.
    for (int i = 0; i < std::max(1, database.readers); ++i) readers_.Add(database.connect());
    sharedLimits_ = !database.limitsTable.empty();
    if (sharedLimits_)
        for (int i = 0; i < std::max(1, database.limiters); ++i) {
            auto connection = database.connect();
            // The set-up statement runs on each connection before it enters the pool, because such
            // settings belong to a single connection.
            if (!database.limitsSetup.empty()) connection->Execute(database.limitsSetup);
            limiters_.Add(std::move(connection));
        }
}

// Answers whether the key may make one more request at `nowMs`, and counts the request if so. A
// refused request costs nothing: it leaves the stored moment as it was.
bool SqlStore::TakeRate(const std::string& key, int perMinute, int64_t nowMs) {
    // Zero or less means no limit, and this also keeps the division below from a zero divisor.
    if (perMinute <= 0) return true;
    if (!sharedLimits_) {
        // One limiter is made for each distinct rate and shared by the keys that use it. The lock
        // covers both the map and the limiter's own counting.
        std::lock_guard lock(localMutex_);
        auto& limit = localLimits_[perMinute];
        if (!limit) limit = std::make_unique<RateLimit>(perMinute);
        return limit->Take(key);
    }
    // The moment at which the key's budget is whole again: a request spends 60 / perMinute seconds of it, and a
    // minute's worth may be spent at once. One statement, so that requests at once from any server spend in turn.
    const int64_t each = 60'000 / perMinute;
    const auto lease = limiters_.Take();
    SqlConnection& db = *lease;
    // The later of the stored moment and now is the starting point, so idle time does not build up
    // more than one minute's worth. The expression appears twice because the condition has to test
    // the same value that the update would store.
    Query take(db,
               "INSERT INTO rates (name, whole_at) VALUES (?, CAST(? AS BIGINT)) ON CONFLICT (name) DO UPDATE SET "
               "whole_at = (CASE WHEN rates.whole_at > CAST(? AS BIGINT) THEN rates.whole_at ELSE CAST(? AS BIGINT) "
               "END) + CAST(? AS BIGINT) WHERE (CASE WHEN rates.whole_at > CAST(? AS BIGINT) THEN rates.whole_at "
               "ELSE CAST(? AS BIGINT) END) + CAST(? AS BIGINT) <= CAST(? AS BIGINT) RETURNING whole_at");
    // Values in placeholder order: the moment for a new key, the new moment of a known key, the
    // same sum again for the condition, and last the furthest moment allowed.
    take.Bind(key, nowMs + each, nowMs, nowMs, each, nowMs, nowMs, each, nowMs + 60'000);
    const bool taken = take.Step();
    // Reads the returned rows to the end, so that the statement is finished before the same
    // connection runs the deletion below.
    while (taken && take.Step()) {
    }
    // A key whose budget is whole again is the same as one never seen: a few are forgotten now and then.
    if (++takes_ % 64 == 0)
        Query(db,
              "DELETE FROM rates WHERE name IN (SELECT name FROM rates WHERE whole_at < CAST(? AS BIGINT) ORDER BY "
              "whole_at LIMIT 64)")
            .Bind(nowMs)
            .Step();
    return taken;
}

SqlStore::~SqlStore() {
    {
        // The flag is set under the mutex that the marker thread holds while it tests it.
        // Otherwise the change could fall between its test and its wait, and the notification
        // would be missed.
        std::lock_guard lock(stopMutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    // The thread must have ended before the marks are written below, since both would write the
    // same file. The thread exists only after `KeepMarks`, hence the test.
    if (marker_.joinable()) marker_.join();
    // An empty path means that `KeepMarks` was not called and there is no file to bring up to
    // date.
    if (!marksFile_.empty()) {
        try {
            WriteMarks(Marks());
        } catch (const std::exception&) {
            // The store is gone: the marks written last stand.
        }
    }
}

// Runs the check on a thread of its own and hands the result to `done` there, so `done` must be
// fit to run beside the rest of the server. When the process ends first, it is not called.
void SqlStore::CheckBeside(std::function<void(const std::string&, const StoreReport&)> done) {
    // The check holds nothing of the store, so that a stop need not wait for it: it ends with the process.
    std::thread([database = database_, found = report_, done = std::move(done)]() mutable {
        std::string problems;
        try {
            // Opens a connection of its own, so that a long check keeps none of the pool's
            // connections from requests.
            const auto db = database.connect();
            problems = Problems(*db, found);
        } catch (const std::exception& error) {
            // A check that could not run is reported through the same text as damage: empty text
            // means that the check finished and found nothing.
            problems = std::string("the store cannot be checked: ") + error.what();
        }
        done(problems, found);
    }).detach();
}

// The highest ids given so far, 0 for an empty table. They normally only grow, so a lower value
// later shows that rows were lost; `OpenStore` makes that comparison.
StoreMarks SqlStore::Marks() {
    const auto lease = readers_.Take();
    return {.players = Count(*lease, "SELECT COALESCE(MAX(id), 0) FROM players"),
            .honors = Count(*lease, "SELECT COALESCE(MAX(id), 0) FROM honors")};
}

void SqlStore::WriteMarks(const StoreMarks& marks) {
    // Written beside the real file and then renamed over it, so a stop in the middle of writing
    // leaves the old marks whole. The stream is a temporary that closes at the end of its
    // statement, before the rename.
    const std::filesystem::path part = marksFile_.string() + ".part";
    std::ofstream(part) << report_.storeId << "\nplayers " << marks.players << "\nhonors " << marks.honors << "\n";
    std::filesystem::rename(part, marksFile_);
    // Set only after the rename: if a step before it throws, the marks still count as unwritten
    // and the next turn of the thread tries again.
    written_ = marks;
}

void SqlStore::KeepMarks(const std::filesystem::path& file) {
    marksFile_ = file;
    // The first write happens on the caller's thread, before the marker thread starts, so a
    // failure to write here reaches the caller.
    WriteMarks(Marks());
    marker_ = std::thread([this] {
        std::unique_lock lock(stopMutex_);
        // Wakes once a second, or at once when the store stops. The wait answers the value of the
        // condition, so true ends the loop and a plain timeout goes on with another turn.
        while (!stopped_.wait_for(lock, std::chrono::seconds(1), [this] { return stopping_; })) {
            // Released during the queries and the file write, so that the destructor can set its
            // flag without waiting for them.
            lock.unlock();
            try {
                // The file is rewritten only when a player or an honor was added since the last
                // write, so an idle server leaves the disk alone.
                if (const StoreMarks now = Marks(); !(now == written_)) WriteMarks(now);
            } catch (const std::exception&) {
                // The store or the folder is out of reach for now: the next turn tries again.
            }
            // The next wait needs the lock held again, also after a failed turn.
            lock.lock();
        }
    });
}

// Carries a first-version store over to the present layout, as part of the transaction that the
// constructor opened. A failure at any step therefore leaves the old store as it was.
void SqlStore::MakeFirstVersionCurrent(SqlConnection& db) {
    // The first version's request ids were not scoped, its boards knew no country, its groups had no counter and
    // its honors were ordered by SQLite's own row numbers.
    db.Execute("DROP TABLE IF EXISTS requests");
    // Old rows start with an empty country, which the update below fills from the player. The
    // column has to exist before the update and before the index by country.
    db.Execute("ALTER TABLE board_scores ADD COLUMN country TEXT NOT NULL DEFAULT ''");
    // Makes `edition_counts`, which the next statements fill. Tables that already exist are passed
    // over.
    db.Execute(WithKey(kTables, db.CountingKey()));
    // The counters are set to the number of entries that each edition has, so the next `Join` goes
    // on from there. Without them an edition would start again from its first group.
    db.Execute(
        "UPDATE board_scores SET country = (SELECT country FROM players WHERE id = player_id);"
        "INSERT INTO edition_counts (tournament, schedule, joined) "
        "SELECT tournament, schedule, COUNT(*) FROM entries GROUP BY tournament, schedule");
    if (db.HasTable("honors")) {
        // Renamed, not altered, because the new table needs a key of its own; the rows are then
        // copied over.
        db.Execute("ALTER TABLE honors RENAME TO honors_before");
        db.Execute(WithKey(kTeamTables, db.CountingKey()));
        // Inserted in order of time, so the new ids rise with it. `LatestHonors` uses the id to
        // order honors unlocked at the same second.
        db.Execute(
            "INSERT INTO honors (player_id, honor, unlocked_at) SELECT player_id, honor, unlocked_at FROM "
            "honors_before ORDER BY unlocked_at, rowid; DROP TABLE honors_before");
    }
}

// Returns an empty text for a store that passes, and fills `counts` only then. Otherwise it
// returns one text that lists what was found and leaves `counts` alone.
std::string SqlStore::Problems(SqlConnection& db, StoreReport& counts) {
    std::vector<std::string> problems = db.StorageProblems();
    // `Join` places players by this counter, so a value that differs from the number of entries
    // would put later players into wrong groups.
    if (const int64_t wrong =
            Count(db,
                  "SELECT COUNT(*) FROM edition_counts c WHERE c.joined <> (SELECT COUNT(*) FROM entries e WHERE "
                  "e.tournament = c.tournament AND e.schedule = c.schedule)"))
        problems.push_back(std::to_string(wrong) + " editions count their players wrong");
    // Each score carries a copy of its player's country for the country board. The left join keeps
    // scores whose player is gone, so one query finds both missing players and copies that differ.
    if (const int64_t wrong = Count(db,
                                    "SELECT COUNT(*) FROM board_scores s LEFT JOIN players p ON p.id = s.player_id "
                                    "WHERE p.id IS NULL OR p.country <> s.country"))
        problems.push_back(std::to_string(wrong) + " board scores belong to no player or to another country");
    if (!problems.empty()) {
        std::string what = "the store is damaged:";
        // At most ten problems are listed, to keep the message readable when the damage is wide.
        for (size_t i = 0; i < std::min<size_t>(problems.size(), 10); ++i) what += "\n  " + problems[i];
        return what;
    }
    counts.players = Count(db, "SELECT COUNT(*) FROM players");
    counts.boardScores = Count(db, "SELECT COUNT(*) FROM board_scores");
    counts.entries = Count(db, "SELECT COUNT(*) FROM entries");
    counts.requests = Count(db, "SELECT COUNT(*) FROM request_ids");
    return {};
}

// The column name goes into the statement as text, so it must be a fixed name from the code; the
// value is bound. The callers pass columns that are declared unique, so one row at most can match
// and a single step is enough.
std::optional<PlayerRecord> SqlStore::PlayerWhere(const char* column, const std::string& value) {
    const auto lease = readers_.Take();
    Query query(*lease, "SELECT " + PlayerColumns() + " FROM players p WHERE p." + column + " = ?");
    if (!query.Bind(value).Step()) return {};
    return ReadPlayer(query);
}

std::optional<PlayerRecord> SqlStore::PlayerByUser(const std::string& userId) {
    return PlayerWhere("user_id", userId);
}
std::optional<PlayerRecord> SqlStore::PlayerByToken(const std::string& tokenHash) {
    return PlayerWhere("token_hash", tokenHash);
}
std::optional<PlayerRecord> SqlStore::PlayerBySocialId(const std::string& socialId) {
    return PlayerWhere("social_id", socialId);
}

// Adds a player and returns it with its new id, or returns nothing when the user id is already
// taken. Both possible writes share one transaction, so a player with an empty name is not left
// behind.
std::optional<PlayerRecord> SqlStore::CreatePlayer(PlayerRecord player, const std::string& tokenHash) {
    const auto lease = writers_.Take();
    SqlConnection& db = *lease;
    return InTransaction(db, [&]() -> std::optional<PlayerRecord> {
        // Only a repeated `user_id` is passed over quietly. A social id or token hash that exists
        // already breaks its own unique constraint and comes out as an exception.
        Query insert(db,
                     "INSERT INTO players (user_id, social_id, token_hash, name, country, picture, content, status, "
                     "badge) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (user_id) DO NOTHING RETURNING id");
        insert.Bind(player.userId, player.socialId, tokenHash, player.playerName, player.country, player.profilePicture,
                    player.content, player.status, player.badge);
        if (!insert.Step()) return {};
        player.id = insert.Int(0);
        // The default name is built from the id, which is known only after the insert. Id 42
        // becomes "User_100042", the same form that the rivals' names have.
        if (player.playerName.empty()) {
            player.playerName = "User_" + std::to_string(100000 + player.id);
            Query(db, "UPDATE players SET name = ? WHERE id = ?").Bind(player.playerName, player.id).Step();
        }
        return player;
    });
}

// Changes only the fields that are given and returns the whole player afterwards, or nothing for
// an unknown id. The country is not among them: board scores hold a copy of it, and a change here
// alone would make the two differ.
std::optional<PlayerRecord> SqlStore::UpdatePlayer(int64_t playerId, const PlayerChanges& changes) {
    const auto lease = writers_.Take();
    Query update(*lease, std::string("UPDATE players SET name = COALESCE(?, name), picture = COALESCE(?, picture), "
                                     "content = COALESCE(?, content), status = COALESCE(?, status), "
                                     "badge = COALESCE(?, badge) WHERE id = ? RETURNING ") +
                             PlayerColumns(""));
    update.Bind(changes.playerName, changes.profilePicture, changes.content, changes.status, changes.badge, playerId);
    if (!update.Step()) return {};
    // The row is copied before the loop below, since its columns can be read only while the query
    // stands on it.
    PlayerRecord player = ReadPlayer(update);
    while (update.Step()) {
    }
    return player;
}

// Makes a retried write count once. An empty result means that the caller should go on; any other
// result is the answer to give without writing. It must run in the same transaction as the write,
// so that the id and its effect are kept or undone together.
std::optional<ScoreWrite> SqlStore::TakeRequest(SqlConnection& db, int64_t playerId, const RequestKey& request) {
    // An id of 0 marks a request without protection against repeats: nothing is stored or looked
    // up for it.
    if (request.id == 0) return {};
    // Inserting first, not looking first, lets the primary key decide between two equal requests
    // at once: only one of them gets a row back. The zeros stand in until `KeepResult` fills in
    // the result.
    Query take(db,
               "INSERT INTO request_ids (player_id, scope, request_id, body, score, added, expires_at) "
               "VALUES (?, ?, ?, ?, 0, 0, ?) ON CONFLICT DO NOTHING RETURNING request_id");
    if (take.Bind(playerId, request.scope, request.id, request.body, request.expiresAt).Step()) {
        while (take.Step()) {
        }
        return {};
    }
    Query first(db, "SELECT body, score, added FROM request_ids WHERE player_id = ? AND scope = ? AND request_id = ?");
    if (!first.Bind(playerId, request.scope, request.id).Step())
        throw std::runtime_error("a request id is neither new nor kept");
    // The same id with another body is a different request that reuses the id. It is answered as a
    // conflict, not with the first one's result.
    if (first.Text(0) != request.body) return ScoreWrite{.conflict = true};
    // A repeat gets the score and the amount recorded for the first request, even if the score has
    // changed since.
    return ScoreWrite{.score = first.Int(1), .added = first.Int(2), .repeated = true};
}

// Puts the outcome of the write into the row that `TakeRequest` inserted, so that a repeat can be
// answered from it. Called after the score is known and before the transaction commits.
void SqlStore::KeepResult(SqlConnection& db, int64_t playerId, const RequestKey& request, const ScoreWrite& result,
                          int64_t nowMs) {
    if (request.id == 0) return;
    Query(db, "UPDATE request_ids SET score = ?, added = ? WHERE player_id = ? AND scope = ? AND request_id = ?")
        .Bind(result.score, result.added, playerId, request.scope, request.id)
        .Step();
    // Ids of periods and editions that are over are forgotten a few at a time, by the writes that add new ones. The
    // oldest first, in the order of their index: without an order, a plan made for any time may read the whole table
    // for the few rows that it wants, and finds none while every id is still running.
    Query(db,
          "DELETE FROM request_ids WHERE (player_id, scope, request_id) IN (SELECT player_id, scope, request_id FROM "
          "request_ids WHERE expires_at <= ? ORDER BY expires_at LIMIT " +
              std::to_string(kPrunedPerWrite) + ")")
        .Bind(nowMs / 1000)
        .Step();
}

// Adds to a board score, or sets it, within a budget that refills with time. With 1000 ms per
// point and at most 10, a player can gain ten points at once and then one a second. Going past
// that leaves the score, the budget and the request id untouched and answers `overBudget`.
ScoreWrite SqlStore::WriteBoardScore(int board, int64_t period, int64_t playerId, int64_t amount, bool set,
                                     const RequestKey& request, const AddBudget& budget, int64_t nowMs) {
    const auto lease = writers_.Take();
    SqlConnection& db = *lease;
    // What the write raises the score by: a set that lowers it raises nothing.
    // Parameters are typed where nothing else tells PostgreSQL their type.
    const std::string raise =
        set ? "(CASE WHEN CAST(? AS BIGINT) > score THEN CAST(? AS BIGINT) - score ELSE 0 END)" : "CAST(? AS BIGINT)";
    // The moment at which the budget is whole again after this write: the later of the stored
    // moment and now, plus the cost of the raise. Starting from now when the stored moment has
    // passed keeps idle time from piling up.
    const std::string spent = "(CASE WHEN budget_at > CAST(? AS BIGINT) THEN budget_at ELSE CAST(? AS BIGINT) END) + " +
                              raise + " * CAST(? AS BIGINT)";
    return OverBudgetRolledBack([&] {
        return InTransaction(db, [&] {
            // Comes before any change of the score, so a repeated or conflicting request leaves
            // without spending budget.
            if (auto first = TakeRequest(db, playerId, request)) return *first;
            // A lambda because it may run twice: once at first, and again if the row appears while
            // this call tries to insert it. An empty result means either that there is no row or
            // that the budget refused the write.
            const auto update = [&]() -> std::optional<int64_t> {
                // The row is changed only when its budget allows it, in the statement that changes it, so that two
                // servers writing at once spend one budget.
                Query write(db, "UPDATE board_scores SET score = " + std::string(set ? "?" : "score + ?") +
                                    ", changed_at = ?, budget_at = " + spent +
                                    " WHERE board = ? AND period = ? AND "
                                    "player_id = ? AND " +
                                    spent + " <= ? RETURNING score");
                // The placeholders follow the text of the statement: the new score and its time,
                // the budget expression, the key, and the budget expression again with its limit.
                // A set needs the amount once more in each of the two expressions.
                write.Bind(amount, nowMs, nowMs, nowMs);
                if (set) write.Bind(amount);
                write.Bind(amount, budget.msPerPoint, board, period, playerId, nowMs, nowMs);
                if (set) write.Bind(amount);
                // The limit lies `most` points ahead of now, which is how much can be spent at
                // once after a rest.
                write.Bind(amount, budget.msPerPoint, nowMs + budget.most * budget.msPerPoint);
                if (!write.Step()) return std::nullopt;
                const int64_t score = write.Int(0);
                while (write.Step()) {
                }
                return score;
            };
            auto score = update();
            // Tries to make the row only if the first amount fits the whole budget. When the row
            // exists and its budget was the obstacle, the insert meets a conflict, the second
            // update fails too and the write ends as over budget.
            if (!score && amount <= budget.most) {
                Query insert(db,
                             "INSERT INTO board_scores (board, period, player_id, score, changed_at, country, "
                             "budget_at) VALUES (?, ?, ?, ?, ?, (SELECT country FROM players WHERE id = ?), ?) ON "
                             "CONFLICT DO NOTHING RETURNING score");
                // A new row starts with its first amount already spent: with 4 points at 1000 ms
                // each, the budget is whole again 4000 ms from now. The country is copied from the
                // player at this moment.
                insert.Bind(board, period, playerId, amount, nowMs, playerId, nowMs + amount * budget.msPerPoint);
                if (insert.Step()) {
                    score = insert.Int(0);
                    while (insert.Step()) {
                    }
                } else {
                    // Another server made the row meanwhile.
                    score = update();
                }
            }
            // Thrown, not returned, so that the transaction rolls back and the request id is free
            // for a later try.
            if (!score) throw OverBudget{};
            const ScoreWrite result{.score = *score, .added = amount};
            KeepResult(db, playerId, request, result, nowMs);
            return result;
        });
    });
}

std::optional<ScoreRow> SqlStore::BoardScore(int board, int64_t period, int64_t playerId) {
    const auto lease = readers_.Take();
    Query query(*lease, "SELECT score, changed_at FROM board_scores WHERE board = ? AND period = ? AND player_id = ?");
    if (!query.Bind(board, period, playerId).Step()) return {};
    // The player field is left at its default, as the caller asked by id and knows whose score it
    // is.
    return ScoreRow{.score = query.Int(0), .changedAt = query.Int(1)};
}

// Reads a player, the best of the whole board and the best of the player's country in one go, each
// list cut at `limit`. An unknown token gives an answer with no player and no rows.
BoardRead SqlStore::ReadBoard(const std::string& tokenHash, int board, int64_t period, int limit) {
    // One statement: the player, then each list from its own index, told apart by the first column; each order has
    // its index, so that the best rows are read first and the rest never.
    // Made once: a read builds no statement text.
    static const std::string kRead = [] {
        // Both lists share this text, so their columns and order are the same; the country list
        // only adds one more condition.
        const std::string top = "SELECT s.score, s.changed_at, " + PlayerColumns() +
                                " FROM board_scores s JOIN players p ON p.id = s.player_id WHERE s.board = ? AND "
                                "s.period = ?";
        // Time and then player id break ties, in the order of the index columns. The order is
        // complete, so equal scores keep their places from one read to the next.
        const std::string order = " ORDER BY s.score DESC, s.changed_at, s.player_id LIMIT ?";
        // Each row starts with a tag, a score and a time, and the player's columns begin at 3. The
        // player's own row has zeros in the second and third places so that the parts of the union
        // have equally many columns.
        return "WITH me AS (SELECT " + PlayerColumns("") +
               " FROM players WHERE token_hash = ?) SELECT 0, 0, 0, me.* FROM me UNION ALL SELECT 1, w.* FROM (" + top +
               order + ") w UNION ALL SELECT 2, c.* FROM (" + top + " AND s.country = (SELECT country FROM me)" +
               order + ") c";
    }();
    const auto lease = readers_.Take();
    Query query(*lease, kRead);
    // The board, the period and the limit are bound twice, once for the world list and once for
    // the country list.
    query.Bind(tokenHash, board, period, limit, board, period, limit);
    BoardRead read;
    while (query.Step()) {
        if (query.Int(0) == 0) {
            read.player = ReadPlayer(query, 3);
            continue;
        }
        (query.Int(0) == 1 ? read.world : read.country)
            .push_back({.player = ReadPlayer(query, 3), .score = query.Int(1), .changedAt = query.Int(2)});
    }
    // For an unknown token the country condition compares with NULL and matches nothing, but the
    // world list is still filled, so it is emptied here.
    if (!read.player) read.world.clear();
    return read;
}

// Enters a player into an edition and gives the group. Joining again returns the entry that
// exists, with its first group and segment, so a repeated call is harmless.
Entry SqlStore::Join(int tournament, int64_t schedule, int64_t playerId, int segment, int groupSize, int64_t nowMs) {
    const auto lease = writers_.Take();
    SqlConnection& db = *lease;
    return InTransaction(db, [&] {
        if (auto existing = ReadEntry(db, tournament, schedule, playerId)) return *existing;
        // The entry is made before the counter moves, so that a join that loses to another for the
        // same player takes no place. Group -1 stands only until the update below, inside the same
        // transaction.
        Query insert(db,
                     "INSERT INTO entries (tournament, schedule, player_id, grp, segment, score, changed_at, claimed) "
                     "VALUES (?, ?, ?, -1, ?, 0, ?, 0) ON CONFLICT DO NOTHING RETURNING player_id");
        // The player's other join came first; its entry is the answer.
        if (!insert.Bind(tournament, schedule, playerId, segment, nowMs).Step())
            return ReadEntry(db, tournament, schedule, playerId).value();
        while (insert.Step()) {
        }
        // The edition's counter is one row, so joins that come at once (from any server) take its places in turn.
        Query count(db,
                    "INSERT INTO edition_counts (tournament, schedule, joined) VALUES (?, ?, 1) ON CONFLICT "
                    "(tournament, schedule) DO UPDATE SET joined = edition_counts.joined + 1 RETURNING joined");
        count.Bind(tournament, schedule).Step();
        // Groups fill in order of joining. With a group size of 50, the 50th player gives 49 / 50
        // = group 0 and the 51st gives 50 / 50 = group 1. A size below 1 is taken as 1, which
        // avoids a division by zero.
        const Entry entry{.group = static_cast<int>((count.Int(0) - 1) / std::max(1, groupSize)), .segment = segment};
        while (count.Step()) {
        }
        Query(db, "UPDATE entries SET grp = ? WHERE tournament = ? AND schedule = ? AND player_id = ?")
            .Bind(entry.group, tournament, schedule, playerId)
            .Step();
        return entry;
    });
}

// For reads outside a transaction: it takes a lease of its own, so code that already holds a
// connection calls `ReadEntry` instead.
std::optional<Entry> SqlStore::EntryOf(int tournament, int64_t schedule, int64_t playerId) {
    const auto lease = readers_.Take();
    return ReadEntry(*lease, tournament, schedule, playerId);
}

// Works on the caller's connection, so inside `Join` and `AddTournamentScore` it sees what their
// transaction has written. Empty when the player has not joined.
std::optional<Entry> SqlStore::ReadEntry(SqlConnection& db, int tournament, int64_t schedule, int64_t playerId) {
    Query query(db,
                "SELECT grp, segment, score, claimed FROM entries WHERE tournament = ? AND schedule = ? AND "
                "player_id = ?");
    if (!query.Bind(tournament, schedule, playerId).Step()) return {};
    return Entry{.group = static_cast<int>(query.Int(0)),
                 .segment = static_cast<int>(query.Int(1)),
                 .score = query.Int(2),
                 .claimed = query.Int(3) != 0};
}

// Adds to the score of an entry under the same budget and repeat rules as the boards. It never
// makes the entry: only `Join` does, since an entry needs a group.
ScoreWrite SqlStore::AddTournamentScore(int tournament, int64_t schedule, int64_t playerId, int64_t amount,
                                        const RequestKey& request, const AddBudget& budget, int64_t nowMs) {
    const auto lease = writers_.Take();
    SqlConnection& db = *lease;
    // The later of the stored moment and now, plus amount times cost. It is used twice, so its
    // four values are bound twice below.
    const std::string spent =
        "(CASE WHEN budget_at > CAST(? AS BIGINT) THEN budget_at ELSE CAST(? AS BIGINT) END) + CAST(? AS BIGINT) * "
        "CAST(? AS BIGINT)";
    return OverBudgetRolledBack([&] {
        return InTransaction(db, [&] {
            if (auto first = TakeRequest(db, playerId, request)) return *first;
            Query update(db, "UPDATE entries SET score = score + ?, changed_at = ?, budget_at = " + spent +
                                 " WHERE tournament = ? AND schedule = ? AND player_id = ? AND " + spent +
                                 " <= ? RETURNING score");
            update.Bind(amount, nowMs, nowMs, nowMs, amount, budget.msPerPoint, tournament, schedule, playerId, nowMs,
                        nowMs, amount, budget.msPerPoint, nowMs + budget.most * budget.msPerPoint);
            if (!update.Step()) {
                // The update touches no row for two reasons, and this lookup tells them apart: an
                // entry that exists was refused by its budget, while a missing one means that the
                // caller did not join first. Both throw, so the request id is rolled back.
                if (ReadEntry(db, tournament, schedule, playerId)) throw OverBudget{};
                throw std::logic_error("a score for a tournament that the player has not joined");
            }
            // The score is copied before the remaining rows are read, because the query leaves its
            // row then.
            const ScoreWrite result{.score = update.Int(0), .added = amount};
            while (update.Step()) {
            }
            KeepResult(db, playerId, request, result, nowMs);
            return result;
        });
    });
}

// Returns the stored players of one group, best first, with no limit on the rows, as the group
// size bounds them already. Ties go to the earlier change and then to the lower player id.
std::vector<ScoreRow> SqlStore::GroupBoard(int tournament, int64_t schedule, int group) {
    const auto lease = readers_.Take();
    Query query(*lease, std::string("SELECT e.score, e.changed_at, ") + PlayerColumns() +
                            " FROM entries e JOIN players p ON p.id = e.player_id WHERE e.tournament = ? AND "
                            "e.schedule = ? AND e.grp = ? ORDER BY e.score DESC, e.changed_at, e.player_id");
    query.Bind(tournament, schedule, group);
    return ReadScoreRows(query);
}

// The editions that a player joined, highest schedule number first. Tournaments number their
// schedules separately, so across two tournaments this is not strictly an order in time.
std::vector<std::pair<int, int64_t>> SqlStore::JoinedEditions(int64_t playerId, int limit) {
    const auto lease = readers_.Take();
    Query query(*lease,
                "SELECT tournament, schedule FROM entries WHERE player_id = ? ORDER BY schedule DESC, tournament "
                "LIMIT ?");
    query.Bind(playerId, limit);
    std::vector<std::pair<int, int64_t>> editions;
    while (query.Step()) editions.emplace_back(static_cast<int>(query.Int(0)), query.Int(1));
    return editions;
}

// Answers true when this request made the claim, now or at an earlier try, and false when there is
// no entry or another request claimed it. A caller can thus repeat a claim whose answer was lost.
bool SqlStore::Claim(int tournament, int64_t schedule, int64_t playerId, const RequestKey& request) {
    const auto lease = writers_.Take();
    SqlConnection& db = *lease;
    return InTransaction(db, [&] {
        // Looks for a trace of this very request. Without an id there is none, so a second claim
        // with id 0 is answered with false.
        const auto claimedBy = [&] {
            if (request.id == 0) return false;
            Query first(db, "SELECT 1 FROM request_ids WHERE player_id = ? AND scope = ? AND request_id = ?");
            return first.Bind(playerId, request.scope, request.id).Step();
        };
        if (claimedBy()) return true;
        // One row changes from unclaimed to claimed; a claim that comes at the same time waits for it and finds it
        // claimed.
        Query update(db,
                     "UPDATE entries SET claimed = 1 WHERE tournament = ? AND schedule = ? AND player_id = ? AND "
                     "claimed = 0 RETURNING player_id");
        // No row changed, so the lookup runs once more: the claim that this one waited for may
        // have been the same request sent twice, which then counts as done.
        if (!update.Bind(tournament, schedule, playerId).Step()) return claimedBy();
        while (update.Step()) {
        }
        // The id is stored in the transaction that sets the flag, so a claimed entry and the proof
        // of who claimed it are kept together.
        if (request.id != 0)
            Query(db,
                  "INSERT INTO request_ids (player_id, scope, request_id, body, score, added, expires_at) VALUES "
                  "(?, ?, ?, ?, 1, 0, ?) ON CONFLICT DO NOTHING")
                .Bind(playerId, request.scope, request.id, request.body, request.expiresAt)
                .Step();
        return true;
    });
}

#ifndef SOCIAL_POSTGRES
// Stands in when PostgreSQL support is not compiled in, so that the code links either way.
// `OpenStore` calls it inside its try block and adds the database's name to this message.
SqlDatabase PostgresDatabase(const std::string&) {
    throw std::runtime_error("this server is built without PostgreSQL");
}
#endif

// Opens the store and makes sure that it is the one that this data folder belongs to. The folder's
// marker file holds the store's id and the highest player and honor ids seen. The checks run from
// cheap to costly, and the marker is rewritten only after all have passed, so a refused start
// keeps the evidence.
std::unique_ptr<SqlStore> OpenStore(const std::string& where, const std::filesystem::path& dataFolder, bool create,
                                    int readers, int writers) {
    const bool remote = where.starts_with("postgresql://") || where.starts_with("postgres://");
    const std::filesystem::path file = dataFolder / "social.db";
    const std::filesystem::path marker = dataFolder / "store-id";
    // Stays empty when the folder has no marker, which means a first start: a new store may then
    // be made without `create`.
    std::string known;
    StoreMarks seen;
    {
        // The inner block closes the file before `KeepMarks` replaces it.
        std::ifstream in(marker);
        in >> known;
        // Reads pairs such as "players 120", the form that `WriteMarks` writes after the id. Other
        // names are read past, and a mark that is missing keeps its default.
        for (std::string name; in >> name;) {
            int64_t value = 0;
            in >> value;
            if (name == "players") seen.players = value;
            if (name == "honors") seen.honors = value;
        }
    }
    const std::string what = remote ? "the PostgreSQL database" : file.string();
    // Tested before the database is opened, because opening a missing SQLite file can create it,
    // and the loss would then look like a new store.
    if (!remote && !known.empty() && !create && (!std::filesystem::exists(file) || std::filesystem::is_empty(file)))
        throw std::runtime_error(what + " is missing or empty, but this folder held the store " + known +
                                 ": restore it, or start with --create to begin an empty store");
    std::unique_ptr<SqlStore> store;
    try {
        SqlDatabase database = remote ? PostgresDatabase(where) : SqliteDatabase(file);
        // Zero keeps the number of readers that the database description came with.
        if (readers > 0) database.readers = readers;
        // SQLite writes one transaction at a time whatever the server's workers.
        if (writers > 0 && remote) database.writers = writers;
        // Making a store is allowed on request or when the folder remembers none. Otherwise an
        // empty database is an error, raised by the constructor.
        store = std::make_unique<SqlStore>(std::move(database), create || known.empty());
    } catch (const std::exception& error) {
        // Wraps the failure in a message that names the database and, when the folder remembers a
        // store, which one it was.
        throw std::runtime_error(
            what + ": " + error.what() +
            (known.empty() ? ""
                           : " (this folder held the store " + known + "; start with --create to begin an empty one)"));
    }
    const std::string& id = store->Report().storeId;
    // A store made just now has a new id by nature, so only an existing store with another id is
    // refused.
    if (!known.empty() && known != id && !store->Report().created)
        throw std::runtime_error(what + " holds the store " + id + ", but this folder held the store " + known +
                                 ": point it at that store, or remove " + marker.string() + " to take this one");
    // The comparison makes sense only for the same store, and `create` serves as consent to take
    // it as it is. Marks lower than those seen earlier mean that rows went missing while the id
    // survived.
    if (known == id && !create) {
        if (const StoreMarks now = store->Marks(); now.Below(seen))
            throw std::runtime_error(
                what + " has lost rows that it held: its players go up to " + std::to_string(now.players) +
                " and its honors to " + std::to_string(now.honors) + ", but this folder saw " +
                std::to_string(seen.players) + " and " + std::to_string(seen.honors) +
                " (a file restored without its -wal, an emptied table). Known players would get new tokens: restore "
                "it whole, or start with --create to take it as it is");
    }
    // Starts the regular writing of marks. Done before the checks, it would overwrite the values
    // that they compare with.
    store->KeepMarks(marker);
    return store;
}

// Teams. Each change locks the team's row first, so that changes of one team from any server come one at a time.

std::optional<TeamRecord> SqlStore::ReadTeam(SqlConnection& db, const std::string& teamId) {
    // Takes the caller's connection, so a change reads its own result before it commits. Empty for
    // an unknown team.
    Query query(db, "SELECT " + kTeamColumns + " FROM teams t WHERE t.team_id = ?");
    if (!query.Bind(teamId).Step()) return {};
    return ReadTeamRow(query);
}

std::optional<TeamRecord> SqlStore::LockTeam(SqlConnection& db, const std::string& teamId) {
    // The update changes nothing, but it holds the row until the transaction ends, so a second
    // change of this team waits here. Used outside a transaction it would protect nothing.
    Query lock(db, "UPDATE teams SET active_at = active_at WHERE team_id = ? RETURNING team_id");
    if (!lock.Bind(teamId).Step()) return {};
    while (lock.Step()) {
    }
    // Read in a separate statement after the lock is held, so the member count includes what the
    // change before this one committed.
    return ReadTeam(db, teamId);
}

// Empty when the player is not in this team, even if in another one. Callers use that to refuse
// before they change anything.
std::optional<TeamRole> SqlStore::RoleIn(SqlConnection& db, const std::string& teamId, int64_t playerId) {
    Query query(db, "SELECT role FROM team_members WHERE team_id = ? AND player_id = ?");
    if (!query.Bind(teamId, playerId).Step()) return {};
    return static_cast<TeamRole>(query.Int(0));
}

// Makes a team with its owner as leader, in one transaction. There is no row to lock yet, so the
// unique keys settle races: one on the lower-case name, one on the player's single membership.
TeamChange SqlStore::CreateTeam(const TeamRecord& team, int64_t ownerId, int64_t nowMs) {
    const auto lease = writers_.Take();
    SqlConnection& db = *lease;
    return TeamRefusedRolledBack([&] {
        return InTransaction(db, [&]() -> TeamChange {
            Query member(db, "SELECT 1 FROM team_members WHERE player_id = ?");
            // Returned, not thrown: nothing has been written at this point, so there is nothing to
            // undo.
            if (member.Bind(ownerId).Step()) return {.outcome = TeamOutcome::InATeam};
            // The conflict clause names no column, so it covers the name in any letter case and
            // the team id alike; both are answered as `NameTaken`.
            Query insert(db,
                         "INSERT INTO teams (team_id, name, icon, description, private, max_members, required_level, "
                         "created_at, active_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING "
                         "RETURNING team_id");
            insert.Bind(team.teamId, team.name, team.icon, team.description, team.isPrivate ? 1 : 0, team.maxMembers,
                        team.requiredLevel, nowMs, nowMs);
            if (!insert.Step()) return {.outcome = TeamOutcome::NameTaken};
            while (insert.Step()) {
            }
            Query leader(
                db,
                "INSERT INTO team_members (player_id, team_id, role, joined_at) VALUES (?, ?, ?, ?) ON CONFLICT "
                "DO NOTHING RETURNING player_id");
            // The owner joined or made another team meanwhile, from another server: the new team goes with this step.
            if (!leader.Bind(ownerId, team.teamId, static_cast<int>(TeamRole::Leader), nowMs).Step())
                throw TeamRefused{{.outcome = TeamOutcome::InATeam}};
            while (leader.Step()) {
            }
            // Read back so that the answer carries the computed member count, 1 here, and the
            // owner's score.
            return {.team = *ReadTeam(db, team.teamId)};
        });
    });
}

std::optional<TeamRecord> SqlStore::TeamById(const std::string& teamId) {
    const auto lease = readers_.Take();
    return ReadTeam(*lease, teamId);
}

std::vector<TeamRecord> SqlStore::ListTeams(bool byName, int limit) {
    const auto lease = readers_.Take();
    // Private teams are left out. The order is chosen from two fixed texts, each ending in the
    // team id so that equal names or dates keep a steady order.
    Query query(*lease, "SELECT " + kTeamColumns + " FROM teams t WHERE t.private = 0 ORDER BY " +
                            (byName ? "lower(t.name), t.team_id" : "t.created_at DESC, t.team_id") + " LIMIT ?");
    query.Bind(limit);
    std::vector<TeamRecord> teams;
    while (query.Step()) teams.push_back(ReadTeamRow(query));
    return teams;
}

std::vector<TeamMember> SqlStore::TeamMembers(const std::string& teamId) {
    const auto lease = readers_.Take();
    // Higher roles come first, then those who joined earlier. The role and the time stand before
    // the player's columns, which therefore start at 2.
    Query query(*lease, "SELECT m.role, m.joined_at, " + PlayerColumns() +
                            " FROM team_members m JOIN players p ON p.id = m.player_id WHERE m.team_id = ? "
                            "ORDER BY m.role DESC, m.joined_at, p.id");
    query.Bind(teamId);
    std::vector<TeamMember> members;
    while (query.Step())
        members.push_back(
            {.player = ReadPlayer(query, 2), .role = static_cast<TeamRole>(query.Int(0)), .joinedAt = query.Int(1)});
    return members;
}

// Adds a member after a chain of refusals, each with the team as it stands. Joining the team that
// one is already in answers `Done` and changes nothing, so a retry does no harm.
TeamChange SqlStore::JoinTeam(const std::string& teamId, int64_t playerId, int64_t nowMs) {
    const auto lease = writers_.Take();
    SqlConnection& db = *lease;
    return InTransaction(db, [&]() -> TeamChange {
        auto team = LockTeam(db, teamId);
        if (!team) return {.outcome = TeamOutcome::NoTeam};
        Query member(db, "SELECT team_id FROM team_members WHERE player_id = ?");
        if (member.Bind(playerId).Step())
            return {.outcome = member.Text(0) == teamId ? TeamOutcome::Done : TeamOutcome::InATeam, .team = *team};
        Query banned(db, "SELECT 1 FROM team_bans WHERE team_id = ? AND player_id = ?");
        if (banned.Bind(teamId, playerId).Step()) return {.outcome = TeamOutcome::Banned, .team = *team};
        // The count was read under the team's lock, so no other join can fill the last seat
        // between this test and the insert.
        if (team->memberCount >= team->maxMembers) return {.outcome = TeamOutcome::Full, .team = *team};
        Query insert(db,
                     "INSERT INTO team_members (player_id, team_id, role, joined_at) VALUES (?, ?, ?, ?) ON CONFLICT "
                     "DO NOTHING RETURNING player_id");
        // The lock covers this team only: the player may have joined another one since the test
        // above. The primary key on the player catches that.
        if (!insert.Bind(playerId, teamId, static_cast<int>(TeamRole::Member), nowMs).Step())
            return {.outcome = TeamOutcome::InATeam, .team = *team};
        while (insert.Step()) {
        }
        Query(db, "UPDATE teams SET active_at = ? WHERE team_id = ?").Bind(nowMs, teamId).Step();
        // Read again, because the copy from the lock has the member count from before the join.
        return {.team = *ReadTeam(db, teamId)};
    });
}

// Removes a member and keeps the team in order: the last one out takes the team along, and a
// leader who leaves is replaced.
TeamChange SqlStore::LeaveTeam(const std::string& teamId, int64_t playerId, int64_t nowMs) {
    const auto lease = writers_.Take();
    SqlConnection& db = *lease;
    return InTransaction(db, [&]() -> TeamChange {
        auto team = LockTeam(db, teamId);
        if (!team) return {.outcome = TeamOutcome::NoTeam};
        const auto role = RoleIn(db, teamId, playerId);
        if (!role) return {.outcome = TeamOutcome::NotMember, .team = *team};
        Query(db, "DELETE FROM team_members WHERE player_id = ?").Bind(playerId).Step();
        // This count is from before the deletion, so 1 means that the leaver was the last. The
        // bans go too, as nothing else would remove them.
        if (team->memberCount == 1) {
            Query(db, "DELETE FROM teams WHERE team_id = ?").Bind(teamId).Step();
            Query(db, "DELETE FROM team_bans WHERE team_id = ?").Bind(teamId).Step();
            // The row is gone and cannot be read again, so the earlier copy is corrected by hand
            // and returned.
            team->memberCount = 0;
            team->score = 0;
            return {.team = *team};
        }
        // The successor is the one with the highest role, and among equals the one who joined
        // first. The leaver's row is deleted already, so the query cannot pick it. With two
        // officers, the one who joined earlier takes the lead.
        if (*role == TeamRole::Leader)
            Query(db,
                  "UPDATE team_members SET role = ? WHERE player_id = (SELECT player_id FROM team_members "
                  "WHERE team_id = ? ORDER BY role DESC, joined_at, player_id LIMIT 1)")
                .Bind(static_cast<int>(TeamRole::Leader), teamId)
                .Step();
        Query(db, "UPDATE teams SET active_at = ? WHERE team_id = ?").Bind(nowMs, teamId).Step();
        return {.team = *ReadTeam(db, teamId)};
    });
}

// Loads both roles under the team's lock, lets `DecideRank` judge them and writes what it decided.
// The lock keeps the roles from changing between the judgement and the writes.
TeamChange SqlStore::ChangeRank(const std::string& teamId, int64_t actorId, int64_t memberId, RankChange change,
                                int64_t nowMs) {
    const auto lease = writers_.Take();
    SqlConnection& db = *lease;
    return InTransaction(db, [&]() -> TeamChange {
        auto team = LockTeam(db, teamId);
        if (!team) return {.outcome = TeamOutcome::NoTeam};
        const auto actor = RoleIn(db, teamId, actorId);
        if (!actor) return {.outcome = TeamOutcome::NotMember, .team = *team};
        const auto member = RoleIn(db, teamId, memberId);
        if (!member) return {.outcome = TeamOutcome::NoSuchMember, .team = *team};
        const RankDecision decision = DecideRank(*actor, *member, change, actorId == memberId);
        // Tested first, because a refusal also has an empty `member`, which would otherwise be
        // read as a removal below.
        if (decision.outcome != TeamOutcome::Done) return {.outcome = decision.outcome, .team = *team};
        // The actor's role is written even when it stays the same. It changes when a leader
        // promotes an officer: the leader becomes an officer here and the other takes the lead
        // below, in one commit.
        Query(db, "UPDATE team_members SET role = ? WHERE player_id = ?")
            .Bind(static_cast<int>(decision.actor), actorId)
            .Step();
        if (decision.member) {
            Query(db, "UPDATE team_members SET role = ? WHERE player_id = ?")
                .Bind(static_cast<int>(*decision.member), memberId)
                .Step();
        } else {
            // An empty role means a kick or a ban. The team counts as active after a removal, but
            // not after a mere change of role.
            Query(db, "DELETE FROM team_members WHERE player_id = ?").Bind(memberId).Step();
            Query(db, "UPDATE teams SET active_at = ? WHERE team_id = ?").Bind(nowMs, teamId).Step();
        }
        // The ban outlasts the membership and is what `JoinTeam` looks for. A ban that exists
        // already is left alone.
        if (decision.banned)
            Query(db, "INSERT INTO team_bans (team_id, player_id) VALUES (?, ?) ON CONFLICT DO NOTHING")
                .Bind(teamId, memberId)
                .Step();
        return {.team = *ReadTeam(db, teamId)};
    });
}

// Replaces the editable fields of a team, for its leader only. The caller passes a complete
// record, since all six fields are written, not only those that differ.
TeamChange SqlStore::UpdateTeam(const TeamRecord& team, int64_t actorId) {
    const auto lease = writers_.Take();
    SqlConnection& db = *lease;
    // Declared outside the transaction so that the handler below can still answer with the team as
    // it was.
    std::optional<TeamRecord> current;
    try {
        return InTransaction(db, [&]() -> TeamChange {
            current = LockTeam(db, team.teamId);
            if (!current) return {.outcome = TeamOutcome::NoTeam};
            const auto role = RoleIn(db, team.teamId, actorId);
            if (!role) return {.outcome = TeamOutcome::NotMember, .team = *current};
            if (*role != TeamRole::Leader) return {.outcome = TeamOutcome::NotAllowed, .team = *current};
            // The limit may not fall below the present members; it may equal their number, which
            // closes the team to new ones.
            if (team.maxMembers < current->memberCount) return {.outcome = TeamOutcome::TooSmall, .team = *current};
            // The team itself is left out of the search, so a leader can change only the letter
            // case of its name.
            Query taken(db, "SELECT 1 FROM teams WHERE lower(name) = lower(?) AND team_id <> ?");
            if (taken.Bind(team.name, team.teamId).Step()) return {.outcome = TeamOutcome::NameTaken, .team = *current};
            Query(db,
                  "UPDATE teams SET name = ?, icon = ?, description = ?, private = ?, max_members = ?, required_level "
                  "= ? "
                  "WHERE team_id = ?")
                .Bind(team.name, team.icon, team.description, team.isPrivate ? 1 : 0, team.maxMembers,
                      team.requiredLevel, team.teamId)
                .Step();
            return {.team = *ReadTeam(db, team.teamId)};
        });
    } catch (const TakenKey&) {
        // Another team took the name meanwhile, from another connection: its rename came first.
        if (!current) throw;
        return {.outcome = TeamOutcome::NameTaken, .team = *current};
    }
}

// Answers true only for the call that unlocked the honor; a later one meets the unique pair of
// player and honor and gets false. Being one statement, it needs no transaction around it.
bool SqlStore::GrantHonor(int64_t playerId, int honor, int64_t nowSeconds) {
    const auto lease = writers_.Take();
    Query insert(*lease,
                 "INSERT INTO honors (player_id, honor, unlocked_at) VALUES (?, ?, ?) ON CONFLICT DO NOTHING "
                 "RETURNING id");
    const bool granted = insert.Bind(playerId, honor, nowSeconds).Step();
    // Guarded by `granted`, so a query that has already ended is not stepped again.
    while (granted && insert.Step()) {
    }
    return granted;
}

std::vector<HonorGrant> SqlStore::LatestHonors(int limit) {
    const auto lease = readers_.Take();
    // The id settles the order of honors from the same second, the later insert first. An index
    // has the same two columns, so reading the newest few does not sort the table.
    Query query(*lease,
                "SELECT h.honor, h.unlocked_at, " + PlayerColumns() +
                    " FROM honors h JOIN players p ON p.id = h.player_id ORDER BY h.unlocked_at DESC, h.id DESC "
                    "LIMIT ?");
    query.Bind(limit);
    std::vector<HonorGrant> grants;
    while (query.Step())
        grants.push_back(
            {.player = ReadPlayer(query, 2), .honor = static_cast<int>(query.Int(0)), .unlockedAt = query.Int(1)});
    return grants;
}

// Empty for a player who has not saved yet, which is different from a record whose data is empty.
std::optional<SaveRecord> SqlStore::SaveRecordOf(int64_t playerId) {
    const auto lease = readers_.Take();
    Query query(*lease, "SELECT version, data, saved_at FROM save_records WHERE player_id = ?");
    if (!query.Bind(playerId).Step()) return {};
    return SaveRecord{.version = query.Int(0), .data = query.Text(1), .savedAt = query.Int(2)};
}

SaveOutcome SqlStore::WriteSaveRecord(int64_t playerId, const SaveRecord& record) {
    const auto lease = writers_.Take();
    SqlConnection& db = *lease;
    // The write and the comparison after it share one transaction, so the outcome is judged on the
    // same connection right after the attempt.
    return InTransaction(db, [&] {
        // The row is replaced only by a higher version; the write of a lower one leaves it and returns nothing.
        Query write(db,
                    "INSERT INTO save_records (player_id, version, data, saved_at) VALUES (?, ?, ?, ?) ON CONFLICT "
                    "(player_id) DO UPDATE SET version = excluded.version, data = excluded.data, saved_at = "
                    "excluded.saved_at WHERE save_records.version < excluded.version RETURNING version");
        if (write.Bind(playerId, record.version, record.data, record.savedAt).Step()) {
            while (write.Step()) {
            }
            return SaveOutcome::Saved;
        }
        // Reached when the stored version is equal or higher; the row must exist then, hence the
        // exception if it does not.
        Query stored(db, "SELECT version, data FROM save_records WHERE player_id = ?");
        if (!stored.Bind(playerId).Step()) throw std::runtime_error("a save record is neither written nor kept");
        // With version 7 stored, writing 8 is saved, 7 with the same data is a repeat, and 7 with
        // other data is answered as older, as is 6. A client that retries after a lost answer thus
        // learns that its save arrived.
        return stored.Int(0) == record.version && stored.Text(1) == record.data ? SaveOutcome::Repeated
                                                                                : SaveOutcome::Older;
    });
}

}  // namespace social
