#include "social/leaderboard/TournamentDataStore.h"

#include <charconv>

#include "core/sdk/OrvantheLog.h"
#include "platform/Device.h"
#include "social/backend/SocialOps.h"

namespace game {
namespace {

constexpr std::string_view kTournamentsKey = "TournamentResponseStoreKey";
constexpr std::string_view kOfflinePrefix = "OfflineScores_Tournament_";
constexpr std::string_view kIndexKey = "OfflineScores_KeyIndex";

Preferences& Prefs() {
    return Device::Current().Prefs();
}

template <class T>
std::optional<T> Load(std::string_view key) {
    const std::string text = Prefs().GetString(key);
    if (text.empty()) return std::nullopt;
    try {
        return FromJson<T>(text);
    } catch (const JsonError& error) {
        OrvantheLog::LogError("TournamentDataStoreInternalJson", error.what());
        return std::nullopt;
    }
}

std::vector<std::string> Index() {
    return Load<std::vector<std::string>>(kIndexKey).value_or(std::vector<std::string>());
}

void SaveIndex(const std::vector<std::string>& keys) {
    Prefs().SetString(kIndexKey, ToJson(keys));
}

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

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::string TournamentDataStore::GetOfflineScoresKey(int tournamentId, int scheduleId) {
    return fmt::format("{}{}_{}", kOfflinePrefix, tournamentId, scheduleId);
}

void TournamentDataStore::SetTournaments(const TournamentsResponse& response) {
    Prefs().SetString(kTournamentsKey, ToJson(response));
}

std::optional<TournamentsResponse> TournamentDataStore::GetTournaments() {
    return Load<TournamentsResponse>(kTournamentsKey);
}

void TournamentDataStore::SaveOfflineScore(int tournamentId, int scheduleId, int score, int64_t unixSeconds,
                                           int64_t requestId) {
    const std::string key = GetOfflineScoresKey(tournamentId, scheduleId);
    auto scores = GetOfflineScores(tournamentId, scheduleId);
    scores.push_back({.Score = score, .Timestamp = unixSeconds, .RequestId = requestId});
    Prefs().SetString(key, ToJson(scores));
    AddToIndex(key);
}

std::vector<OfflineScore> TournamentDataStore::GetOfflineScores(int tournamentId, int scheduleId) {
    return Load<std::vector<OfflineScore>>(GetOfflineScoresKey(tournamentId, scheduleId))
        .value_or(std::vector<OfflineScore>());
}

std::vector<OfflineScore> TournamentDataStore::NextBatch(int tournamentId, int scheduleId, size_t most) {
    auto scores = GetOfflineScores(tournamentId, scheduleId);
    if (scores.empty()) return {};
    const int64_t id = scores.front().RequestId;
    auto end = std::ranges::find_if(scores, [id](const OfflineScore& score) { return score.RequestId != id; });
    if (id == 0) {
        end = scores.begin() + static_cast<std::ptrdiff_t>(std::min(most, size_t(end - scores.begin())));
        const int64_t fresh = SocialOps::NewRequestId();
        for (auto score = scores.begin(); score != end; ++score) score->RequestId = fresh;
        Prefs().SetString(GetOfflineScoresKey(tournamentId, scheduleId), ToJson(scores));
    }
    return {scores.begin(), end};
}

void TournamentDataStore::RemoveBatch(int tournamentId, int scheduleId, int64_t requestId) {
    auto scores = GetOfflineScores(tournamentId, scheduleId);
    if (std::erase_if(scores, [requestId](const OfflineScore& score) { return score.RequestId == requestId; }) == 0)
        return;
    if (scores.empty()) return DeleteOfflineScores(tournamentId, scheduleId);
    Prefs().SetString(GetOfflineScoresKey(tournamentId, scheduleId), ToJson(scores));
}

void TournamentDataStore::DeleteOfflineScores(int tournamentId, int scheduleId) {
    const std::string key = GetOfflineScoresKey(tournamentId, scheduleId);
    Prefs().DeleteKey(key);
    RemoveFromIndex(key);
}

std::vector<std::pair<int, int>> TournamentDataStore::GetAllOfflineScoreTournaments() {
    std::vector<std::pair<int, int>> found;
    for (const std::string& key : Index()) {
        std::string_view rest = key;
        if (rest.starts_with(kOfflinePrefix)) rest.remove_prefix(kOfflinePrefix.size());
        const size_t cut = rest.find('_');
        const auto tournament = cut == rest.npos ? std::nullopt : Number(rest.substr(0, cut));
        const auto schedule = cut == rest.npos ? std::nullopt : Number(rest.substr(cut + 1));
        if (tournament && schedule) {
            found.emplace_back(*tournament, *schedule);
        } else {
            Prefs().DeleteKey(key);
            RemoveFromIndex(key);
        }
    }
    return found;
}

}  // namespace game
