/*
 * Checks the social client's pure logic without a server: which backend addresses are accepted,
 * how error bodies and answers are read, and where the player's own row lands on a leaderboard.
 * Answers and records are built by hand and passed straight to the static methods, so no test
 * depends on another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "social/backend/SocialOps.h"
#include "social/leaderboard/Leaderboard.h"
#include "social/teams/Teams.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(SocialOps, SendsPlainHttpOnlyToALoopbackAddress) {
    // The host must be a loopback address or name as a whole, not just start like one:
    // "127.0.0.1.example.com" is an ordinary domain name and is turned down. Any address in
    // 127.x.x.x is loopback, hence 127.8.9.10. An https address still needs a host.
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://social.example.com", true},
        {"http://127.0.0.1:8080", true},
        {"http://127.8.9.10", true},
        {"http://localhost:1/x", true},
        {"http://[::1]:9000", true},
        {"http://10.0.0.2:8080", false},
        {"http://example.com", false},
        {"http://127.0.0.1.example.com", false},
        {"http://localhost.example.com", false},
        {"ftp://127.0.0.1", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SocialOps::IsAllowedUrl(c.url), c.allowed) << c.url;
}

TEST(SocialOps, ReadsTheErrorBodyOrSaysWhyItCannot) {
    using Error = std::pair<int64_t, std::string>;
    EXPECT_EQ(SocialOps::ReadErrorBody(R"({"ErrorCode": 4003, "Message": "ended"})"), Error(4003, "ended"));
    EXPECT_EQ(SocialOps::ReadErrorBody(""), Error(0, "Error code is null"));
    EXPECT_EQ(SocialOps::ReadErrorBody("null"), Error(0, "Error code is null"));
    // Code -1 marks a body that does not parse, while an empty or null body gives 0. Only the
    // start of the message is compared, since the parser's own text follows it.
    EXPECT_EQ(SocialOps::ReadErrorBody("<html>").first, -1);
    EXPECT_THAT(SocialOps::ReadErrorBody("<html>").second, testing::StartsWith("Error parsing response, error: "));

    // A refused score is recognised by its code, whatever the HTTP status.
    for (const auto& [code, over] : {std::pair{4001, false}, {4002, true}, {4005, true}, {4006, false}}) {
        // The status stays at 500 in every round, so only the code can change the result.
        const SocialAnswer refused{.kind = SocialAnswer::Kind::Refused, .status = 500, .errorCode = code};
        EXPECT_EQ(refused.TournamentOver(), over) << code;
    }
    // Code 4003 does not count here, because the answer failed and was not a refusal.
    EXPECT_FALSE((SocialAnswer{.kind = SocialAnswer::Kind::Failed, .errorCode = 4003}.TournamentOver()));
}

TEST(SocialOps, ReadsARecordFromA200AloneAndPassesOnARefusalsMessageAlone) {
    using Kind = SocialAnswer::Kind;
    const Json team = Json::Parse(R"({"teamName": "Blue", "memberCount": 3})");
    // The result "/0" stands for an empty Team given to the success callback, as for a 201 whose
    // record is not read. "error" is a delivered body that could not be read as a Team.
    const struct {
        const char* what;
        SocialAnswer answer;
        std::string result;
    } cases[] = {
        {"a 200", {.kind = Kind::Delivered, .status = 200, .record = team}, "Blue/3"},
        {"a 201 hands on no record", {.kind = Kind::Delivered, .status = 201, .record = team}, "/0"},
        {"an empty body", {.kind = Kind::Delivered, .status = 200}, "/0"},
        {"a body that is no team",
         {.kind = Kind::Delivered, .status = 200, .record = Json::Parse(R"({"memberCount": "x"})")},
         "error"},
        {"a refusal",
         {.kind = Kind::Refused, .status = 409, .errorCode = 4047, .message = "The team is full"},
         "refused: The team is full"},
        {"no answer", {.kind = Kind::Failed, .message = "Timeout was reached"}, "refused: Timeout was reached"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> results;
        SocialOps::HandleResponse<Team>(
            c.answer, [&](const Team& t) { results.push_back(fmt::format("{}/{}", t.teamName, t.memberCount)); },
            [&](const std::string& error) { results.push_back(c.answer.Delivered() ? "error" : "refused: " + error); });
        // Comparing with a list of one also proves that exactly one of the two callbacks ran,
        // once.
        EXPECT_EQ(results, std::vector<std::string>{c.result}) << c.what;
    }
}

std::vector<std::string> Order(const std::vector<BoardPlayer>& records) {
    std::vector<std::string> ids;
    for (const BoardPlayer& record : records) ids.push_back(record.socialId + std::to_string(record.score));
    return ids;
}

TEST(Leaderboard, MergesTheOwnRowWhereItsScoreBelongs) {
    const std::vector<BoardPlayer> board = {{.socialId = "a", .score = 9},
                                            {.socialId = "me", .score = 5},
                                            {.socialId = "b", .score = 5},
                                            {.socialId = "c", .score = 2}};
    // The old row has score 5. With 10 it moves to the front; with 3 it goes between 5 and 2. With
    // 1, under the lowest score of 2, even the old 5 stays in the row.
    const struct {
        int own;
        std::vector<std::string> order;
    } cases[] = {
        {10, {"me10", "a9", "b5", "c2"}},  // climbs past higher scores
        {5, {"a9", "me5", "b5", "c2"}},    // keeps its place among equals
        {3, {"a9", "b5", "me3", "c2"}},    // falls below
        {1, {"a9", "me5", "b5", "c2"}},    // below the board's range: the list stays as it came
    };
    for (const auto& c : cases) {
        // MergeOwn changes the list in place, so every case starts from a fresh copy.
        std::vector<BoardPlayer> records = board;
        Leaderboard::MergeOwn({.socialId = "me", .score = c.own}, records);
        EXPECT_EQ(Order(records), c.order) << c.own;
    }
    // A player missing from the list, as one whose score was set after the board was fetched, takes its place.
    std::vector<BoardPlayer> absent = {{.socialId = "a", .score = 9}, {.socialId = "b", .score = 2}};
    Leaderboard::MergeOwn({.socialId = "me", .score = 7}, absent);
    EXPECT_THAT(Order(absent), ElementsAre("a9", "me7", "b2"));
    // Every row holds 50. An own score of 50 must not make the list longer than kBoardRows, while
    // 51 beats them all and comes first.
    std::vector<BoardPlayer> full(Leaderboard::kBoardRows, BoardPlayer{.socialId = "x", .score = 50});
    Leaderboard::MergeOwn({.socialId = "me", .score = 50}, full);
    EXPECT_EQ(full.size(), Leaderboard::kBoardRows) << "a full board's range leaves out a player below it";
    Leaderboard::MergeOwn({.socialId = "me", .score = 51}, full);
    EXPECT_EQ(full.front().socialId, "me");
    std::vector<BoardPlayer> empty;
    // An empty board has no lowest score to fall below, so even 0 gets a row.
    Leaderboard::MergeOwn({.socialId = "me", .score = 0}, empty);
    EXPECT_THAT(Order(empty), ElementsAre("me0"));
}

}  // namespace
}  // namespace game
