#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <variant>

#include "RateLimit.h"
#include "Store.h"

namespace social {

/// A statement refused because a row of its unique key is there: another writer's, committed meanwhile.
struct TakenKey : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A parameter of a statement: NULL, a whole number or a text.
using SqlValue = std::variant<std::nullptr_t, int64_t, std::string>;

/// The rows that one statement answers, read one at a time; a column that is NULL reads as 0 or "".
class SqlRows {
public:
    virtual ~SqlRows() = default;
    virtual bool Next() = 0;
    virtual int64_t Int(int column) const = 0;
    /// The whole text, by its length: a NUL inside does not cut it short.
    virtual std::string Text(int column) const = 0;
};

/// One connection to a database that speaks SQL. Not safe to share between threads.
class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    /// Runs one statement whose parameters are written `?`; throws with the reason when it fails, `TakenKey` when a
    /// unique key is taken.
    virtual std::unique_ptr<SqlRows> Run(const std::string& sql, const std::vector<SqlValue>& parameters) = 0;
    /// Runs statements without parameters, one after another.
    virtual void Execute(const std::string& sql) = 0;
    /// Starts a transaction that will write.
    virtual void Begin() = 0;
    virtual bool HasTable(const std::string& name) = 0;
    /// The column type of a key that numbers rows as they come.
    virtual std::string CountingKey() const = 0;
    /// What is wrong with the database's own structures; empty when it is sound.
    virtual std::vector<std::string> StorageProblems() = 0;
};

/// A database to open connections to: how many of each kind the store keeps.
struct SqlDatabase {
    /// "SQLite" or "PostgreSQL", for what the server says.
    std::string kind;
    std::function<std::unique_ptr<SqlConnection>()> connect;
    /// Connections that write at once (SQLite writes one transaction at a time).
    int writers = 1;
    /// Connections that only read, so that reads never wait for writes: as many as the server's workers of both kinds
    /// (every request reads its player), so that a read never waits for a connection either.
    int readers = 24;
    /// The bytes that the store takes on this machine, when they are known: a large store is checked beside serving.
    int64_t bytes = 0;
    /// Where several servers share the database, the rates' budgets are kept in it, in this table (made at start,
    /// beside the others), on connections of their own that run `limitsSetup` first; otherwise in the process.
    std::string limitsTable;
    std::string limitsSetup;
    int limiters = 0;
};

/// What a store holds that only ever grows: the highest ids of its players and honors. A store found below the marks
/// that its data folder saw has lost committed rows (a file restored without its log, an emptied table).
struct StoreMarks {
    int64_t players = 0;
    int64_t honors = 0;
    bool Below(const StoreMarks& seen) const { return players < seen.players || honors < seen.honors; }
    bool operator==(const StoreMarks&) const = default;
};

/// A store larger than this is checked beside serving, so that the server answers within a few seconds of its start.
inline constexpr int64_t kCheckBesideBytes = 64 << 20;

/// The store over an SQL database: every write is one transaction on a writing connection, every read runs on a
/// connection of its own.
class SqlStore : public Store {
public:
    /// Opens the database and makes or checks its tables; `create` allows making them when there are none.
    /// Throws with what was found when the database holds no store and may not make one, or when it is damaged.
    SqlStore(SqlDatabase database, bool create);
    ~SqlStore() override;

    const StoreReport& Report() const { return report_; }
    /// Whether the store is large, and its check waits for `CheckBeside`.
    bool CheckPending() const { return checkPending_; }
    /// Checks the store as a start checks a small one, on a connection and a thread of its own, and calls back with
    /// what is wrong (empty when it is sound) and what it holds. The call may come after the store has closed.
    void CheckBeside(std::function<void(const std::string& problems, const StoreReport& found)> done);
    StoreMarks Marks();
    /// Writes the marks to the file, with the store's id before them, whenever they have grown, until the store
    /// closes, and once more then.
    void KeepMarks(const std::filesystem::path& file);

    std::optional<PlayerRecord> PlayerByUser(const std::string& userId) override;
    std::optional<PlayerRecord> PlayerByToken(const std::string& tokenHash) override;
    std::optional<PlayerRecord> PlayerBySocialId(const std::string& socialId) override;
    std::optional<PlayerRecord> CreatePlayer(PlayerRecord player, const std::string& tokenHash) override;
    std::optional<PlayerRecord> UpdatePlayer(int64_t playerId, const PlayerChanges& changes) override;

    ScoreWrite WriteBoardScore(int board, int64_t period, int64_t playerId, int64_t amount, bool set,
                               const RequestKey& request, const AddBudget& budget, int64_t nowMs) override;
    std::optional<ScoreRow> BoardScore(int board, int64_t period, int64_t playerId) override;
    BoardRead ReadBoard(const std::string& tokenHash, int board, int64_t period, int limit) override;

    Entry Join(int tournament, int64_t schedule, int64_t playerId, int segment, int groupSize, int64_t nowMs) override;
    std::optional<Entry> EntryOf(int tournament, int64_t schedule, int64_t playerId) override;
    ScoreWrite AddTournamentScore(int tournament, int64_t schedule, int64_t playerId, int64_t amount,
                                  const RequestKey& request, const AddBudget& budget, int64_t nowMs) override;
    std::vector<ScoreRow> GroupBoard(int tournament, int64_t schedule, int group) override;
    std::vector<std::pair<int, int64_t>> JoinedEditions(int64_t playerId, int limit) override;
    bool Claim(int tournament, int64_t schedule, int64_t playerId, const RequestKey& request) override;

    TeamChange CreateTeam(const TeamRecord& team, int64_t ownerId, int64_t nowMs) override;
    std::optional<TeamRecord> TeamById(const std::string& teamId) override;
    std::vector<TeamRecord> ListTeams(bool byName, int limit) override;
    std::vector<TeamMember> TeamMembers(const std::string& teamId) override;
    TeamChange JoinTeam(const std::string& teamId, int64_t playerId, int64_t nowMs) override;
    TeamChange LeaveTeam(const std::string& teamId, int64_t playerId, int64_t nowMs) override;
    TeamChange ChangeRank(const std::string& teamId, int64_t actorId, int64_t memberId, RankChange change,
                          int64_t nowMs) override;
    TeamChange UpdateTeam(const TeamRecord& team, int64_t actorId) override;

    bool TakeRate(const std::string& key, int perMinute, int64_t nowMs) override;

    std::optional<SaveRecord> SaveRecordOf(int64_t playerId) override;
    SaveOutcome WriteSaveRecord(int64_t playerId, const SaveRecord& record) override;

    bool GrantHonor(int64_t playerId, int honor, int64_t nowSeconds) override;
    std::vector<HonorGrant> LatestHonors(int limit) override;

private:
    /// Connections handed out one caller at a time.
    class Pool {
    public:
        class Lease {
        public:
            Lease(Pool& pool, SqlConnection* connection) : pool_(pool), connection_(connection) {}
            ~Lease() { pool_.Return(connection_); }
            Lease(const Lease&) = delete;
            Lease& operator=(const Lease&) = delete;
            SqlConnection& operator*() const { return *connection_; }

        private:
            Pool& pool_;
            SqlConnection* connection_;
        };

        void Add(std::unique_ptr<SqlConnection> connection);
        Lease Take();

    private:
        void Return(SqlConnection* connection);

        std::mutex mutex_;
        std::condition_variable returned_;
        std::vector<std::unique_ptr<SqlConnection>> all_;
        std::vector<SqlConnection*> free_;
    };

    /// Adds to a store of the first version what it lacks, inside the transaction that makes the tables.
    void MakeFirstVersionCurrent(SqlConnection& db);
    /// What is wrong with the store, in a few lines, and how many rows of each kind it holds.
    static std::string Problems(SqlConnection& db, StoreReport& counts);
    void WriteMarks(const StoreMarks& marks);
    std::optional<PlayerRecord> PlayerWhere(const char* column, const std::string& value);
    /// Takes the request's id in the writing transaction: answers the first result when the id was taken before.
    static std::optional<ScoreWrite> TakeRequest(SqlConnection& db, int64_t playerId, const RequestKey& request);
    /// Keeps the result with the request's id, and forgets a few ids that have expired by now.
    static void KeepResult(SqlConnection& db, int64_t playerId, const RequestKey& request, const ScoreWrite& result,
                           int64_t nowMs);
    static std::optional<Entry> ReadEntry(SqlConnection& db, int tournament, int64_t schedule, int64_t playerId);
    static std::optional<TeamRecord> ReadTeam(SqlConnection& db, const std::string& teamId);
    /// Takes the team's row for the rest of the transaction, and reads it.
    static std::optional<TeamRecord> LockTeam(SqlConnection& db, const std::string& teamId);
    /// The player's role in that team, or none when the player is not in it.
    static std::optional<TeamRole> RoleIn(SqlConnection& db, const std::string& teamId, int64_t playerId);

    SqlDatabase database_;
    StoreReport report_;
    bool checkPending_ = false;
    std::filesystem::path marksFile_;
    StoreMarks written_;
    std::thread marker_;
    std::mutex stopMutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    Pool writers_;
    Pool readers_;
    /// The rates' connections when they are kept in the database; else the budgets of this process, by rate.
    Pool limiters_;
    bool sharedLimits_ = false;
    std::atomic<uint32_t> takes_ = 0;
    std::mutex localMutex_;
    std::map<int, std::unique_ptr<RateLimit>> localLimits_;
};

/// Opens the store that `where` names, a "postgresql://" address or else the SQLite file in the data folder. The
/// data folder keeps the id of its store beside it: a store that is missing where one was made is not made again
/// unless `create` is given, and a store that the folder did not make is refused.
/// `readers`, when given, is how many reading connections it keeps: one for each of the server's workers. `writers`,
/// when given, is how many transactions write at once on PostgreSQL: one for each of the server's writing workers.
std::unique_ptr<SqlStore> OpenStore(const std::string& where, const std::filesystem::path& dataFolder, bool create,
                                    int readers = 0, int writers = 0);

}  // namespace social
