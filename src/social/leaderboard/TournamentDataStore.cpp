/*
 * Keeps the tournament client's last answers and its unsent scores as JSON text in the preference
 * store, with one key for each list and one for each edition's board or queue. Changes to a list
 * read the whole value, alter it in memory and write it back; nothing is cached between calls.
 * Queues are also named in an index, which is how a later start finds them. A score is saved
 * first, handed out by NextBatch under one request id, and dropped by RemoveBatch once that id is
 * acknowledged. Text that does not parse is logged and treated as if nothing were stored.
 */
#include "social/leaderboard/TournamentDataStore.h"

#include <charconv>

#include "core/sdk/OrvantheLog.h"
#include "core/storage/StoredValue.h"
#include "social/backend/SocialOps.h"

namespace game {
namespace {

constexpr std::string_view kTournamentsKey = "TournamentResponseStoreKey";
constexpr std::string_view kMineKey = "MyTournamentsResponseKey";
constexpr std::string_view kResultsKey = "MyTournamentResultsResponseKey";
constexpr std::string_view kBoardPrefix = "TournamentBoardResponseKey";
constexpr std::string_view kOfflinePrefix = "OfflineScores_Tournament_";
constexpr std::string_view kIndexKey = "OfflineScores_KeyIndex";

// A key that was never written reads as the empty default and gives none without a log. Text that
// fails to parse also gives none, but is logged, so callers cannot tell the two apart.
template <class T>
std::optional<T> Load(std::string_view key) {
    const std::string text = ReadStored(key, std::string());
    if (text.empty()) return std::nullopt;
    try {
        return FromJson<T>(text);
    } catch (const JsonError& error) {
        OrvantheLog::LogError("TournamentDataStoreInternalJson", error.what());
        return std::nullopt;
    }
}

// For answers that are kept as the backend sent them and whose fields the caller picks out,
// instead of being mapped to one record type.
std::optional<Json> LoadJson(std::string_view key) {
    const std::string text = ReadStored(key, std::string());
    if (text.empty()) return std::nullopt;
    try {
        return Json::Parse(text);
    } catch (const JsonError& error) {
        OrvantheLog::LogError("TournamentDataStoreInternalJson", error.what());
        return std::nullopt;
    }
}

std::vector<std::string> Index() {
    return Load<std::vector<std::string>>(kIndexKey).value_or(std::vector<std::string>());
}

void SaveIndex(const std::vector<std::string>& keys) {
    WriteStored(kIndexKey, ToJson(keys));
}

// A key is added once, so a queue that takes many scores has a single entry and the index is
// rewritten only for its first.
void AddToIndex(const std::string& key) {
    auto keys = Index();
    if (std::ranges::find(keys, key) != keys.end()) return;
    keys.push_back(key);
    SaveIndex(keys);
}

void RemoveFromIndex(const std::string& key) {
    auto keys = Index();
    if (std::erase(keys, key) > 0) SaveIndex(keys);
}

// Accepts the text only when the whole of it is one int: 12 passes, 12x stops before the end, and
// a number beyond the int range sets the error.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

// Edition (12, 3) gives OfflineScores_Tournament_12_3. GetAllOfflineScoreTournaments takes this
// form apart again, so the two must change together.
std::string TournamentDataStore::GetOfflineScoresKey(int tournamentId, int scheduleId) {
    return fmt::format("{}{}_{}", kOfflinePrefix, tournamentId, scheduleId);
}

void TournamentDataStore::SetTournaments(const TournamentsResponse& response) {
    WriteStored(kTournamentsKey, ToJson(response));
}

std::optional<TournamentsResponse> TournamentDataStore::GetTournaments() {
    return Load<TournamentsResponse>(kTournamentsKey);
}

std::optional<Json> TournamentDataStore::GetMyTournamentsResponse() {
    return LoadJson(kMineKey);
}

void TournamentDataStore::SetMyTournamentsResponse(const Json& answer) {
    WriteStored(kMineKey, answer.Dump());
}

void TournamentDataStore::AddJoinedEdition(int tournamentId, int scheduleId) {
    Json answer = GetMyTournamentsResponse().value_or(Json());
    // A start from nothing, or from a value that is no object, gets an empty object; the other
    // fields of a stored answer are kept.
    if (!answer.IsObject()) answer = Json::Object();
    Json::Array ids = answer["myTournamentIds"].IsArray() ? answer["myTournamentIds"].AsArray() : Json::Array();
    const Json edition = Json::Object{{"tournamentId", tournamentId}, {"scheduleId", scheduleId}};
    // Joining the same edition twice leaves the stored answer untouched.
    if (std::ranges::find(ids, edition) != ids.end()) return;
    ids.push_back(edition);
    answer.Set("myTournamentIds", std::move(ids));
    SetMyTournamentsResponse(answer);
}

void TournamentDataStore::SetMyTournamentResults(const std::vector<TournamentData>& results) {
    WriteStored(kResultsKey, Json(Json::Object{{"myTournamentResults", WriteJson(results)}}).Dump());
}

std::optional<std::vector<TournamentData>> TournamentDataStore::GetMyTournamentResults() {
    const auto answer = LoadJson(kResultsKey);
    if (!answer) return std::nullopt;
    try {
        std::vector<TournamentData> results;
        ReadJson((*answer)["myTournamentResults"], results);
        return results;
    } catch (const JsonError& error) {
        OrvantheLog::LogError("TournamentDataStoreInternalJson", error.what());
        return std::nullopt;
    }
}

// Both ids must match, since a tournament comes back under other schedule ids. When no entry goes,
// nothing is written.
void TournamentDataStore::RemoveTournamentResult(int tournamentId, int scheduleId) {
    auto results = GetMyTournamentResults();
    if (!results || std::erase_if(*results, [&](const TournamentData& data) {
                        return data.tournamentID == tournamentId && data.scheduleID == scheduleId;
                    }) == 0)
        return;
    SetMyTournamentResults(*results);
}

namespace {

std::string BoardKey(int tournamentId, int scheduleId) {
    return fmt::format("{}-{}-{}", kBoardPrefix, tournamentId, scheduleId);
}

}  // namespace

void TournamentDataStore::SetTournamentBoardResponse(int tournamentId, int scheduleId,
                                                     const std::vector<BoardPlayer>& board, bool final) {
    Json answer = Json::Object{{"boardPlayers", WriteJson(board)}};
    // The mark is written only when it is set, so storing a board without it also takes the mark
    // off the one stored before.
    if (final) answer.Set("final", true);
    WriteStored(BoardKey(tournamentId, scheduleId), answer.Dump());
}

std::optional<std::vector<BoardPlayer>> TournamentDataStore::GetTournamentBoardResponse(int tournamentId,
                                                                                        int scheduleId,
                                                                                        bool onlyFinal) {
    const auto answer = LoadJson(BoardKey(tournamentId, scheduleId));
    // With onlyFinal a board passes only when its mark is a stored true; one without the mark
    // counts as none.
    if (!answer || (onlyFinal && (*answer)["final"] != Json(true))) return std::nullopt;
    try {
        std::vector<BoardPlayer> board;
        ReadJson((*answer)["boardPlayers"], board);
        return board;
    } catch (const JsonError& error) {
        OrvantheLog::LogError("TournamentDataStoreInternalJson", error.what());
        return std::nullopt;
    }
}

void TournamentDataStore::SaveOfflineScore(int tournamentId, int scheduleId, int score, int64_t unixSeconds,
                                           int64_t requestId) {
    const std::string key = GetOfflineScoresKey(tournamentId, scheduleId);
    auto scores = GetOfflineScores(tournamentId, scheduleId);
    scores.push_back({.Score = score, .Timestamp = unixSeconds, .RequestId = requestId});
    WriteStored(key, ToJson(scores));
    // Without the index entry the sync after a restart would not find this queue.
    AddToIndex(key);
}

std::vector<OfflineScore> TournamentDataStore::GetOfflineScores(int tournamentId, int scheduleId) {
    return Load<std::vector<OfflineScore>>(GetOfflineScoresKey(tournamentId, scheduleId))
        .value_or(std::vector<OfflineScore>());
}

// Relies on the queue's order, oldest first. Request ids 7, 7, 9 give the first two scores; once
// RemoveBatch has dropped id 7, the next call gives the third.
std::vector<OfflineScore> TournamentDataStore::NextBatch(int tournamentId, int scheduleId, size_t most) {
    auto scores = GetOfflineScores(tournamentId, scheduleId);
    if (scores.empty()) return {};
    const int64_t id = scores.front().RequestId;
    auto end = std::ranges::find_if(scores, [id](const OfflineScore& score) { return score.RequestId != id; });
    if (id == 0) {
        // Scores without an id are cut to the limit: with ids 0, 0, 0, 5 and a limit of 2, the
        // first two get the fresh id and the third waits for the next batch.
        end = scores.begin() + static_cast<std::ptrdiff_t>(std::min(most, size_t(end - scores.begin())));
        const int64_t fresh = SocialOps::NewRequestId();
        for (auto score = scores.begin(); score != end; ++score) score->RequestId = fresh;
        // Stored before the batch is handed out, so that a send cut off by a kill is repeated
        // under the same id.
        WriteStored(GetOfflineScoresKey(tournamentId, scheduleId), ToJson(scores));
    }
    return {scores.begin(), end};
}

void TournamentDataStore::RemoveBatch(int tournamentId, int scheduleId, int64_t requestId) {
    auto scores = GetOfflineScores(tournamentId, scheduleId);
    if (std::erase_if(scores, [requestId](const OfflineScore& score) { return score.RequestId == requestId; }) == 0)
        return;
    // An emptied queue loses its key and its index entry, so that no empty list is left for later
    // syncs to visit.
    if (scores.empty()) return DeleteOfflineScores(tournamentId, scheduleId);
    WriteStored(GetOfflineScoresKey(tournamentId, scheduleId), ToJson(scores));
}

void TournamentDataStore::DeleteOfflineScores(int tournamentId, int scheduleId) {
    const std::string key = GetOfflineScoresKey(tournamentId, scheduleId);
    DeleteStored(key);
    RemoveFromIndex(key);
}

std::vector<std::pair<int, int>> TournamentDataStore::GetAllOfflineScoreTournaments() {
    std::vector<std::pair<int, int>> found;
    // The loop walks its own copy of the index, so RemoveFromIndex may rewrite the stored one
    // meanwhile.
    for (const std::string& key : Index()) {
        std::string_view rest = key;
        if (rest.starts_with(kOfflinePrefix)) rest.remove_prefix(kOfflinePrefix.size());
        // The first underscore after the prefix parts the ids: 12_3 gives 12 and 3, while 12_3_4
        // fails because 3_4 is not a whole number.
        const size_t cut = rest.find('_');
        const auto tournament = cut == rest.npos ? std::nullopt : Number(rest.substr(0, cut));
        const auto schedule = cut == rest.npos ? std::nullopt : Number(rest.substr(cut + 1));
        if (tournament && schedule) {
            found.emplace_back(*tournament, *schedule);
        } else {
            DeleteStored(key);
            RemoveFromIndex(key);
        }
    }
    return found;
}

}  // namespace game
