#include "SqliteStore.h"

#include <sqlite3.h>

#include <stdexcept>

#include "Rules.h"

namespace social {

/// One prepared statement with positional parameters.
class SqliteStore::Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("cannot prepare a query: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    template <typename... Values>
    Statement& Bind(const Values&... values) {
        int index = 0;
        (BindOne(++index, values), ...);
        return *this;
    }
    /// Answers whether a row came.
    bool Step() {
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW) return true;
        if (result == SQLITE_DONE) return false;
        throw std::runtime_error(std::string("a query failed: ") + sqlite3_errmsg(db_));
    }
    int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(statement_, column);
        return text ? reinterpret_cast<const char*>(text) : "";
    }

private:
    void BindOne(int index, int64_t value) { sqlite3_bind_int64(statement_, index, value); }
    void BindOne(int index, int value) { sqlite3_bind_int64(statement_, index, value); }
    void BindOne(int index, const std::string& value) {
        sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

namespace {

constexpr const char* kPlayerColumns = "id, user_id, social_id, name, country, picture, content, status, badge";

template <typename S>
PlayerRecord ReadPlayer(const S& row, int first = 0) {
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

/// Teams and their members, bans and the honor wall. A player's row in `team_members` is its one team.
constexpr const char* kTeamTables = R"(
    CREATE TABLE IF NOT EXISTS teams (
        team_id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE, icon TEXT NOT NULL,
        description TEXT NOT NULL, private INTEGER NOT NULL, max_members INTEGER NOT NULL,
        required_level INTEGER NOT NULL, created_at INTEGER NOT NULL, active_at INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS teams_by_date ON teams (private, created_at DESC);
    CREATE TABLE IF NOT EXISTS team_members (
        player_id INTEGER PRIMARY KEY, team_id TEXT NOT NULL, role INTEGER NOT NULL, joined_at INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS members_of_team ON team_members (team_id, role DESC, joined_at);
    CREATE TABLE IF NOT EXISTS team_bans (
        team_id TEXT NOT NULL, player_id INTEGER NOT NULL, PRIMARY KEY (team_id, player_id));
    CREATE TABLE IF NOT EXISTS honors (
        player_id INTEGER NOT NULL, honor INTEGER NOT NULL, unlocked_at INTEGER NOT NULL,
        PRIMARY KEY (player_id, honor));
    CREATE INDEX IF NOT EXISTS honors_by_time ON honors (unlocked_at DESC);
)";

/// The player columns of `ReadPlayer`, from `players p`.
constexpr const char* kJoinedPlayer =
    "p.id, p.user_id, p.social_id, p.name, p.country, p.picture, p.content, p.status, p.badge";

/// A team's columns, with its member count and score, from `teams t`.
const std::string kTeamColumns =
    "t.team_id, t.name, t.icon, t.description, t.private, t.max_members, t.required_level, "
    "(SELECT COUNT(*) FROM team_members m WHERE m.team_id = t.team_id), "
    "(SELECT COALESCE(SUM(s.score), 0) FROM team_members m JOIN board_scores s ON s.player_id = m.player_id AND "
    "s.board = " +
    std::to_string(kLevelBoard) +
    " AND s.period = 0 WHERE m.team_id = t.team_id), "
    "t.created_at, t.active_at";

template <typename S>
TeamRecord ReadTeamRow(const S& row) {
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

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + file.string() + ": " + reason);
    }
    sqlite3_busy_timeout(db_, 5000);
    // The log is written before each commit returns, so a killed process loses nothing that was acknowledged; only
    // a power cut could lose the last commits.
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    Execute(R"(
        CREATE TABLE IF NOT EXISTS players (
            id INTEGER PRIMARY KEY, user_id TEXT NOT NULL UNIQUE, social_id TEXT NOT NULL UNIQUE,
            token_hash TEXT NOT NULL UNIQUE, name TEXT NOT NULL, country TEXT NOT NULL, picture TEXT NOT NULL,
            content TEXT NOT NULL, status INTEGER NOT NULL, badge INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS board_scores (
            board INTEGER NOT NULL, period INTEGER NOT NULL, player_id INTEGER NOT NULL, score INTEGER NOT NULL,
            changed_at INTEGER NOT NULL, PRIMARY KEY (board, period, player_id));
        CREATE INDEX IF NOT EXISTS board_order ON board_scores (board, period, score DESC, changed_at);
        CREATE TABLE IF NOT EXISTS entries (
            tournament INTEGER NOT NULL, schedule INTEGER NOT NULL, player_id INTEGER NOT NULL,
            grp INTEGER NOT NULL, segment INTEGER NOT NULL, score INTEGER NOT NULL, changed_at INTEGER NOT NULL,
            claimed INTEGER NOT NULL, PRIMARY KEY (tournament, schedule, player_id));
        CREATE INDEX IF NOT EXISTS entries_of_player ON entries (player_id, schedule DESC);
        CREATE TABLE IF NOT EXISTS requests (
            player_id INTEGER NOT NULL, request_key TEXT NOT NULL, score INTEGER NOT NULL, added INTEGER NOT NULL,
            PRIMARY KEY (player_id, request_key));
    )");
    Execute(kTeamTables);
}

SqliteStore::~SqliteStore() {
    sqlite3_close(db_);
}

void SqliteStore::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string reason = error ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error("a query failed: " + reason);
    }
}

template <typename Work>
auto SqliteStore::InTransaction(Work&& work) {
    Execute("BEGIN IMMEDIATE");
    try {
        auto result = work();
        Execute("COMMIT");
        return result;
    } catch (...) {
        // A failed commit may have ended the transaction already; the first failure is the one to report.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::optional<PlayerRecord> SqliteStore::PlayerWhere(const char* column, const std::string& value) {
    const std::string sql = std::string("SELECT ") + kPlayerColumns + " FROM players WHERE " + column + " = ?";
    std::lock_guard lock(mutex_);
    Statement query(db_, sql.c_str());
    query.Bind(value);
    if (!query.Step()) return {};
    return ReadPlayer(query);
}

std::optional<PlayerRecord> SqliteStore::PlayerByUser(const std::string& userId) {
    return PlayerWhere("user_id", userId);
}
std::optional<PlayerRecord> SqliteStore::PlayerByToken(const std::string& tokenHash) {
    return PlayerWhere("token_hash", tokenHash);
}
std::optional<PlayerRecord> SqliteStore::PlayerBySocialId(const std::string& socialId) {
    return PlayerWhere("social_id", socialId);
}

std::optional<PlayerRecord> SqliteStore::CreatePlayer(PlayerRecord player, const std::string& tokenHash) {
    std::lock_guard lock(mutex_);
    return InTransaction([&]() -> std::optional<PlayerRecord> {
        Statement taken(db_, "SELECT 1 FROM players WHERE user_id = ?");
        if (taken.Bind(player.userId).Step()) return {};
        Statement insert(db_,
                         "INSERT INTO players (user_id, social_id, token_hash, name, country, picture, content, "
                         "status, badge) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        insert.Bind(player.userId, player.socialId, tokenHash, player.playerName, player.country, player.profilePicture,
                    player.content, player.status, player.badge);
        insert.Step();
        player.id = sqlite3_last_insert_rowid(db_);
        if (player.playerName.empty()) {
            player.playerName = "User_" + std::to_string(100000 + player.id);
            Statement name(db_, "UPDATE players SET name = ? WHERE id = ?");
            name.Bind(player.playerName, player.id).Step();
        }
        return player;
    });
}

void SqliteStore::UpdatePlayer(const PlayerRecord& player) {
    std::lock_guard lock(mutex_);
    Statement update(db_, "UPDATE players SET name = ?, picture = ?, content = ?, status = ?, badge = ? WHERE id = ?");
    update.Bind(player.playerName, player.profilePicture, player.content, player.status, player.badge, player.id)
        .Step();
}

std::optional<ScoreWrite> SqliteStore::RepeatedRequest(int64_t playerId, const std::string& requestKey) {
    if (requestKey.empty()) return {};
    Statement query(db_, "SELECT score, added FROM requests WHERE player_id = ? AND request_key = ?");
    if (!query.Bind(playerId, requestKey).Step()) return {};
    return ScoreWrite{.score = query.Int(0), .added = query.Int(1), .repeated = true};
}

void SqliteStore::RememberRequest(int64_t playerId, const std::string& requestKey, const ScoreWrite& result) {
    if (requestKey.empty()) return;
    Statement insert(db_, "INSERT INTO requests (player_id, request_key, score, added) VALUES (?, ?, ?, ?)");
    insert.Bind(playerId, requestKey, result.score, result.added).Step();
}

ScoreWrite SqliteStore::WriteBoardScore(int board, int64_t period, int64_t playerId, int64_t amount, bool set,
                                        const std::string& requestKey, int64_t nowMs) {
    std::lock_guard lock(mutex_);
    return InTransaction([&] {
        if (auto repeated = RepeatedRequest(playerId, requestKey)) return *repeated;
        Statement current(db_, "SELECT score FROM board_scores WHERE board = ? AND period = ? AND player_id = ?");
        const int64_t before = current.Bind(board, period, playerId).Step() ? current.Int(0) : 0;
        const ScoreWrite result{.score = set ? amount : before + amount, .added = set ? amount - before : amount};
        Statement write(db_,
                        "INSERT INTO board_scores (board, period, player_id, score, changed_at) VALUES (?, ?, ?, ?, ?) "
                        "ON CONFLICT (board, period, player_id) DO UPDATE SET score = excluded.score, "
                        "changed_at = excluded.changed_at");
        write.Bind(board, period, playerId, result.score, nowMs).Step();
        RememberRequest(playerId, requestKey, result);
        return result;
    });
}

std::optional<ScoreRow> SqliteStore::BoardScore(int board, int64_t period, int64_t playerId) {
    std::lock_guard lock(mutex_);
    Statement query(db_, "SELECT score, changed_at FROM board_scores WHERE board = ? AND period = ? AND player_id = ?");
    if (!query.Bind(board, period, playerId).Step()) return {};
    return ScoreRow{.score = query.Int(0), .changedAt = query.Int(1)};
}

std::vector<ScoreRow> SqliteStore::TopOfBoard(int board, int64_t period, const std::string& country, int limit) {
    const std::string sql = std::string("SELECT s.score, s.changed_at, ") +
                            "p.id, p.user_id, p.social_id, p.name, p.country, p.picture, p.content, p.status, p.badge "
                            "FROM board_scores s JOIN players p ON p.id = s.player_id "
                            "WHERE s.board = ? AND s.period = ? AND (? = '' OR p.country = ?) "
                            "ORDER BY s.score DESC, s.changed_at, p.id LIMIT ?";
    std::lock_guard lock(mutex_);
    Statement query(db_, sql.c_str());
    query.Bind(board, period, country, country, limit);
    std::vector<ScoreRow> rows;
    while (query.Step())
        rows.push_back({.player = ReadPlayer(query, 2), .score = query.Int(0), .changedAt = query.Int(1)});
    return rows;
}

Entry SqliteStore::Join(int tournament, int64_t schedule, int64_t playerId, int segment, int groupSize, int64_t nowMs) {
    std::lock_guard lock(mutex_);
    return InTransaction([&] {
        if (auto existing = ReadEntry(tournament, schedule, playerId)) return *existing;
        Statement count(db_, "SELECT COUNT(*) FROM entries WHERE tournament = ? AND schedule = ?");
        count.Bind(tournament, schedule).Step();
        const Entry entry{.group = static_cast<int>(count.Int(0) / std::max(1, groupSize)), .segment = segment};
        Statement insert(db_,
                         "INSERT INTO entries (tournament, schedule, player_id, grp, segment, score, changed_at, "
                         "claimed) VALUES (?, ?, ?, ?, ?, 0, ?, 0)");
        insert.Bind(tournament, schedule, playerId, entry.group, segment, nowMs).Step();
        return entry;
    });
}

std::optional<Entry> SqliteStore::EntryOf(int tournament, int64_t schedule, int64_t playerId) {
    std::lock_guard lock(mutex_);
    return ReadEntry(tournament, schedule, playerId);
}

std::optional<Entry> SqliteStore::ReadEntry(int tournament, int64_t schedule, int64_t playerId) {
    Statement query(db_,
                    "SELECT grp, segment, score, claimed FROM entries WHERE tournament = ? AND schedule = ? AND "
                    "player_id = ?");
    if (!query.Bind(tournament, schedule, playerId).Step()) return {};
    return Entry{.group = static_cast<int>(query.Int(0)),
                 .segment = static_cast<int>(query.Int(1)),
                 .score = query.Int(2),
                 .claimed = query.Int(3) != 0};
}

ScoreWrite SqliteStore::AddTournamentScore(int tournament, int64_t schedule, int64_t playerId, int64_t amount,
                                           const std::string& requestKey, int64_t nowMs) {
    std::lock_guard lock(mutex_);
    return InTransaction([&] {
        if (auto repeated = RepeatedRequest(playerId, requestKey)) return *repeated;
        Statement update(db_,
                         "UPDATE entries SET score = score + ?, changed_at = ? WHERE tournament = ? AND schedule = ? "
                         "AND player_id = ? RETURNING score");
        if (!update.Bind(amount, nowMs, tournament, schedule, playerId).Step())
            throw std::logic_error("a score for a tournament that the player has not joined");
        const ScoreWrite result{.score = update.Int(0), .added = amount};
        while (update.Step()) {
        }
        RememberRequest(playerId, requestKey, result);
        return result;
    });
}

std::vector<ScoreRow> SqliteStore::GroupBoard(int tournament, int64_t schedule, int group) {
    std::lock_guard lock(mutex_);
    Statement query(
        db_,
        "SELECT e.score, e.changed_at, p.id, p.user_id, p.social_id, p.name, p.country, p.picture, "
        "p.content, p.status, p.badge FROM entries e JOIN players p ON p.id = e.player_id "
        "WHERE e.tournament = ? AND e.schedule = ? AND e.grp = ? ORDER BY e.score DESC, e.changed_at, p.id");
    query.Bind(tournament, schedule, group);
    std::vector<ScoreRow> rows;
    while (query.Step())
        rows.push_back({.player = ReadPlayer(query, 2), .score = query.Int(0), .changedAt = query.Int(1)});
    return rows;
}

std::vector<std::pair<int, int64_t>> SqliteStore::JoinedEditions(int64_t playerId, int limit) {
    std::lock_guard lock(mutex_);
    Statement query(db_,
                    "SELECT tournament, schedule FROM entries WHERE player_id = ? ORDER BY schedule DESC, tournament "
                    "LIMIT ?");
    query.Bind(playerId, limit);
    std::vector<std::pair<int, int64_t>> editions;
    while (query.Step()) editions.emplace_back(static_cast<int>(query.Int(0)), query.Int(1));
    return editions;
}

bool SqliteStore::Claim(int tournament, int64_t schedule, int64_t playerId, const std::string& requestKey) {
    std::lock_guard lock(mutex_);
    return InTransaction([&] {
        if (RepeatedRequest(playerId, requestKey)) return true;
        Statement update(db_,
                         "UPDATE entries SET claimed = 1 WHERE tournament = ? AND schedule = ? AND player_id = ? AND "
                         "claimed = 0");
        update.Bind(tournament, schedule, playerId).Step();
        const bool claimed = sqlite3_changes(db_) == 1;
        if (claimed) RememberRequest(playerId, requestKey, {});
        return claimed;
    });
}

std::optional<TeamRecord> SqliteStore::ReadTeam(const std::string& teamId) {
    const std::string sql = "SELECT " + kTeamColumns + " FROM teams t WHERE t.team_id = ?";
    Statement query(db_, sql.c_str());
    if (!query.Bind(teamId).Step()) return {};
    return ReadTeamRow(query);
}

std::optional<TeamRole> SqliteStore::RoleIn(const std::string& teamId, int64_t playerId) {
    Statement query(db_, "SELECT role FROM team_members WHERE team_id = ? AND player_id = ?");
    if (!query.Bind(teamId, playerId).Step()) return {};
    return static_cast<TeamRole>(query.Int(0));
}

TeamChange SqliteStore::CreateTeam(const TeamRecord& team, int64_t ownerId, int64_t nowMs) {
    std::lock_guard lock(mutex_);
    return InTransaction([&]() -> TeamChange {
        Statement member(db_, "SELECT 1 FROM team_members WHERE player_id = ?");
        if (member.Bind(ownerId).Step()) return {.outcome = TeamOutcome::InATeam};
        Statement taken(db_, "SELECT 1 FROM teams WHERE name = ? COLLATE NOCASE");
        if (taken.Bind(team.name).Step()) return {.outcome = TeamOutcome::NameTaken};
        Statement insert(db_,
                         "INSERT INTO teams (team_id, name, icon, description, private, max_members, required_level, "
                         "created_at, active_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        insert
            .Bind(team.teamId, team.name, team.icon, team.description, team.isPrivate ? 1 : 0, team.maxMembers,
                  team.requiredLevel, nowMs, nowMs)
            .Step();
        Statement leader(db_, "INSERT INTO team_members (player_id, team_id, role, joined_at) VALUES (?, ?, ?, ?)");
        leader.Bind(ownerId, team.teamId, static_cast<int>(TeamRole::Leader), nowMs).Step();
        return {.team = *ReadTeam(team.teamId)};
    });
}

std::optional<TeamRecord> SqliteStore::TeamById(const std::string& teamId) {
    std::lock_guard lock(mutex_);
    return ReadTeam(teamId);
}

std::vector<TeamRecord> SqliteStore::ListTeams(bool byName, int limit) {
    const std::string sql = "SELECT " + kTeamColumns + " FROM teams t WHERE t.private = 0 ORDER BY " +
                            (byName ? "t.name COLLATE NOCASE, t.team_id" : "t.created_at DESC, t.team_id") + " LIMIT ?";
    std::lock_guard lock(mutex_);
    Statement query(db_, sql.c_str());
    query.Bind(limit);
    std::vector<TeamRecord> teams;
    while (query.Step()) teams.push_back(ReadTeamRow(query));
    return teams;
}

std::vector<TeamMember> SqliteStore::TeamMembers(const std::string& teamId) {
    const std::string sql = std::string("SELECT m.role, m.joined_at, ") + kJoinedPlayer +
                            " FROM team_members m JOIN players p ON p.id = m.player_id WHERE m.team_id = ? "
                            "ORDER BY m.role DESC, m.joined_at, p.id";
    std::lock_guard lock(mutex_);
    Statement query(db_, sql.c_str());
    query.Bind(teamId);
    std::vector<TeamMember> members;
    while (query.Step())
        members.push_back(
            {.player = ReadPlayer(query, 2), .role = static_cast<TeamRole>(query.Int(0)), .joinedAt = query.Int(1)});
    return members;
}

TeamChange SqliteStore::JoinTeam(const std::string& teamId, int64_t playerId, int64_t nowMs) {
    std::lock_guard lock(mutex_);
    return InTransaction([&]() -> TeamChange {
        auto team = ReadTeam(teamId);
        if (!team) return {.outcome = TeamOutcome::NoTeam};
        Statement member(db_, "SELECT team_id FROM team_members WHERE player_id = ?");
        if (member.Bind(playerId).Step())
            return {.outcome = member.Text(0) == teamId ? TeamOutcome::Done : TeamOutcome::InATeam, .team = *team};
        Statement banned(db_, "SELECT 1 FROM team_bans WHERE team_id = ? AND player_id = ?");
        if (banned.Bind(teamId, playerId).Step()) return {.outcome = TeamOutcome::Banned, .team = *team};
        if (team->memberCount >= team->maxMembers) return {.outcome = TeamOutcome::Full, .team = *team};
        Statement insert(db_, "INSERT INTO team_members (player_id, team_id, role, joined_at) VALUES (?, ?, ?, ?)");
        insert.Bind(playerId, teamId, static_cast<int>(TeamRole::Member), nowMs).Step();
        Statement active(db_, "UPDATE teams SET active_at = ? WHERE team_id = ?");
        active.Bind(nowMs, teamId).Step();
        return {.team = *ReadTeam(teamId)};
    });
}

TeamChange SqliteStore::LeaveTeam(const std::string& teamId, int64_t playerId, int64_t nowMs) {
    std::lock_guard lock(mutex_);
    return InTransaction([&]() -> TeamChange {
        auto team = ReadTeam(teamId);
        if (!team) return {.outcome = TeamOutcome::NoTeam};
        const auto role = RoleIn(teamId, playerId);
        if (!role) return {.outcome = TeamOutcome::NotMember, .team = *team};
        Statement remove(db_, "DELETE FROM team_members WHERE player_id = ?");
        remove.Bind(playerId).Step();
        if (team->memberCount == 1) {
            Statement close(db_, "DELETE FROM teams WHERE team_id = ?");
            close.Bind(teamId).Step();
            Statement bans(db_, "DELETE FROM team_bans WHERE team_id = ?");
            bans.Bind(teamId).Step();
            team->memberCount = 0;
            team->score = 0;
            return {.team = *team};
        }
        if (*role == TeamRole::Leader) {
            Statement heir(db_,
                           "UPDATE team_members SET role = ? WHERE player_id = (SELECT player_id FROM team_members "
                           "WHERE team_id = ? ORDER BY role DESC, joined_at, player_id LIMIT 1)");
            heir.Bind(static_cast<int>(TeamRole::Leader), teamId).Step();
        }
        Statement active(db_, "UPDATE teams SET active_at = ? WHERE team_id = ?");
        active.Bind(nowMs, teamId).Step();
        return {.team = *ReadTeam(teamId)};
    });
}

TeamChange SqliteStore::ChangeRank(const std::string& teamId, int64_t actorId, int64_t memberId, RankChange change,
                                   int64_t nowMs) {
    std::lock_guard lock(mutex_);
    return InTransaction([&]() -> TeamChange {
        auto team = ReadTeam(teamId);
        if (!team) return {.outcome = TeamOutcome::NoTeam};
        const auto actor = RoleIn(teamId, actorId);
        if (!actor) return {.outcome = TeamOutcome::NotMember, .team = *team};
        const auto member = RoleIn(teamId, memberId);
        if (!member) return {.outcome = TeamOutcome::NoSuchMember, .team = *team};
        const RankDecision decision = DecideRank(*actor, *member, change, actorId == memberId);
        if (decision.outcome != TeamOutcome::Done) return {.outcome = decision.outcome, .team = *team};
        Statement role(db_, "UPDATE team_members SET role = ? WHERE player_id = ?");
        role.Bind(static_cast<int>(decision.actor), actorId).Step();
        if (decision.member) {
            Statement promoted(db_, "UPDATE team_members SET role = ? WHERE player_id = ?");
            promoted.Bind(static_cast<int>(*decision.member), memberId).Step();
        } else {
            Statement remove(db_, "DELETE FROM team_members WHERE player_id = ?");
            remove.Bind(memberId).Step();
            Statement active(db_, "UPDATE teams SET active_at = ? WHERE team_id = ?");
            active.Bind(nowMs, teamId).Step();
        }
        if (decision.banned) {
            Statement ban(db_, "INSERT OR IGNORE INTO team_bans (team_id, player_id) VALUES (?, ?)");
            ban.Bind(teamId, memberId).Step();
        }
        return {.team = *ReadTeam(teamId)};
    });
}

TeamChange SqliteStore::UpdateTeam(const TeamRecord& team, int64_t actorId) {
    std::lock_guard lock(mutex_);
    return InTransaction([&]() -> TeamChange {
        auto current = ReadTeam(team.teamId);
        if (!current) return {.outcome = TeamOutcome::NoTeam};
        const auto role = RoleIn(team.teamId, actorId);
        if (!role) return {.outcome = TeamOutcome::NotMember, .team = *current};
        if (*role != TeamRole::Leader) return {.outcome = TeamOutcome::NotAllowed, .team = *current};
        if (team.maxMembers < current->memberCount) return {.outcome = TeamOutcome::TooSmall, .team = *current};
        Statement taken(db_, "SELECT 1 FROM teams WHERE name = ? COLLATE NOCASE AND team_id <> ?");
        if (taken.Bind(team.name, team.teamId).Step()) return {.outcome = TeamOutcome::NameTaken, .team = *current};
        Statement update(db_,
                         "UPDATE teams SET name = ?, icon = ?, description = ?, private = ?, max_members = ?, "
                         "required_level = ? WHERE team_id = ?");
        update
            .Bind(team.name, team.icon, team.description, team.isPrivate ? 1 : 0, team.maxMembers, team.requiredLevel,
                  team.teamId)
            .Step();
        return {.team = *ReadTeam(team.teamId)};
    });
}

bool SqliteStore::GrantHonor(int64_t playerId, int honor, int64_t nowSeconds) {
    std::lock_guard lock(mutex_);
    Statement insert(db_, "INSERT OR IGNORE INTO honors (player_id, honor, unlocked_at) VALUES (?, ?, ?)");
    insert.Bind(playerId, honor, nowSeconds).Step();
    return sqlite3_changes(db_) == 1;
}

std::vector<HonorGrant> SqliteStore::LatestHonors(int limit) {
    const std::string sql = std::string("SELECT h.honor, h.unlocked_at, ") + kJoinedPlayer +
                            " FROM honors h JOIN players p ON p.id = h.player_id "
                            "ORDER BY h.unlocked_at DESC, h.rowid DESC LIMIT ?";
    std::lock_guard lock(mutex_);
    Statement query(db_, sql.c_str());
    query.Bind(limit);
    std::vector<HonorGrant> grants;
    while (query.Step())
        grants.push_back(
            {.player = ReadPlayer(query, 2), .honor = static_cast<int>(query.Int(0)), .unlockedAt = query.Int(1)});
    return grants;
}

}  // namespace social
