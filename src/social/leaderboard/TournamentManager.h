#pragma once

#include "Prelude.h"
#include "social/leaderboard/Leaderboard.h"
#include "social/leaderboard/TournamentDataStore.h"

namespace game {

/// A tournament that the backend lists, with its current edition.
class Tournament {
public:
    using Failure = std::function<void(const std::string&)>;
    using BoardCallback = std::function<void(const std::vector<BoardPlayer>&)>;

    TournamentData data;
    bool HasJoined = false;

    int TournamentId() const { return data.tournamentID; }
    bool IsRunning() const { return data.tournamentState == TournamentState::Running; }
    /// Seconds to the end while running, to the start while pending, 0 when completed; by the server's clock.
    int64_t GetRemainingSeconds() const;

    /// Joins the current edition; refused unless it is running.
    void Join(BoardCallback onResponse, Failure onError, int segmentId);
    /// Adds to the player's score. The score is queued with its request id before it goes, and leaves the queue when
    /// the backend acknowledges it; one that is not acknowledged waits there, reported as a success, and goes out
    /// again with that id. An edition that takes no more scores reports "Tournament has ended" and drops its queue.
    /// What the score added, or would add once sent, raises the player's row of the stored board.
    void AddScore(int score, Action onResponse, Failure onError);
    /// The board of the current edition, stored; without an answer the stored one, or an empty one.
    void GetBoard(BoardCallback onResponse);
};

/// Whether an answer of the player's tournaments lists that edition among the joined ones.
bool ListsJoinedEdition(const Json& answer, int tournamentId, int scheduleId);

/// A finished edition that the player joined and has not claimed yet.
class TournamentResult {
public:
    using Failure = Tournament::Failure;

    TournamentData data;

    int TournamentId() const { return data.tournamentID; }
    /// The edition's final board, stored; without an answer the final board stored before, else `onError`, so that
    /// nobody settles on an empty board or on one from before the end.
    void GetBoard(Tournament::BoardCallback onResponse, Failure onError) const;
    /// Claims the result once; `onResponse` runs on the backend's acknowledgement, the one moment to pay. A claim
    /// sent again with the same `requestId` (kept from a try whose answer was lost) is acknowledged again; `onRefused`
    /// runs, before `onError`, when the backend's refusal settles the claim for good, and never for one that may pass
    /// later (too many requests, a server that failed), after which the claim stays for the next try.
    void Claim(Action onResponse, Failure onError, int64_t requestId = 0, Action onRefused = {}) const;
};

/// The backend's tournaments, polled, with the player's joined editions and the offline score queues pushed out.
class TournamentManager : public Component {
public:
    /// Starts the one poller at the first call; `onInitialized` runs once the first fetch is in (at once later).
    static void Init(Action onInitialized);
    static bool IsInitialized();
    /// The listed tournament of that id, or none.
    static Tournament* GetTournamentById(int tournamentId);
    /// The player's unclaimed result of that tournament with the latest schedule, or none.
    static const TournamentResult* GetTournamentResultById(int tournamentId);
    static int64_t GetServerTime();
    /// The health check of the backend.
    static void IsOnline(std::function<void(bool)> onResult);
    /// Raised after a poll that changed the tournaments or the joined editions.
    static Event<>& OnTournamentsUpdated();

private:
    friend class Tournament;
    friend class TournamentResult;

    static Ref<TournamentManager> Instance();
    Routine Poll();
    void Fetch(Action onComplete);
    void ApplyTournaments(const TournamentsResponse& response);
    void FetchMine(Action onComplete);
    void FetchResults(Action onComplete);
    void SyncOfflineScores();
    void SyncOfflineScores(int tournamentId, int scheduleId);

    std::vector<std::unique_ptr<Tournament>> tournaments_;
    std::vector<TournamentResult> results_;
    std::vector<Action> waiting_;
    bool started_ = false;
    bool initialized_ = false;
    /// A round of the tournaments, the joined editions and the results is on its way.
    bool fetching_ = false;
    int64_t serverTime_ = 0;
    double serverTimeAt_ = 0;
    /// The request ids of the sends on their way: the scores that one carries are not sent again while it may
    /// still be answered.
    std::set<int64_t> sending_;
    Event<> onTournamentsUpdated_;
};

}  // namespace game
