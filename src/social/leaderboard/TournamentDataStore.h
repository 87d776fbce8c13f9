#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"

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

/// A score won while the backend could not take it.
struct OfflineScore {
    int Score = 0;
    /// Unix seconds (UTC) of the win.
    int64_t Timestamp = 0;
    JSON_FIELDS(Score, Timestamp)
};

/// The tournament client's answers and offline score queues in the preference store.
class TournamentDataStore {
public:
    static std::string GetOfflineScoresKey(int tournamentId, int scheduleId);

    static void SetTournaments(const TournamentsResponse& response);
    static std::optional<TournamentsResponse> GetTournaments();

    /// Queues a score won at `unixSeconds`, by the backend's clock as the client knows it.
    static void SaveOfflineScore(int tournamentId, int scheduleId, int score, int64_t unixSeconds);
    static std::vector<OfflineScore> GetOfflineScores(int tournamentId, int scheduleId);
    /// Removes the oldest `count` scores, those that a sync sent; scores queued since then stay.
    static void RemoveSentScores(int tournamentId, int scheduleId, size_t count);
    static void DeleteOfflineScores(int tournamentId, int scheduleId);
    /// The (tournament, schedule) of every queue in the index; a key that does not parse is deleted.
    static std::vector<std::pair<int, int>> GetAllOfflineScoreTournaments();
};

}  // namespace game
