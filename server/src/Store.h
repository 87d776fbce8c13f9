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

/// The result of a write that a client may repeat: when `repeated`, the first write's result is given and nothing
/// changed; when `conflict`, the id came before with another body and nothing changed.
struct ScoreWrite {
    int64_t score = 0;
    int64_t added = 0;
    bool repeated = false;
    bool conflict = false;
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

/// Everything that the server keeps. Each call is one atomic step: when it returns, what it wrote survives a crash of
/// the process. Implementations are safe to call from several threads at once.
class Store {
public:
    virtual ~Store() = default;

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
    /// before repeats the first result.
    virtual ScoreWrite WriteBoardScore(int board, int64_t period, int64_t playerId, int64_t amount, bool set,
                                       const RequestKey& request, int64_t nowMs) = 0;
    virtual std::optional<ScoreRow> BoardScore(int board, int64_t period, int64_t playerId) = 0;
    /// The best rows, highest first, ties by who reached the score first; only one country when it is not empty.
    virtual std::vector<ScoreRow> TopOfBoard(int board, int64_t period, const std::string& country, int limit) = 0;

    // Tournament editions.
    /// Joins once: a second join answers the first entry. New players fill groups of `groupSize` in join order.
    virtual Entry Join(int tournament, int64_t schedule, int64_t playerId, int segment, int groupSize,
                       int64_t nowMs) = 0;
    virtual std::optional<Entry> EntryOf(int tournament, int64_t schedule, int64_t playerId) = 0;
    /// Adds to a joined player's score; a request seen before repeats the first result.
    virtual ScoreWrite AddTournamentScore(int tournament, int64_t schedule, int64_t playerId, int64_t amount,
                                          const RequestKey& request, int64_t nowMs) = 0;
    virtual std::vector<ScoreRow> GroupBoard(int tournament, int64_t schedule, int group) = 0;
    /// The editions that the player joined, newest first.
    virtual std::vector<std::pair<int, int64_t>> JoinedEditions(int64_t playerId, int limit) = 0;
    /// Marks the entry claimed; false when it was already claimed or does not exist. A request that claimed it before
    /// claims it again, so that a client whose answer was lost may ask once more.
    virtual bool Claim(int tournament, int64_t schedule, int64_t playerId, const RequestKey& request) = 0;
};

}  // namespace social
