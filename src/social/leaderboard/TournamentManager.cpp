/*
 * Runs the client's side of the tournaments: it polls the backend for the editions, the player's
 * joined editions and the finished results, and sends scores, joins and claims. One fetch round is
 * a chain, in which the tournament list is applied, the offline queues are sent, and then the
 * joined editions and the results are asked for. Each step falls back on what TournamentDataStore
 * holds when no answer comes, so a round ends with usable state either way. Callers hold raw
 * pointers to Tournament objects, which is why a round updates those objects in place. The set of
 * request ids in flight keeps a score from being sent twice at once.
 */
#include "social/leaderboard/TournamentManager.h"

#include "core/registry/ServiceLocator.h"
#include "core/run/RealSeconds.h"
#include "core/sdk/OrvantheCore.h"
#include "core/sdk/OrvantheLog.h"
#include "core/sdk/RemoteConfig.h"
#include "core/sdk/Utils.h"
#include "social/backend/Social.h"
#include "social/backend/SocialOps.h"

namespace game {
namespace {

// Divided down to whole seconds, the unit in which the backend's times are kept. Fetch uses it
// only while the backend's clock has never been heard.
int64_t DeviceUnixNow() {
    return Utils::Timestamp() / 1000;
}

/// The most scores that one send of a queue carries: the backend takes no longer list.
constexpr size_t kMostScoresAtOnce = 1000;

// The key names the remote setting. The base time-out falls back to 30 and each other one to 5
// when the setting is absent.
double Timeout(std::string_view key) {
    return RemoteConfig::GetInstance().GetInt(key, key == "tournament_base_timeout" ? 30 : 5);
}

/// The general tournament request: the envelope's user id once more, and no request id.
Json GeneralRequest() {
    return Json::Object{{"orvantheId", OrvantheCore::Instance()->userId}};
}

// Names the edition in requests. The schedule key is spelled scheduleID here, but scheduleId in
// the list of joined editions, so the spelling of one cannot be copied to the other.
Json EditionFields(const TournamentData& data) {
    return Json::Object{{"tournamentId", data.tournamentID}, {"scheduleID", data.scheduleID}};
}

/// The board of an answer; none when it holds no readable one.
std::optional<std::vector<BoardPlayer>> ReadBoard(const SocialAnswer& answer) {
    // An answer with an empty array is a readable board without rows; a missing or non-array field
    // is none. Callers depend on the difference, because only none makes them fall back on a
    // stored board.
    if (!answer.Delivered() || !answer.record.IsObject() || !answer.record.AnyCase("boardPlayers").IsArray())
        return std::nullopt;
    try {
        std::vector<BoardPlayer> board;
        ReadJson(answer.record.AnyCase("boardPlayers"), board, JsonKeys::AnyCase);
        return board;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// For callers that want rows in any case: an unreadable answer becomes an empty board.
std::vector<BoardPlayer> BoardOf(const SocialAnswer& answer) {
    return ReadBoard(answer).value_or(std::vector<BoardPlayer>());
}

/// Raises the player's own row of the edition's stored board by what a score added, so that a board drawn without
/// the backend shows the wins since it was fetched.
void RaiseStoredOwnRow(int tournamentId, int scheduleId, int added) {
    auto board = TournamentDataStore::GetTournamentBoardResponse(tournamentId, scheduleId);
    const std::string own = Social::GetPlayer().socialId;
    // Nothing changes without a stored board, without a known own id, or when the backend counted
    // nothing for the score.
    if (!board || own.empty() || added <= 0) return;
    bool raised = false;
    for (BoardPlayer& row : *board)
        if (row.socialId == own) row.score += added, raised = true;
    // Stored without the final mark, so a board altered on the device is never taken as one to
    // settle an edition on.
    if (raised) TournamentDataStore::SetTournamentBoardResponse(tournamentId, scheduleId, *board);
}

// Only a refusal carries an error code worth showing; the other kinds give their message alone.
std::string TournamentError(const SocialAnswer& answer) {
    if (answer.kind == SocialAnswer::Kind::Refused)
        return fmt::format("Error {}: {}", answer.errorCode, answer.message);
    return answer.message;
}

}  // namespace

// True only when tournament and schedule both match, so having joined schedule 3 of a tournament
// says nothing about its schedule 4.
bool ListsJoinedEdition(const Json& answer, int tournamentId, int scheduleId) {
    if (!answer.IsObject() || !answer.AnyCase("myTournamentIds").IsArray()) return false;
    // Compared as values, so that an id beyond any edition's range matches none instead of failing the read.
    return std::ranges::any_of(answer.AnyCase("myTournamentIds").AsArray(), [&](const Json& id) {
        // An entry may name its tournament as tournamentId or just as id; the longer name wins
        // when both are there.
        const Json& tid = id.AnyCase("tournamentId").IsNull() ? id.AnyCase("id") : id.AnyCase("tournamentId");
        return tid == Json(tournamentId) && id.AnyCase("scheduleId") == Json(scheduleId);
    });
}

// Counts to the end of a running edition and to the start of a pending one, by the backend's
// clock. With an end at 5000, a time of 4940 gives 60 and a time of 5010 gives 0, not -10. The
// state changes only with a fetch, so a running edition can stand at 0 until the next one.
int64_t Tournament::GetRemainingSeconds() const {
    const int64_t now = TournamentManager::GetServerTime();
    switch (data.tournamentState) {
        case TournamentState::Running: return std::max<int64_t>(0, data.endDateUnix - now);
        case TournamentState::Pending: return std::max<int64_t>(0, data.startDateUnix - now);
        case TournamentState::Completed: return 0;
    }
    // Reached when the state holds a number outside the enum, which a parsed answer could bring.
    return 0;
}

void Tournament::Join(BoardCallback onResponse, Failure onError, int segmentId) {
    if (!IsRunning()) return Call(onError, std::string("Tournament is not in a running state."));
    Json fields = EditionFields(data);
    fields.Set("SegmentId", segmentId);
    // A copy, because a poll may move this object on to the tournament's next schedule before the
    // answer comes; the answer must be stored for the edition that was asked for.
    const TournamentData joining = data;
    SocialOps::Post(TournamentManager::Instance(), "/tournament/join", fields, Timeout("tournament_base_timeout"),
                    [this, joining, onResponse, onError](const SocialAnswer& answer) {
                        if (!answer.Delivered()) return Call(onError, TournamentError(answer));
                        // Stored at once: a start without the backend still knows that the player takes part.
                        TournamentDataStore::AddJoinedEdition(joining.tournamentID, joining.scheduleID);
                        if (const auto board = ReadBoard(answer))
                            TournamentDataStore::SetTournamentBoardResponse(joining.tournamentID, joining.scheduleID,
                                                                            *board);
                        // Marks the object only if its data is still exactly what was joined. If a
                        // poll has changed it meanwhile, the stored edition added above lets the
                        // next ApplyTournaments set the flag.
                        if (data == joining) HasJoined = true;
                        // Raised before the caller's callback, so listeners have already seen the
                        // joined state when onResponse runs.
                        TournamentManager::OnTournamentsUpdated().Raise();
                        Call(onResponse, BoardOf(answer));
                    });
}

// The score goes into the stored queue, is sent at once, and leaves the queue only when the
// backend has answered. An unanswered send still ends in onResponse, because the score is kept and
// goes out again with a later sync; onError is left for an edition that cannot take the score.
void Tournament::AddScore(int score, Action onResponse, Failure onError) {
    const int tournamentId = data.tournamentID, scheduleId = data.scheduleID;
    if (!HasJoined || !IsRunning()) {
        // An edition that is not joined or no longer runs takes no scores, so those still queued
        // for it go as well.
        TournamentDataStore::DeleteOfflineScores(tournamentId, scheduleId);
        return Call(onError, std::string("Cannot add score to this tournament."));
    }
    // Queued before it goes, dated by the backend's clock, which judges whether the win fell within the edition: a
    // send whose answer is lost, to the network or to a kill, may have been applied, so the queue sends it again
    // with the same id.
    const int64_t requestId = SocialOps::NewRequestId();
    TournamentDataStore::SaveOfflineScore(tournamentId, scheduleId, score, TournamentManager::GetServerTime(),
                                          requestId);
    Json fields = EditionFields(data);
    fields.Set("score", score);
    fields.Set("Online", true);
    fields.Set("requestId", requestId);
    const auto manager = TournamentManager::Instance();
    // Marked before the send: the score is already in the queue, and a poll that ran now would
    // otherwise pick it up and send it a second time.
    manager->sending_.insert(requestId);
    SocialOps::Post(manager, "/tournament/score", fields, Timeout("tournament_add_score_timeout"),
                    [tournamentId, scheduleId, score, requestId, onResponse, onError](const SocialAnswer& answer) {
                        // Comes before every return below. An id left in the set would hold back
                        // this score, and all behind it in the queue, for as long as the manager
                        // lives.
                        TournamentManager::Instance()->sending_.erase(requestId);
                        if (answer.TournamentOver()) {
                            TournamentDataStore::DeleteOfflineScores(tournamentId, scheduleId);
                            return Call(onError, std::string("Tournament has ended"));
                        }
                        // The score as won stands unless the backend says how much it counted. If
                        // 50 was won and addedScore is 30, the stored row rises by 30; with no
                        // answer it rises by 50.
                        int added = score;
                        if (answer.Delivered() && answer.record.IsObject()) {
                            // Removes by request id, so scores queued while this one was on its
                            // way stay.
                            TournamentDataStore::RemoveBatch(tournamentId, scheduleId, requestId);
                            if (answer.record.AnyCase("addedScore").IsInteger())
                                added = int(answer.record.AnyCase("addedScore").AsInt64(0, INT32_MAX));
                        } else {
                            OrvantheLog::Log("TOURNAMENT", "The score is kept for a later sync");
                        }
                        // Also done when the send went unanswered, so a board drawn offline shows
                        // the win that waits in the queue.
                        RaiseStoredOwnRow(tournamentId, scheduleId, added);
                        Call(onResponse);
                    });
}

// Has no error path: the caller gets the fresh board, else the stored one, else an empty one. A
// fresh board replaces the stored one together with the amounts added to it on the device.
void Tournament::GetBoard(BoardCallback onResponse) {
    const int tournamentId = data.tournamentID, scheduleId = data.scheduleID;
    SocialOps::Post(TournamentManager::Instance(), "/tournament/get_board", EditionFields(data),
                    Timeout("tournament_base_timeout"),
                    [tournamentId, scheduleId, onResponse](const SocialAnswer& answer) {
                        if (const auto board = ReadBoard(answer)) {
                            TournamentDataStore::SetTournamentBoardResponse(tournamentId, scheduleId, *board);
                            return Call(onResponse, *board);
                        }
                        Call(onResponse, TournamentDataStore::GetTournamentBoardResponse(tournamentId, scheduleId)
                                             .value_or(std::vector<BoardPlayer>()));
                    });
}

// Unlike Tournament::GetBoard it can fail, since a result is settled on this board and an old or
// empty one would give a wrong place. The edition is captured by value because a later fetch may
// drop this result before the answer comes.
void TournamentResult::GetBoard(Tournament::BoardCallback onResponse, Failure onError) const {
    SocialOps::Post(
        TournamentManager::Instance(), "/tournament/get_board", EditionFields(data), Timeout("tournament_base_timeout"),
        [edition = data, onResponse, onError](const SocialAnswer& answer) {
            if (const auto board = ReadBoard(answer)) {
                TournamentDataStore::SetTournamentBoardResponse(edition.tournamentID, edition.scheduleID, *board,
                                                                /*final=*/true);
                return Call(onResponse, *board);
            }
            // Only a board that came after the edition ended may stand in: one stored while it ran may miss its last
            // scores.
            if (const auto stored = TournamentDataStore::GetTournamentBoardResponse(
                    edition.tournamentID, edition.scheduleID, /*onlyFinal=*/true))
                return Call(onResponse, *stored);
            Call(onError, answer.Delivered() ? std::string("The answer holds no board") : TournamentError(answer));
        });
}

void TournamentResult::Claim(Action onResponse, Failure onError, int64_t requestId, Action onRefused) const {
    if (data.tournamentState != TournamentState::Completed)
        return Call(onError, std::string("Tournament is not completed."));
    // Copied because the answer erases this edition from results_, and the result that was claimed
    // may be the very object erased.
    const TournamentData claimed = data;
    Json fields = EditionFields(data);
    // A caller that passes the same id again lets the backend recognise a repeated claim; zero or
    // less leaves the field out.
    if (requestId > 0) fields.Set("requestId", requestId);
    SocialOps::Post(TournamentManager::Instance(), "/tournament/result/claim", fields,
                    Timeout("tournament_base_timeout"),
                    [claimed, onResponse, onError, onRefused](const SocialAnswer& answer) {
                        const auto self = TournamentManager::Instance();
                        if (answer.Delivered()) {
                            // Removed from memory and from the store, so the claimed edition is
                            // offered neither now nor after a start without the backend.
                            std::erase_if(self->results_, [&](const TournamentResult& result) {
                                return result.data.tournamentID == claimed.tournamentID &&
                                       result.data.scheduleID == claimed.scheduleID;
                            });
                            TournamentDataStore::RemoveTournamentResult(claimed.tournamentID, claimed.scheduleID);
                            Call(onResponse);
                        } else {
                            // The refusal callback runs only for answers that settle the claim,
                            // and before onError, which runs for every failure. A caller that
                            // passes both gets both calls.
                            if (answer.SettlesClaim()) Call(onRefused);
                            Call(onError, TournamentError(answer));
                        }
                        // The backend's list settles what is left to claim, also after a refusal.
                        self->FetchResults([self] { self->onTournamentsUpdated_.Raise(); });
                    });
}

Ref<TournamentManager> TournamentManager::Instance() {
    return Service<TournamentManager>();
}

Event<>& TournamentManager::OnTournamentsUpdated() {
    return Instance()->onTournamentsUpdated_;
}

bool TournamentManager::IsInitialized() {
    return Instance()->initialized_;
}

// The last heard time plus the real time since then. Heard 1000 at real time 50.0, it gives 1012
// at 62.7, because the fraction is cut off. Changes to the device's clock during a run therefore
// do not move it once the backend has answered.
int64_t TournamentManager::GetServerTime() {
    const auto self = Instance();
    return self->serverTime_ + static_cast<int64_t>(Time::Real() - self->serverTimeAt_);
}

// Several schedules of one tournament can wait for their claim; the highest schedule id wins, so 3
// and 5 give 5. The pointer leads into results_ and is good only until the next fetch or claim
// changes that list.
const TournamentResult* TournamentManager::GetTournamentResultById(int tournamentId) {
    const auto self = Instance();
    if (!self->initialized_) {
        OrvantheLog::LogError("SocialTournament", "TournamentManager is not initialized.");
        return nullptr;
    }
    const TournamentResult* latest = nullptr;
    for (const TournamentResult& result : self->results_)
        if (result.TournamentId() == tournamentId && (!latest || result.data.scheduleID > latest->data.scheduleID))
            latest = &result;
    return latest;
}

// Gives the first match, and listed tournaments stand before those that are over. The pointer
// outlives fetches, but the object may then describe the tournament's next schedule.
Tournament* TournamentManager::GetTournamentById(int tournamentId) {
    const auto self = Instance();
    if (!self->initialized_) {
        OrvantheLog::LogError("SocialTournament", "TournamentManager is not initialized.");
        return nullptr;
    }
    for (const auto& tournament : self->tournaments_)
        if (tournament->TournamentId() == tournamentId) return tournament.get();
    return nullptr;
}

void TournamentManager::IsOnline(std::function<void(bool)> onResult) {
    SocialOps::CheckHealth(Instance(), Timeout("tournament_health_check_timeout"), std::move(onResult));
}

void TournamentManager::Init(Action onInitialized) {
    const auto self = Instance();
    // Once initialized, the callback runs before Init returns; otherwise it waits for the first
    // round.
    if (self->initialized_) return Call(onInitialized);
    self->waiting_.push_back(std::move(onInitialized));
    // One poller, whoever asks: two would each send the same offline queue.
    if (std::exchange(self->started_, true)) return;
    self->Fetch([self] {
        // Set before the callbacks, so that they can look tournaments up, and so that an Init
        // called from one of them answers at once instead of joining the list being emptied.
        self->initialized_ = true;
        for (const Action& waiting : std::exchange(self->waiting_, {})) Call(waiting);
        // The poll starts only after the first round, so the two never overlap.
        self->StartRoutine(self->Poll());
    });
}

Routine TournamentManager::Poll() {
    // Both intervals are read once, when the routine starts; a remote change during the run does
    // not reach it.
    const RemoteConfig& remote = RemoteConfig::GetInstance();
    const double interval = remote.GetFloat("tournament_update_interval", 30);
    const double endingSoon = remote.GetFloat("tournament_ending_soon_update_interval", 5);
    while (true) {
        // Polls faster while an edition is about to end: with the default interval of 30, one that
        // has 20 seconds left brings the wait down to 5. An edition already past its end does not
        // count.
        const bool soon = std::ranges::any_of(tournaments_, [&](const auto& tournament) {
            const int64_t left = tournament->data.endDateUnix - GetServerTime();
            return left > 0 && left <= interval;
        });
        co_await RealSeconds(soon ? endingSoon : interval);
        // A silent network holds a round until its time-outs: the next starts after it.
        if (fetching_) continue;
        Fetch([this] { onTournamentsUpdated_.Raise(); });
    }
}

void TournamentManager::Fetch(Action onComplete) {
    fetching_ = true;
    // The flag is cleared at the end of the whole chain, not after the first answer, and before
    // the caller's callback, so a callback may start another round.
    onComplete = [this, onComplete] {
        fetching_ = false;
        Call(onComplete);
    };
    SocialOps::Post(
        this, "/tournament/all", GeneralRequest(), Timeout("tournament_base_timeout"),
        [this, onComplete](const SocialAnswer& answer) {
            std::optional<TournamentsResponse> response;
            if (answer.Delivered() && answer.record.IsObject()) {
                try {
                    // The record exists before it is read, so a read that throws halfway would
                    // leave it partly filled; the handler resets it to take the stored list
                    // instead.
                    response = TournamentsResponse();
                    ReadJson(answer.record, *response, JsonKeys::AnyCase);
                    TournamentDataStore::SetTournaments(*response);
                } catch (const JsonError&) {
                    response.reset();
                }
            }
            if (!response) {
                // Without an answer the last list stands, and the backend's clock runs on from its last answer;
                // only a client that never heard it goes by the device's clock.
                response = TournamentDataStore::GetTournaments().value_or(TournamentsResponse());
                response->serverTime = serverTime_ != 0 ? GetServerTime() : DeviceUnixNow();
            }
            // The order matters: the list is applied first because FetchMine marks the objects it
            // leaves behind. The queues follow the stored list, which was replaced above when an
            // answer came.
            ApplyTournaments(*response);
            SyncOfflineScores();
            FetchMine(onComplete);
        },
        /*withRequestId=*/false);
}

// Builds the new list around the old objects. A tournament that is listed again keeps its object,
// even under a new schedule, so pointers handed out by GetTournamentById stay good.
void TournamentManager::ApplyTournaments(const TournamentsResponse& response) {
    const std::optional<Json> joined = TournamentDataStore::GetMyTournamentsResponse();
    std::vector<std::unique_ptr<Tournament>> next;
    for (const TournamentData& data : response.tournaments) {
        // Taken objects leave empty places behind, which no later id matches.
        auto current = std::ranges::find_if(tournaments_, [&](const auto& tournament) {
            return tournament && tournament->TournamentId() == data.tournamentID;
        });
        std::unique_ptr<Tournament> tournament =
            current != tournaments_.end() ? std::move(*current) : std::make_unique<Tournament>();
        // The same tournament under a new schedule is another edition, and having joined the last
        // one does not carry over. Must come before the data is replaced, or the two ids would
        // always be equal.
        if (tournament->data.scheduleID != data.scheduleID) tournament->HasJoined = false;
        tournament->data = data;
        // The joined editions as last heard, until the backend's answer comes.
        if (joined && ListsJoinedEdition(*joined, data.tournamentID, data.scheduleID)) tournament->HasJoined = true;
        next.push_back(std::move(tournament));
    }
    // Tournaments that are no longer listed are over; an object still held elsewhere would be left dangling, so
    // they are kept, completed, at the end of the list.
    for (auto& gone : tournaments_) {
        // Empty places are objects already moved to the new list. One that is over stays on in
        // later rounds too, and is taken up again if its tournament id is listed once more.
        if (!gone) continue;
        gone->data.tournamentState = TournamentState::Completed;
        next.push_back(std::move(gone));
    }
    tournaments_ = std::move(next);
    // The two belong together: GetServerTime adds the real time since the second to the first, so
    // setting one alone would make the clock jump.
    serverTime_ = response.serverTime;
    serverTimeAt_ = Time::Real();
}

void TournamentManager::FetchMine(Action onComplete) {
    SocialOps::Post(
        this, "/tournament/mine", GeneralRequest(), Timeout("tournament_base_timeout"),
        [this, onComplete](const SocialAnswer& answer) {
            // Without an answer the stored one stands, so a player who joined before plays on in the edition.
            if (answer.Delivered() && answer.record.IsObject())
                TournamentDataStore::SetMyTournamentsResponse(answer.record);
            const Json mine = answer.Delivered() && answer.record.IsObject()
                                  ? answer.record
                                  : TournamentDataStore::GetMyTournamentsResponse().value_or(Json());
            // Only ever sets the flag. A join that this answer does not list yet is not undone;
            // the flag falls when the schedule changes.
            for (const auto& tournament : tournaments_)
                if (ListsJoinedEdition(mine, tournament->TournamentId(), tournament->data.scheduleID))
                    tournament->HasJoined = true;
            FetchResults(onComplete);
        },
        /*withRequestId=*/false);
}

void TournamentManager::FetchResults(Action onComplete) {
    SocialOps::Post(
        this, "/tournament/result", GeneralRequest(), Timeout("tournament_base_timeout"),
        [this, onComplete](const SocialAnswer& answer) {
            std::optional<std::vector<TournamentData>> finished;
            if (answer.Delivered() && answer.record.IsObject() &&
                answer.record.AnyCase("myTournamentResults").IsArray()) {
                try {
                    finished.emplace();
                    ReadJson(answer.record.AnyCase("myTournamentResults"), *finished, JsonKeys::AnyCase);
                    TournamentDataStore::SetMyTournamentResults(*finished);
                } catch (const JsonError&) {
                    // Drops a half-read list, so that it does not replace the results already
                    // known.
                    finished.reset();
                }
            }
            // Without an answer the results known stand; a start without the backend takes the stored ones.
            if (!finished && !initialized_) finished = TournamentDataStore::GetMyTournamentResults();
            if (finished) {
                results_.clear();
                // Refills the list, which ends the life of each TournamentResult pointer handed
                // out before.
                for (const TournamentData& data : *finished) results_.push_back(TournamentResult{data});
            }
            Call(onComplete);
        },
        /*withRequestId=*/false);
}

void TournamentManager::SyncOfflineScores() {
    // Goes by the stored list, which a failed fetch leaves alone: offline, a queue whose edition
    // was last heard of as running is kept and tried again.
    const auto stored = TournamentDataStore::GetTournaments().value_or(TournamentsResponse());
    for (const auto& [tournamentId, scheduleId] : TournamentDataStore::GetAllOfflineScoreTournaments()) {
        const bool running = std::ranges::any_of(stored.tournaments, [&](const TournamentData& data) {
            return data.tournamentID == tournamentId && data.scheduleID == scheduleId &&
                   data.tournamentState == TournamentState::Running;
        });
        if (running) {
            SyncOfflineScores(tournamentId, scheduleId);
        } else {
            // The edition is over or no longer listed, so its scores can no longer count.
            TournamentDataStore::DeleteOfflineScores(tournamentId, scheduleId);
        }
    }
}

// Sends one batch and, once that is acknowledged, calls itself for the next until the queue is
// empty. A queue of 2500 scores without ids goes out as 1000, 1000 and 500, each under its own id.
void TournamentManager::SyncOfflineScores(int tournamentId, int scheduleId) {
    // One send at a time for each batch, and the batch that is on its way holds back those after it.
    const auto batch = TournamentDataStore::NextBatch(tournamentId, scheduleId, kMostScoresAtOnce);
    // The insert is both test and mark: it fails when the id is already on its way, be it from
    // AddScore or from an earlier sync.
    if (batch.empty() || !sending_.insert(batch.front().RequestId).second) return;
    const int64_t requestId = batch.front().RequestId;
    Json::Array list;
    // Date carries the moment of the win, not of the send, so a late score can still be placed
    // within the edition. Online is false, where AddScore sends true.
    for (const OfflineScore& score : batch)
        list.push_back(Json::Object{{"Score", score.Score}, {"Date", score.Timestamp}, {"Online", false}});
    Json fields = Json::Object{{"tournamentId", tournamentId}, {"scheduleID", scheduleId}};
    fields.Set("PlayerScores", std::move(list));
    fields.Set("requestId", requestId);
    SocialOps::Post(this, "/tournament/scores", fields, Timeout("tournament_add_scores_timeout"),
                    [this, tournamentId, scheduleId, requestId](const SocialAnswer& answer) {
                        // Freed whatever the answer, so that a batch that stays in the queue can
                        // be sent again by a later round.
                        sending_.erase(requestId);
                        if (answer.TournamentOver())
                            return TournamentDataStore::DeleteOfflineScores(tournamentId, scheduleId);
                        if (answer.Delivered()) {
                            // Has to come before the next call, or NextBatch would hand out the
                            // same scores again.
                            TournamentDataStore::RemoveBatch(tournamentId, scheduleId, requestId);
                            // The backend takes scores now: the next batch need not wait for a poll.
                            return SyncOfflineScores(tournamentId, scheduleId);
                        }
                        // In this case and in every other left here, the batch stays queued with
                        // its id, and the next round tries it again.
                        if (answer.kind == SocialAnswer::Kind::Failed)
                            OrvantheLog::LogError(
                                "TOURNAMENT", fmt::format("Failed to sync scores for Tournament {}: {}", tournamentId,
                                                          answer.message));
                    });
}

}  // namespace game
