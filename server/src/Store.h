#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace social {

struct PlayerRecord {
    int64_t id = 0;
    std::string userId;
    std::string socialId;
    std::string playerName;
    std::string country;
    std::string profilePicture;
    std::string content;
    int status = 0;
    int badge = 0;
};

/// One row of a board: a player and a score.
struct ScoreRow {
    PlayerRecord player;
    int64_t score = 0;
    /// When the score last changed (Unix milliseconds): of two equal scores the one reached first ranks higher.
    int64_t changedAt = 0;
};

/// A player found by token with the best rows of a board, of the world and of the player's country, read together.
struct BoardRead {
    std::optional<PlayerRecord> player;
    std::vector<ScoreRow> world;
    std::vector<ScoreRow> country;
};

/// Where a joined player competes within one edition of a tournament.
struct Entry {
    int group = 0;
    int segment = 0;
    int64_t score = 0;
    bool claimed = false;
};

/// The fields of a player record that a save changes; the others stay as they are.
struct PlayerChanges {
    std::optional<std::string> playerName;
    std::optional<std::string> profilePicture;
    std::optional<std::string> content;
    std::optional<int> status;
    std::optional<int> badge;
};

/// How a write that a client may send again is recognised.
struct RequestKey {
    /// The client's id of the request; 0 when it carries none, and then it is never recognised.
    int64_t id = 0;
    /// What the id is unique within: the route with its board and period, or with its tournament and edition.
    std::string scope;
    /// What the request asks for, so that a retry is told apart from another request under the same id.
    std::string body;
    /// The Unix second from which the id is forgotten: its period or edition is over then.
    int64_t expiresAt = 0;
};

/// What one player may add to one score (a board's in its period, a tournament entry's): as much as the game sends at
/// once, then one point each `msPerPoint` as the fastest play wins them. The budget is kept with the score, so that
/// every server on the store spends the same one.
struct AddBudget {
    int64_t most = 0;
    int64_t msPerPoint = 0;
};

/// The result of a write that a client may repeat: when `repeated`, the first write's result is given and nothing
/// changed; when `conflict`, the id came before with another body and nothing changed; when `overBudget`, it would
/// add more than its budget allows now and nothing changed.
struct ScoreWrite {
    int64_t score = 0;
    int64_t added = 0;
    bool repeated = false;
    bool conflict = false;
    bool overBudget = false;
};

/// What a store found when it opened.
struct StoreReport {
    std::string storeId;
    bool created = false;
    int64_t players = 0;
    int64_t boardScores = 0;
    int64_t entries = 0;
    int64_t requests = 0;
};

/// A member's place in a team.
enum class TeamRole { Member = 0, Officer = 1, Leader = 2 };
/// What a leader or an officer does to another member, by the number that the game sends.
enum class RankChange { Promotion = 0, Demotion = 1, Ban = 2, Kick = 3 };

/// A team as the store keeps it, with what its answers show.
struct TeamRecord {
    /// Opaque to the game; random hex digits.
    std::string teamId;
    std::string name;
    std::string icon;
    std::string description;
    /// Left out of the list of teams; joined by its id.
    bool isPrivate = false;
    int maxMembers = 0;
    /// The level that a player must have reached to join.
    int requiredLevel = 0;
    int memberCount = 0;
    /// The sum of the members' levels reached (the all-time board, `kLevelBoard`).
    int64_t score = 0;
    /// Unix milliseconds of the creation and of the last join, leave or change of its members.
    int64_t createdAt = 0;
    int64_t activeAt = 0;
};

/// The board whose scores make a team's score: the all-time board of levels reached, in its one period 0.
inline constexpr int kLevelBoard = 4;

struct TeamMember {
    PlayerRecord player;
    TeamRole role = TeamRole::Member;
    int64_t joinedAt = 0;
};

/// How a change of a team ended.
enum class TeamOutcome {
    Done,
    NoTeam,
    /// The player is a member of another team (one team a player).
    InATeam,
    Full,
    Banned,
    NameTaken,
    /// The player who acts is not a member of the team.
    NotMember,
    /// The player acted upon is not a member of the team.
    NoSuchMember,
    /// The player's role does not allow it.
    NotAllowed,
    /// A member cannot be demoted below member.
    NoFurther,
    /// A size below the members that the team holds.
    TooSmall,
};

struct TeamChange {
    TeamOutcome outcome = TeamOutcome::Done;
    /// The team after the change; as it was before for a refused change of an existing team.
    TeamRecord team;
};

/// One honor that a player has unlocked.
struct HonorGrant {
    PlayerRecord player;
    int honor = 0;
    /// Unix seconds.
    int64_t unlockedAt = 0;
};

/// A player's copy of the game's save record, as the game last sent it.
struct SaveRecord {
    /// The game's count of its copies: a copy replaces only one of a lower version.
    int64_t version = 0;
    /// The record's values, as a JSON object's text.
    std::string data;
    /// Unix milliseconds of the write.
    int64_t savedAt = 0;
};

/// How a write of a save record ended.
enum class SaveOutcome {
    Saved,
    /// The copy that is stored already, sent again (after a lost answer): nothing changed.
    Repeated,
    /// A copy of the same or a higher version is stored: nothing changed.
    Older,
};

/// Everything that the server keeps. Each call is one atomic step: when it returns, what it wrote survives a crash of
/// the process. Implementations are safe to call from several threads at once.
class Store {
public:
    virtual ~Store() = default;

    /// Takes one request of the key (a player, an address) from its budget of `perMinute` requests a minute (a
    /// minute's worth at once, then one each 60 / `perMinute` seconds), or answers false when none is left. Every
    /// server on the store spends the same budget.
    virtual bool TakeRate(const std::string& key, int perMinute, int64_t nowMs) = 0;

    // Players. The token is kept as its hash only.
    virtual std::optional<PlayerRecord> PlayerByUser(const std::string& userId) = 0;
    virtual std::optional<PlayerRecord> PlayerByToken(const std::string& tokenHash) = 0;
    virtual std::optional<PlayerRecord> PlayerBySocialId(const std::string& socialId) = 0;
    /// Creates the player with the given token hash; `playerName` may be left empty to be given "User_" + its number.
    /// Answers none when the user id is already taken.
    virtual std::optional<PlayerRecord> CreatePlayer(PlayerRecord player, const std::string& tokenHash) = 0;
    /// Changes only the given fields, in one step, and answers the record as it is then.
    virtual std::optional<PlayerRecord> UpdatePlayer(int64_t playerId, const PlayerChanges& changes) = 0;

    // Score boards, each in periods (one period for a board that never resets).
    /// `set` replaces the score, otherwise `amount` is added; `added` is what an increment added. A request seen
    /// before repeats the first result. What the write raises the score by is spent from the budget.
    virtual ScoreWrite WriteBoardScore(int board, int64_t period, int64_t playerId, int64_t amount, bool set,
                                       const RequestKey& request, const AddBudget& budget, int64_t nowMs) = 0;
    virtual std::optional<ScoreRow> BoardScore(int board, int64_t period, int64_t playerId) = 0;
    /// The player of the token, and the best rows of the world and of its country (none without the player), highest
    /// first, ties by who reached the score first, in one read, so that a board takes one trip to the store.
    virtual BoardRead ReadBoard(const std::string& tokenHash, int board, int64_t period, int limit) = 0;

    // Tournament editions.
    /// Joins once: a second join answers the first entry. New players fill groups of `groupSize` in join order.
    virtual Entry Join(int tournament, int64_t schedule, int64_t playerId, int segment, int groupSize,
                       int64_t nowMs) = 0;
    virtual std::optional<Entry> EntryOf(int tournament, int64_t schedule, int64_t playerId) = 0;
    /// Adds to a joined player's score; a request seen before repeats the first result.
    virtual ScoreWrite AddTournamentScore(int tournament, int64_t schedule, int64_t playerId, int64_t amount,
                                          const RequestKey& request, const AddBudget& budget, int64_t nowMs) = 0;
    virtual std::vector<ScoreRow> GroupBoard(int tournament, int64_t schedule, int group) = 0;
    /// The editions that the player joined, newest first.
    virtual std::vector<std::pair<int, int64_t>> JoinedEditions(int64_t playerId, int limit) = 0;
    /// Marks the entry claimed; false when it was already claimed or does not exist. A request that claimed it before
    /// claims it again, so that a client whose answer was lost may ask once more.
    virtual bool Claim(int tournament, int64_t schedule, int64_t playerId, const RequestKey& request) = 0;

    // Teams. A player is a member of one team at most; a team has one leader while it has members.
    /// Creates the team (its `teamId`, name and bounds given) with its owner as leader. Refused when the owner is in
    /// a team or the name is taken, in any letter case.
    virtual TeamChange CreateTeam(const TeamRecord& team, int64_t ownerId, int64_t nowMs) = 0;
    virtual std::optional<TeamRecord> TeamById(const std::string& teamId) = 0;
    /// The teams that are not private: newest first, or by name in any letter case.
    virtual std::vector<TeamRecord> ListTeams(bool byName, int limit) = 0;
    /// Leader first, then officers, then members, each by who joined first.
    virtual std::vector<TeamMember> TeamMembers(const std::string& teamId) = 0;
    /// Joins once: a member who joins again gets the team unchanged. Refused for a member of another team, a
    /// banned player and a full team.
    virtual TeamChange JoinTeam(const std::string& teamId, int64_t playerId, int64_t nowMs) = 0;
    /// A leader who leaves hands the team to the officer who joined first, else to the member who joined first; the
    /// last member to leave closes the team, which then answers with no members.
    virtual TeamChange LeaveTeam(const std::string& teamId, int64_t playerId, int64_t nowMs) = 0;
    /// Decides by `DecideRank` (Rules.h) and applies it: a new role, or the member removed (and, for a ban, kept out).
    virtual TeamChange ChangeRank(const std::string& teamId, int64_t actorId, int64_t memberId, RankChange change,
                                  int64_t nowMs) = 0;
    /// The leader's change of the name, icon, description, size, privacy and required level (all taken from `team`).
    virtual TeamChange UpdateTeam(const TeamRecord& team, int64_t actorId) = 0;

    // The cloud copy of each player's save record.
    virtual std::optional<SaveRecord> SaveRecordOf(int64_t playerId) = 0;
    /// Keeps the copy when the player has none of its version or higher, in one step, so that of two writes at once
    /// the higher version stays whatever their order.
    virtual SaveOutcome WriteSaveRecord(int64_t playerId, const SaveRecord& record) = 0;

    // The honor wall.
    /// Unlocks the honor for the player; a second grant keeps the first one's time. Answers whether it was new.
    virtual bool GrantHonor(int64_t playerId, int honor, int64_t nowSeconds) = 0;
    /// The latest honors unlocked by anyone, newest first.
    virtual std::vector<HonorGrant> LatestHonors(int limit) = 0;
};

}  // namespace social
