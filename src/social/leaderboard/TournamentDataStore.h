#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"
#include "social/leaderboard/Leaderboard.h"

namespace game {

enum class TournamentState { Pending = 0, Running = 1, Completed = 2 };

struct TournamentData {
    int tournamentID = 0;
    int scheduleID = 0;
    int64_t startDateUnix = 0;
    int64_t endDateUnix = 0;
    TournamentState tournamentState = TournamentState::Pending;
    bool operator==(const TournamentData&) const = default;
    JSON_FIELDS(tournamentID, scheduleID, startDateUnix, endDateUnix, tournamentState)
};

struct TournamentsResponse {
    int64_t serverTime = 0;
    std::vector<TournamentData> tournaments;
    JSON_FIELDS(serverTime, tournaments)
};

/// A score that waits for the backend's acknowledgement.
struct OfflineScore {
    int Score = 0;
    /// Unix seconds (UTC) of the win.
    int64_t Timestamp = 0;
    /// The request id of the send that carries it, kept until that send is answered; 0 until it has gone out (a
    /// score queued by an older version).
    int64_t RequestId = 0;
    JSON_FIELDS(Score, Timestamp, RequestId)
};

/// The tournament client's answers and offline score queues in the preference store.
///
/// The last answer of each read is kept until the next one replaces it, so that a read that fails gives what the
/// backend said last: the tournaments, the player's joined editions, its results and each edition's board.
///
/// A queue holds, oldest first, the scores that the backend has not acknowledged, each with the request id of the
/// send that carries it. A send that goes unanswered may still have been applied, so its scores go out again with
/// that same id, which the backend recognises, and never with another.
class TournamentDataStore {
public:
    static std::string GetOfflineScoresKey(int tournamentId, int scheduleId);

    static void SetTournaments(const TournamentsResponse& response);
    static std::optional<TournamentsResponse> GetTournaments();
    /// The last answer of the player's joined editions, read by `ListsJoinedEdition`.
    static void SetMyTournamentsResponse(const Json& answer);
    static std::optional<Json> GetMyTournamentsResponse();
    /// Adds an edition that the backend has just let the player join to the stored answer, so that a start without
    /// the backend knows it before any later answer.
    static void AddJoinedEdition(int tournamentId, int scheduleId);
    /// The last list of the player's finished editions that wait for their claim.
    static void SetMyTournamentResults(const std::vector<TournamentData>& results);
    static std::optional<std::vector<TournamentData>> GetMyTournamentResults();
    /// Removes an edition whose claim the backend has acknowledged from the stored list.
    static void RemoveTournamentResult(int tournamentId, int scheduleId);
    /// The last board of an edition; `final` for one that the backend sent after the edition ended, the only kind
    /// that an edition may be settled on.
    static void SetTournamentBoardResponse(int tournamentId, int scheduleId, const std::vector<BoardPlayer>& board,
                                           bool final = false);
    static std::optional<std::vector<BoardPlayer>> GetTournamentBoardResponse(int tournamentId, int scheduleId,
                                                                              bool onlyFinal = false);

    /// Queues a score won at `unixSeconds`, by the backend's clock as the client knows it, that goes out with the
    /// request id `requestId`.
    static void SaveOfflineScore(int tournamentId, int scheduleId, int score, int64_t unixSeconds, int64_t requestId);
    static std::vector<OfflineScore> GetOfflineScores(int tournamentId, int scheduleId);
    /// The scores of the queue's next send, which all carry its request id: the oldest ones that share an id, or,
    /// when the oldest have none, up to `most` of those, given a new id that is stored with them before they go.
    static std::vector<OfflineScore> NextBatch(int tournamentId, int scheduleId, size_t most);
    /// Removes the scores that the send of that request id carried; the others stay.
    static void RemoveBatch(int tournamentId, int scheduleId, int64_t requestId);
    static void DeleteOfflineScores(int tournamentId, int scheduleId);
    /// The (tournament, schedule) of every queue in the index; a key that does not parse is deleted.
    static std::vector<std::pair<int, int>> GetAllOfflineScoreTournaments();
};

}  // namespace game
