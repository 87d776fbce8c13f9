#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"
#include "social/backend/Social.h"

namespace game {

/// One row of a board.
struct BoardPlayer {
    std::string playerName;
    std::string country;
    std::string socialId;
    std::string profilePicture;
    int status = 0;
    int badge = 0;
    int score = 0;
    int serverId = 0;
    JSON_FIELDS(playerName, country, socialId, profilePicture, status, badge, score, serverId)
};

struct LeaderboardRecords {
    /// Unix seconds of the board's next reset; 0 for a board that never resets.
    int64_t next = 0;
    std::vector<BoardPlayer> records;
    JSON_FIELDS(next, records)
};

struct LeaderboardContainer {
    std::string country;
    LeaderboardRecords global;
    LeaderboardRecords local;
    JSON_FIELDS(country, global, local)
};

/// The client of one backend score board: the player's own entry, its score, and the board through a cache that
/// shares one request among everyone who asks while it runs.
class Leaderboard {
public:
    using Failure = std::function<void(const std::string&)>;

    explicit Leaderboard(int leaderboardId) : leaderboardId_(leaderboardId) {}

    /// Fetches the own entry, then the board, whose next reset tells the period; `onError` when either fails, and
    /// it may be tried again.
    void Init(Owner owner, Action onResponse, Failure onError);
    bool IsInitialized() const { return initialized_; }
    /// Sets the own score ("set"); refused before the own entry is known and on a board that resets.
    void SetScore(Owner owner, int score, std::function<void(const BoardPlayer&)> onResponse, Failure onError);
    /// Adds to the own score ("incr"); the backend's answer then replaces the local sum. An increment sent before
    /// goes again with its `requestId`, which the backend recognises; 0 gives it a new one.
    void AddScore(Owner owner, int amount, std::function<void(const BoardPlayer&)> onResponse, Failure onError,
                  int64_t requestId = 0);
    /// The board, each list with the own entry merged in and sorted highest first.
    void GetLeaderboard(Owner owner, std::function<void(const LeaderboardContainer&)> onResponse, Failure onError);

    std::optional<BoardPlayer> GetBoardPlayer() const { return boardPlayer_; }
    int64_t GetNextUnixSeconds() const { return nextUnixSeconds_; }
    int Id() const { return leaderboardId_; }

    /// Whether an error that a request reported is the backend's refusal ("Error 4000: ..."), which a later try
    /// would meet again, rather than a request that did not get through or was turned away for now (a rate, a
    /// server error: "HTTP 429: ...").
    static bool IsRefusal(std::string_view error) { return error.starts_with("Error "); }

    /// The rows of a list that the backend sends at most.
    static constexpr size_t kBoardRows = 100;
    /// Puts the own entry into a list in place of its row, or as a new row when the list is not full or the score
    /// beats its last row; a listed row whose new score is below the list's range leaves the list as it came.
    static void MergeOwn(const BoardPlayer& own, std::vector<BoardPlayer>& records);

private:
    void Fetch(Owner owner);

    int leaderboardId_;
    std::optional<BoardPlayer> boardPlayer_;
    int64_t nextUnixSeconds_ = 0;
    bool initialized_ = false;

    std::optional<LeaderboardContainer> cached_;
    double cachedAt_ = 0;
    bool requestInProgress_ = false;
    std::vector<std::pair<std::function<void(const LeaderboardContainer&)>, Failure>> waiting_;
};

}  // namespace game
