// The social backend's answers are outside input. Each input is an answer body, read by every reader of the client:
// as an error body, as the player, as the own board entry, as the board with the own entry merged into its lists, as
// the tournaments, as the joined editions and as a tournament's board. A reader refuses a body that does not fit with
// `JsonError` and nothing else, and a board that came in order stays in order once the own entry is merged in.

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "social/backend/SocialOps.h"
#include "social/leaderboard/TournamentManager.h"

namespace {

using namespace game;

[[noreturn]] void Fail(const char* why) {
    std::cerr << why << "\n";
    std::abort();
}

/// The record read as the client reads it, or none when the client would refuse it.
template <class T>
std::optional<T> Read(const Json& record) {
    if (!record.IsObject() && !record.IsArray()) return std::nullopt;
    try {
        T read;
        ReadJson(record, read);
        return read;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

bool InOrder(const std::vector<BoardPlayer>& records) {
    return std::ranges::is_sorted(records, std::greater<>(), &BoardPlayer::score);
}

void Merge(const BoardPlayer& own, std::vector<BoardPlayer> records) {
    const bool wasInOrder = InOrder(records);
    const size_t before = records.size();
    Leaderboard::MergeOwn(own, records);
    if (wasInOrder && !InOrder(records)) Fail("merging the own entry broke the order of the board");
    if (records.size() > std::max(before + 1, Leaderboard::kBoardRows)) Fail("merging grew the board past its rows");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const auto [code, message] = SocialOps::ReadErrorBody(body);
    if (code == 0 && message.empty() && body.empty()) Fail("an empty error body read as no error");

    Json record;
    try {
        record = Json::Parse(body);
    } catch (const JsonError&) {
        return 0;
    }

    Read<Player>(record);
    const auto own = Read<BoardPlayer>(record);
    if (const auto board = Read<LeaderboardContainer>(record)) {
        const BoardPlayer mine = own.value_or(BoardPlayer{.socialId = "own", .score = 7});
        Merge(mine, board->global.records);
        Merge(mine, board->local.records);
    }
    if (const auto tournaments = Read<TournamentsResponse>(record)) {
        for (const TournamentData& data : tournaments->tournaments) {
            Tournament tournament;
            tournament.data = data;
            tournament.IsRunning();
        }
    }
    if (record.IsObject()) {
        Read<std::vector<BoardPlayer>>(record["boardPlayers"]);
    }
    for (const int tournament : {1, 2, INT32_MIN})
        for (const int schedule : {1, 0, INT32_MAX}) ListsJoinedEdition(record, tournament, schedule);
    return 0;
}
