/*
 * Drives a running social server over HTTP and checks the status, error code and body of its
 * answers on boards, tournaments, players and save records. The parameterised tests run once per
 * store, SQLite and PostgreSQL; the others deal with one store's own traits, such as a damaged
 * file, an old table layout, locks, query plans or two servers sharing a database. A test usually
 * starts its own server, registers players to get their tokens, posts signed JSON and reads the
 * state back through another route. Tests that restart or kill the server rely on its data folder
 * or database staying in place between Stop or Kill and the next Start. Timed tests set a
 * tournament's start relative to the current second and poll against a deadline.
 */
#include <openssl/sha.h>
#include <sqlite3.h>

#include <atomic>
#include <latch>
#include <regex>

#include "platform/crypto/Signature.h"
#include "support/PostgresCluster.h"
#include "support/SocialServer.h"

namespace game {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::MatchesRegex;

const std::string kApi = "/proxy/api/v1";

/// The error body's code, or 0 when the body is none.
int64_t CodeOf(const SocialServer::Answer& answer) {
    // The object check comes first because value() throws on JSON that is no object, such as a
    // list. An object without an ErrorCode gives 0 too, so the tables below can write 0 for a post
    // that is taken.
    return answer.body.is_object() ? answer.body.value("ErrorCode", int64_t{0}) : 0;
}

// Keeps the order of the records, which the ranking tests compare. A record without the key makes
// at() throw, so a malformed answer fails the test instead of giving a shorter list.
std::vector<std::string> NamesOf(const Json& records) {
    std::vector<std::string> names;
    for (const Json& record : records) names.push_back(record.at("playerName"));
    return names;
}

// Like NamesOf, keeps the order of the answer, so that ElementsAre checks the ranking along with
// the values.
std::vector<int64_t> ScoresOf(const Json& records) {
    std::vector<int64_t> scores;
    for (const Json& record : records) scores.push_back(record.at("score"));
    return scores;
}

/// An edition of tournament 5 that started `ago` seconds before and runs `period` seconds, numbered from 7.
Json Tournament5(int64_t ago, int64_t period) {
    // Gives a list holding one plan, which is why tests change it through plan[0] and add
    // tournaments with push_back. Example: with ago 1 and period 4, edition 7 has 3 seconds left
    // and edition 8 starts when they are over.
    return Json::array({{{"id", 5}, {"anchor", UnixNow() - ago}, {"period", period}, {"first_schedule", 7}}});
}

/// The same routes over each store: the SQLite file ("") and PostgreSQL. The process's cluster is up before a test
/// begins, so that the seconds it takes to start count against no edition that a test times from its start.
class SocialServerTest : public testing::TestWithParam<std::string> {
protected:
    // Runs before the test's body, and so before the body computes any anchor from UnixNow().
    void SetUp() override {
        if (GetParam() == "postgresql") PostgresCluster::Shared();
    }
};

// Runs a table of requests that differ in one respect from a good one, then signs bodies for one
// route and sends them to another. In the table 4010 stands for a wrong signature, 4011 for a
// missing or unknown token, and 4012 for a valid token used with another player's user id.
TEST_P(SocialServerTest, RefusesRequestsThatAreNotSignedOrNotThePlayers) {
    const SocialServer server(0, nullptr, {}, GetParam());
    // The port is what follows the last colon of the URL; an earlier colon, such as the one after
    // a scheme, must not be taken for it. This plain client signs nothing by itself, which the
    // root request and the signatures made by hand below need.
    httplib::Client client("127.0.0.1", std::stoi(server.Url().substr(server.Url().rfind(':') + 1)));
    const auto health = client.Get("/");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);

    const std::string alice = server.Register("alice");
    // The token is dropped on purpose. Bob only has to exist, so that Alice's token meets a real
    // other player and a contact under his id without a token is refused instead of making a new
    // player.
    server.Register("bob");
    const Json asAlice = {{"user_id", "alice"}, {"leaderboardId", 4}};
    const Json asBob = {{"user_id", "bob"}, {"leaderboardId", 4}};
    const struct {
        std::string path;
        Json body;
        std::string token;
        std::string secret;
        int status;
        int64_t code;
    } cases[] = {
        {kApi + "/leaderboard/get_user", asAlice, alice, "not the secret", 401, 4010},
        {kApi + "/leaderboard/get_user", asAlice, alice, "", 401, 4010},
        {kApi + "/leaderboard/get_user", asAlice, "", std::string(kTestGameSecret), 401, 4011},
        {kApi + "/leaderboard/get_user", asAlice, "0123", std::string(kTestGameSecret), 401, 4011},
        {kApi + "/leaderboard/get_user", asBob, alice, std::string(kTestGameSecret), 403, 4012},
        {kApi + "/leaderboard/4/score",
         {{"user_id", "bob"}, {"score", 9}, {"operation", "set"}},
         alice,
         std::string(kTestGameSecret),
         403,
         4012},
        {kApi + "/tournament/all", asAlice, "", std::string(kTestGameSecret), 401, 4011},
        // A known player cannot learn its token again by its user id alone.
        {kApi + "/player", asBob, "", std::string(kTestGameSecret), 401, 4011},
    };
    for (const auto& c : cases) {
        const auto answer = server.Post(c.path, c.body, c.token, c.secret);
        EXPECT_EQ(answer.status, c.status) << c.path << " " << c.body.dump();
        EXPECT_EQ(CodeOf(answer), c.code) << c.path << " " << c.body.dump();
        // Every refusal must carry a text as well as its code.
        EXPECT_TRUE(answer.body.contains("Message"));
    }
    // Bob's score was not touched by Alice's token.
    EXPECT_EQ(server.Post(kApi + "/leaderboard/get_user", asAlice, alice).body.at("score"), 0);

    // A body is signed with its route: a win signed for the board is refused as a save, and a save as a win.
    const auto postSignedFor = [&](const std::string& signedRoute, const std::string& route, const Json& body) {
        // The body is turned into text once, and the same string is signed and sent. A signature
        // holds for exact bytes, so dumping twice would rest on both texts being equal.
        const std::string text = body.dump();
        const httplib::Headers headers = {
            {std::string(platform::kSignatureHeader), platform::SignRequest(kTestGameSecret, signedRoute, text)},
            {"X-Player-Token", alice}};
        const auto result = client.Post(route, headers, text, "application/json");
        // An answer without an ErrorCode gives 0, so a post that is taken reads as (200, 0). No
        // answer at all reads as (0, 0), which matches none of the expectations below.
        return result ? std::pair(result->status, Json::parse(result->body, nullptr, false).value("ErrorCode", 0))
                      : std::pair(0, 0);
    };
    // Both bodies name Alice and go out with her valid token, so that the route in the signature
    // is the one thing wrong with them.
    const Json win = {{"user_id", "alice"}, {"score", 1}, {"operation", "incr"}, {"requestId", 7}};
    const Json save = {{"user_id", "alice"}, {"playerName", "Mallory"}};
    const std::string board = kApi + "/leaderboard/5/score", player = kApi + "/player/save";
    EXPECT_EQ(postSignedFor(board, player, win), std::pair(401, 4010));
    EXPECT_EQ(postSignedFor(player, board, save), std::pair(401, 4010));
    // The board's number is part of the signed route: a win signed for board 5 does not count on
    // board 4.
    EXPECT_EQ(postSignedFor(board, kApi + "/leaderboard/4/score", win), std::pair(401, 4010));
    // One route is the beginning of the other here, so a comparison of prefixes would let this one
    // through.
    EXPECT_EQ(postSignedFor(kApi + "/tournament/score", kApi + "/tournament/scores", win), std::pair(401, 4010));
    // The counterpart to the refusals: it shows that the helper signs correctly, so the 401s above
    // come from the route alone.
    EXPECT_EQ(postSignedFor(player, player, save), std::pair(200, 0)) << "the same body on its own route";
    EXPECT_EQ(server.Post(kApi + "/player", Json::object(), alice).body.at("playerName"), "Mallory");
}

// What one post and one player may add to a score is what the game can send: a thousand wins at once, then as fast
// as levels are won. A refused post counts nothing, and its id stays free.
TEST_P(SocialServerTest, APostOrAPlayerAddingMoreThanTheGameCanSendIsRefused) {
    const SocialServer server(0, Tournament5(/*ago=*/0, /*period=*/3600), {}, GetParam());
    const std::string token = server.Register("fast");
    // The request id is a parameter, not a running number, because the end of the test sends an id
    // again that was refused before.
    const auto board = [&](int id, const std::string& operation, int64_t score, int64_t requestId) {
        return server.Post(kApi + "/leaderboard/" + std::to_string(id) + "/score",
                           {{"score", score}, {"operation", operation}, {"requestId", requestId}}, token);
    };
    const auto scoreOn = [&](int id) {
        return server.Post(kApi + "/leaderboard/get_user", {{"leaderboardId", id}}, token).body.at("score");
    };
    // The steps build on each other and cannot be reordered. On board 4, 990 is spent, then 10
    // more to reach 1000, so 1002 is refused for the 2 that are missing. Lowering to 3 is free but
    // gives nothing back, so going up to 1000 again would cost 997 and is refused. Board 5 has a
    // budget of its own: 600 and 400 use it up, 1 more is refused, and adding 0 still passes.
    const struct {
        int board;
        const char* operation;
        int64_t score;
        int64_t code;
        // The score that a fresh read must show after the step; for a refused step it is the score
        // from before it.
        int64_t after;
    } steps[] = {
        // A fresh row takes at most one post's worth.
        {4, "set", 1'000'000, 4091, 0}, {4, "set", 1001, 4091, 0},    {4, "set", 990, 0, 990},
        {4, "set", 1000, 0, 1000},      {4, "set", 1002, 4091, 1000}, {4, "set", 3, 0, 3},  // lowering spends nothing
        {4, "set", 1000, 4091, 3},      {5, "incr", 600, 0, 600},     {5, "incr", 400, 0, 1000},
        {5, "incr", 1, 4091, 1000},     {5, "incr", 0, 0, 1000},
    };
    // The eleven steps use the ids 101 to 111, clear of the ids from 1000 on that the loop below
    // sends. A shared id would be answered as a repeat or refused for its other body, and would
    // not test the budget.
    int64_t requestId = 100;
    for (const auto& step : steps) {
        const auto answer = board(step.board, step.operation, step.score, ++requestId);
        EXPECT_EQ(CodeOf(answer), step.code) << step.board << " " << step.operation << " " << step.score;
        if (step.code != 0) EXPECT_EQ(answer.status, 409);
        EXPECT_EQ(scoreOn(step.board), step.after) << step.board << " " << step.operation << " " << step.score;
    }
    // Two hundred fresh ids of a thousand wins each, as a copied secret would send: the budget is spent.
    int taken = 0;
    // Each comparison adds 1 for a post that was taken. The ids 1000 to 1199 are all new, so it is
    // the spent budget that refuses them and not a repeated id.
    for (int i = 0; i < 200; ++i) taken += board(5, "incr", 1000, 1000 + i).status == 200;
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(scoreOn(5), 1000);
    // A refused id is weighed again when it comes again, never answered as counted.
    EXPECT_EQ(CodeOf(board(5, "incr", 1, 1000)), 4091);

    // A tournament takes a thousand wins of the hardest levels at once, then no more.
    const Json edition = {{"tournamentId", 5}, {"scheduleID", 7}};
    // Joining comes first, because a score for an edition that the player has not joined is
    // refused.
    ASSERT_EQ(server.Post(kApi + "/tournament/join", edition, token).status, 200);
    const auto add = [&](int64_t score) {
        Json body = edition;
        body.update({{"score", score}});
        return server.Post(kApi + "/tournament/score", body, token);
    };
    // Five posts of 1000 use up the 5000 that the tournament takes at once, so the single point
    // after them is already too much.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(add(1000).status, 200) << i;
    EXPECT_EQ(CodeOf(add(1)), 4091);
    // The batch route draws on the same budget as the single score, so it is no second way to add
    // points.
    Json bulk = edition;
    bulk["PlayerScores"] = Json::array({{{"Score", 5}, {"Date", UnixNow()}}});
    EXPECT_EQ(CodeOf(server.Post(kApi + "/tournament/scores", bulk, token)), 4091);
    // With no rivals the player is alone in the group, so the board is one row, and its 5000 show
    // that neither refused post left anything behind.
    EXPECT_THAT(ScoresOf(server.Post(kApi + "/tournament/get_board", edition, token).body.at("boardPlayers")),
                ElementsAre(5000));
}

// Follows one player from the first contact, which answers with a token, through a second contact
// with that token and a save, to another player's view of the saved profile.
TEST_P(SocialServerTest, FirstContactMakesAPlayerWhoseTokenKeepsItsRecord) {
    const SocialServer server(0, nullptr, {}, GetParam());
    // Sent without a token, which only an unknown user id may do. The country is taken from the
    // part of the locale after the underscore; other tests write the locale with a hyphen.
    const auto first = server.Post(kApi + "/player", {{"user_id", "u-1"}, {"locale", "pt_BR"}});
    ASSERT_EQ(first.status, 200);
    ASSERT_EQ(first.headers.count("X-Player-Token"), 1u);
    // find() is dereferenced without a check, which the assertion on the header's count just above
    // makes valid.
    const std::string token = first.headers.find("X-Player-Token")->second;
    EXPECT_THAT(first.body.at("playerName").get<std::string>(), MatchesRegex("User_[0-9]+"));
    EXPECT_EQ(first.body.at("country"), "BR");
    const std::string socialId = first.body.at("socialId");
    EXPECT_FALSE(socialId.empty());

    const auto again = server.Post(kApi + "/player", {{"user_id", "u-1"}}, token);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body.at("socialId"), socialId);
    // The token is given out once, when the player is made. A later contact must not send it or a
    // new one.
    EXPECT_EQ(again.headers.count("X-Player-Token"), 0u);

    const auto saved =
        server.Post(kApi + "/player/save",
                    {{"user_id", "u-1"}, {"playerName", "Ada"}, {"profilePicture", "3"}, {"badge", 2}}, token);
    EXPECT_EQ(saved.status, 200);
    EXPECT_EQ(saved.body.at("playerName"), "Ada");
    // The profile is looked up by the social id and with another player's token, as somebody else
    // sees it. The user id is never needed for that.
    const auto other = server.Register("u-2");
    const auto detail = server.Post(kApi + "/player/" + socialId + "/detail", {{"user_id", "u-2"}}, other);
    EXPECT_EQ(detail.body.at("playerName"), "Ada");
    EXPECT_EQ(detail.body.at("profilePicture"), "3");
    EXPECT_EQ(detail.body.at("badge"), 2);
    EXPECT_EQ(CodeOf(server.Post(kApi + "/player/nobody/detail", {{"user_id", "u-2"}}, other)), 4043);
    // An empty name is refused with the code for bad names, 4008, and not as a malformed body.
    EXPECT_EQ(CodeOf(server.Post(kApi + "/player/save", {{"user_id", "u-1"}, {"playerName", ""}}, token)), 4008);
}

// One server takes the whole table in turn, so a request that harmed it would show in the cases
// after it, and at the latest in the good post at the end.
TEST_P(SocialServerTest, RefusesMalformedBodiesAndGoesOn) {
    const SocialServer server(0, nullptr, {}, GetParam());
    const std::string token = server.Register("p");
    // The codes keep kinds of refusal apart: 4000 for a body that cannot be read or breaks a rule,
    // 4009 for setting a board that only adds, 4041 for an unknown board, 4002 for an unknown
    // tournament. A single addition above 1000 is malformed whatever the player has left, while a
    // set that is too high is weighed against the budget and gives 4091.
    const struct {
        std::string path;
        Json body;
        int status;
        int64_t code;
    } cases[] = {
        {kApi + "/leaderboard/get_user", "{oops", 400, 4000},
        {kApi + "/leaderboard/get_user", "[1, 2]", 400, 4000},
        {kApi + "/leaderboard/get_user", "", 400, 4000},
        {kApi + "/leaderboard/get_user", std::string(70 * 1024, 'x'), 413, 4130},
        {kApi + "/leaderboard/get_user", {{"leaderboardId", "four"}}, 400, 4000},
        {kApi + "/leaderboard/get_user", {{"leaderboardId", 99}}, 404, 4041},
        {kApi + "/leaderboard/4/score", {{"score", 5}, {"operation", "double"}}, 400, 4000},
        {kApi + "/leaderboard/4/score", {{"score", -1}, {"operation", "set"}}, 400, 4000},
        {kApi + "/leaderboard/5/score", {{"score", 1001}, {"operation", "incr"}}, 400, 4000},
        {kApi + "/leaderboard/5/score", {{"score", 3}, {"operation", "set"}}, 409, 4009},
        {kApi + "/leaderboard/99/score", {{"score", 3}, {"operation", "incr"}}, 404, 4041},
        {kApi + "/tournament/scores", {{"tournamentId", 1}, {"scheduleID", 1}, {"PlayerScores", 3}}, 400, 4000},
        {kApi + "/tournament/scores", {{"tournamentId", 1}, {"PlayerScores", Json::array({"x"})}}, 400, 4000},
        {kApi + "/tournament/join", {{"tournamentId", 77}, {"scheduleID", 1}}, 404, 4002},
        {kApi + "/nothing/here", Json::object(), 404, 4040},
        // A score without a request id would count again each time its bytes were sent again.
        {kApi + "/leaderboard/5/score", R"({"score": 2, "operation": "incr"})", 400, 4000},
        {kApi + "/leaderboard/4/score", R"({"score": 2, "operation": "set", "requestId": 0})", 400, 4000},
        {kApi + "/tournament/score", R"({"tournamentId": 1, "scheduleID": 1, "score": 2})", 400, 4000},
        {kApi + "/tournament/scores", R"({"tournamentId": 1, "scheduleID": 1, "PlayerScores": []})", 400, 4000},
    };
    for (const auto& c : cases) {
        const auto answer = server.Post(c.path, c.body, token);
        // The body is cut to 60 characters in the message, since one case is 70 KiB long.
        EXPECT_EQ(answer.status, c.status) << c.path << " " << c.body.dump().substr(0, 60);
        EXPECT_EQ(CodeOf(answer), c.code) << c.path << " " << c.body.dump().substr(0, 60);
    }
    const auto good = server.Post(kApi + "/leaderboard/5/score", {{"score", 2}, {"operation", "incr"}}, token);
    EXPECT_EQ(good.status, 200);
    // Exactly 2 means that none of the refused posts to board 5 added anything.
    EXPECT_EQ(good.body.at("score"), 2);
}

TEST_P(SocialServerTest, LimitsHowFastOnePlayerPostsAndOneAddressMakesPlayers) {
    // Low limits make them quick to reach. The budgets grow back with time: at five a minute one
    // post returns in about twelve seconds, so the posts that must be refused have to follow the
    // others promptly.
    const SocialServer server(/*rivals=*/0, nullptr, {"--player-rate", "5", "--creation-rate", "3"}, GetParam());
    std::vector<std::string> tokens;
    // These three contacts use up what one address may create, so the fourth new user id is
    // refused. They do not count towards the players' own limit, as the five posts served below
    // show.
    for (int i = 0; i < 3; ++i) tokens.push_back(server.Register("p" + std::to_string(i)));
    const auto fourth = server.Post(kApi + "/player", {{"user_id", "p3"}});
    EXPECT_EQ(fourth.status, 429);
    EXPECT_EQ(CodeOf(fourth), 4290);
    EXPECT_EQ(fourth.headers.count("X-Player-Token"), 0u) << "no player was made";

    const Json win = {{"score", 1}, {"operation", "incr"}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(server.Post(kApi + "/leaderboard/5/score", win, tokens[0]).status, 200) << i;
    const auto sixth = server.Post(kApi + "/leaderboard/5/score", win, tokens[0]);
    EXPECT_EQ(sixth.status, 429);
    EXPECT_EQ(CodeOf(sixth), 4290);
    // A read is refused as well, although only scores were posted so far.
    EXPECT_EQ(CodeOf(server.Post(kApi + "/leaderboard/get_user", {{"leaderboardId", 5}}, tokens[0])), 4290)
        << "every route counts towards the player's limit";
    // Another player of the same address is not held back by the first one's posts.
    EXPECT_EQ(server.Post(kApi + "/leaderboard/get_user", {{"leaderboardId", 5}}, tokens[1]).body.at("score"), 0);
    // A second read by the same player, which is served too, as two posts are well within its
    // five.
    EXPECT_EQ(server.Post(kApi + "/leaderboard/get_user", {{"leaderboardId", 5}}, tokens[1]).status, 200);
}

// Servers on one database spend one budget of each player and address: one token sending through both gets its
// minute's worth and what grew back while it sent, no more.
TEST(SocialServerStore, TwoServersOnOnePostgresqlHoldOneRateOfEachPlayerAndAddress) {
    // This test is not parameterised, so no SetUp has started the cluster for it.
    PostgresCluster::Shared();
    const std::vector<std::string> rates = {"--player-rate", "60", "--creation-rate", "4"};
    const SocialServer first(/*rivals=*/0, nullptr, rates, "postgresql");
    // Takes the address of the first server's database, so both work on the same tables. It is
    // declared after the first server and therefore destroyed before it.
    const SocialServer second(/*rivals=*/0, nullptr, rates, first.StoreAddress());
    const SocialServer* servers[] = {&first, &second};
    int made = 0;
    std::string token;
    // The contacts alternate between the servers. If each server counted for itself, both would
    // allow four and eight players would be made instead of four.
    for (int i = 0; i < 10; ++i) {
        const auto answer = servers[i % 2]->Post(kApi + "/player", {{"user_id", "r" + std::to_string(i)}});
        // Keeps the token of the first player that was made; the rest of the test sends through
        // both servers with this one.
        if (answer.status == 200 && token.empty()) token = answer.headers.find("X-Player-Token")->second;
        made += answer.status == 200;
        if (answer.status != 200) EXPECT_EQ(CodeOf(answer), 4290);
    }
    EXPECT_EQ(made, 4) << "new players from one address, through both servers";
    ASSERT_FALSE(token.empty());

    // The clock starts before the first read, so that the time measured covers at least the time
    // in which the budget could grow back.
    const auto start = std::chrono::steady_clock::now();
    int served = 0;
    std::vector<int> servedBy(2);
    for (int i = 0; i < 200; ++i) {
        const auto answer = servers[i % 2]->Post(kApi + "/leaderboard/get_user", {{"leaderboardId", 4}}, token);
        if (answer.status == 200) ++served, ++servedBy[i % 2];
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(served, 60);
    // Sixty are there at the start, one grows back each second, and the extra 1 covers the
    // fraction that the cast cuts off. Example: if the 200 posts take 3.4 seconds, at most 60 + 1
    // + 3 = 64 may be served.
    EXPECT_LE(served, 60 + 1 + static_cast<int>(seconds)) << "in " << seconds << " s";
    // Both servers must have served some, so that the total is a shared budget and not one
    // server's alone.
    EXPECT_GT(servedBy[0], 0);
    EXPECT_GT(servedBy[1], 0);
}

// Three players post to the all-time board, two of them from the same country, so that one set of
// scores checks the order, the ties and the board of a country. The monthly board follows on the
// same server.
TEST_P(SocialServerTest, BoardsRankScoresWithTiesByWhoCameFirst) {
    const SocialServer server(0, nullptr, {}, GetParam());
    const auto player = [&](const std::string& user, const std::string& locale) {
        return std::pair{user, server.Register(user, locale)};
    };
    const auto [a, tokenA] = player("a", "en-US");
    const auto [b, tokenB] = player("b", "de-DE");
    const auto [c, tokenC] = player("c", "en-US");
    const auto set = [&](const std::string& token, int score) {
        return server.Post(kApi + "/leaderboard/4/score", {{"score", score}, {"operation", "set"}}, token);
    };
    set(tokenB, 12);
    set(tokenA, 12);
    set(tokenC, 30);
    // Going down to 7 and back up to 12 gives a a newer 12 than b's, so b stays ahead in the tie.
    EXPECT_EQ(set(tokenA, 7).body.at("score"), 7) << "set replaces";
    set(tokenA, 12);

    const auto board = server.Post(kApi + "/leaderboard/get_board_ext", {{"leaderboardId", 4}}, tokenA).body;
    EXPECT_EQ(board.at("country"), "US");
    // The all-time board never starts again and says so with 0; the monthly board below gives a
    // time instead.
    EXPECT_EQ(board.at("global").at("next"), 0);
    EXPECT_THAT(ScoresOf(board.at("global").at("records")), ElementsAre(30, 12, 12));
    // b reached 12 before a did.
    const auto names = NamesOf(board.at("global").at("records"));
    // The names were made up by the server at registration, so they have to be asked for before
    // they can be compared.
    const auto nameOf = [&](const std::string& token) {
        return server.Post(kApi + "/player", Json::object(), token).body.at("playerName").get<std::string>();
    };
    EXPECT_THAT(names, ElementsAre(nameOf(tokenC), nameOf(tokenB), nameOf(tokenA)));
    // The local board holds the players of the asker's country: c and a are from the US, and b
    // from Germany is left out.
    EXPECT_THAT(NamesOf(board.at("local").at("records")), ElementsAre(nameOf(tokenC), nameOf(tokenA)));

    // The monthly board adds, starts again next month and does not count one request twice.
    const Json win = {{"score", 1}, {"operation", "incr"}, {"requestId", 555}};
    // Two posts with id 555 both answer 1: the second is recognised and gets the first one's
    // result. Id 556 has the same body otherwise and counts, which gives 2.
    EXPECT_EQ(server.Post(kApi + "/leaderboard/5/score", win, tokenB).body.at("score"), 1);
    EXPECT_EQ(server.Post(kApi + "/leaderboard/5/score", win, tokenB).body.at("score"), 1);
    Json next = win;
    next["requestId"] = 556;
    EXPECT_EQ(server.Post(kApi + "/leaderboard/5/score", next, tokenB).body.at("score"), 2);
    EXPECT_EQ(server.Post(kApi + "/leaderboard/get_user", {{"leaderboardId", 5}}, tokenB).body.at("score"), 2);
    const auto monthly = server.Post(kApi + "/leaderboard/get_board_ext", {{"leaderboardId", 5}}, tokenB).body;
    const int64_t reset = monthly.at("global").at("next");
    EXPECT_GT(reset, UnixNow());
    // A month has at most 31 days, so the next start can be no further away than that.
    EXPECT_LE(reset, UnixNow() + 31 * 86400);
    // Times are Unix seconds, in which a day always has 86400, so a remainder of 0 means midnight
    // in UTC.
    EXPECT_EQ(reset % 86400, 0) << "a month starts at midnight";
    // b is the only player from its country with a score this month, so its local board is this
    // one row.
    EXPECT_THAT(ScoresOf(monthly.at("local").at("records")), ElementsAre(2));
}

// Compares the text of a board's answer, not only its meaning, with what the JSON library writes,
// using names and pictures that need escaping.
TEST_P(SocialServerTest, ABoardAnswerIsTheJsonOfEachPlayersOwnRecordToTheByte) {
    const SocialServer server(/*rivals=*/3, nullptr, {}, GetParam());
    // Texts that are escaped where they are written: quotes, back slashes and control characters in a picture (which
    // may hold them), letters past ASCII in a name.
    const struct {
        std::string user, name, picture;
        int score;
    } players[] = {
        {"quote", "Ada \"the\" Countess", "pic\"1\\", 30},
        {"slash", "back\\slash/forward", std::string("tab\tline\nbell\x07\x1f\x7f"), 20},
        {"kana", "\u3042\u3044 \u00e9t\u00e9", "\u00e9", 10},
    };
    std::vector<std::string> tokens;
    std::vector<Json> own;
    for (const auto& player : players) {
        // emplace_back returns a reference into the vector, which the next one may move. It is
        // used only within this round of the loop, before the vector grows again.
        const std::string& token = tokens.emplace_back(server.Register(player.user));
        ASSERT_EQ(
            server.Post(kApi + "/player/save", {{"playerName", player.name}, {"profilePicture", player.picture}}, token)
                .status,
            200);
        // The score's answer is the player's record as the board holds it.
        own.push_back(
            server.Post(kApi + "/leaderboard/4/score", {{"score", player.score}, {"operation", "set"}}, token).body);
    }

    const std::string path = kApi + "/leaderboard/get_board_ext";
    const std::string body = Json{{"leaderboardId", 4}}.dump();
    // A client of its own gives access to the bytes of the answer, which a parsed body no longer
    // shows.
    httplib::Client client("127.0.0.1", server.Port());
    const auto answer =
        client.Post(path,
                    {{std::string(platform::kSignatureHeader), platform::SignRequest(kTestGameSecret, path, body)},
                     {"X-Player-Token", tokens[0]}},
                    body, "application/json");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->status, 200);
    const Json board = Json::parse(answer->body);
    // Parsing and writing again sorts the keys and escapes in the library's one way. The texts are
    // therefore equal only if the server already wrote them like that.
    EXPECT_EQ(answer->body, board.dump()) << "written as the library writes it: keys in order, escaped alike";
    EXPECT_EQ(board.at("global").at("records").size(), std::size(players) + 3) << "the players and every rival";
    // All three players registered without naming a locale, so they share a country and must be on
    // the local list as well. Each record has to be there exactly once and equal in every field.
    for (const char* list : {"global", "local"})
        for (const Json& mine : own)
            EXPECT_EQ(std::ranges::count(board.at(list).at("records"), mine), 1) << list << " " << mine.dump();
}

TEST_P(SocialServerTest, RivalsFillTheBoardsAndGrowTheSameForEveryone) {
    const SocialServer server(/*rivals=*/40, nullptr, {}, GetParam());
    const std::string one = server.Register("one");
    const std::string two = server.Register("two", "ja-JP");
    const auto global = [&](const std::string& token) {
        return server.Post(kApi + "/leaderboard/get_board_ext", {{"leaderboardId", 4}}, token).body;
    };
    const Json first = global(one), second = global(two);
    // Neither registered player has posted a score, and the board is made up of the forty rivals.
    EXPECT_EQ(first.at("global").at("records").size(), 40u);
    EXPECT_EQ(NamesOf(first.at("global").at("records")), NamesOf(second.at("global").at("records")));
    for (const Json& row : second.at("local").at("records")) EXPECT_EQ(row.at("country"), "JP");
    const auto scores = ScoresOf(first.at("global").at("records"));
    EXPECT_TRUE(std::ranges::is_sorted(scores, std::greater<>()));
    // The list is already known to be sorted, so a higher first than last score shows that the
    // rivals do not all have the same one.
    EXPECT_GT(scores.front(), scores.back());
}

TEST_P(SocialServerTest, TournamentEditionsTakeScoresOnceAndPayTheirResultOnce) {
    // The edition 7 runs for 3 more seconds, then edition 8 starts.
    const SocialServer server(/*rivals=*/0, Tournament5(/*ago=*/1, /*period=*/4), {}, GetParam());
    const std::string token = server.Register("t");
    // Both parts name the edition: tournament 5 is the series and 7 the run of it that is on now.
    const Json edition = {{"tournamentId", 5}, {"scheduleID", 7}};
    // Takes the body by value and puts the edition into it, so a call states only what is special
    // about it. Posts about another edition have to go to the server directly.
    const auto post = [&](const std::string& route, Json body) {
        body.update(edition);
        return server.Post(kApi + "/tournament/" + route, body, token);
    };

    const auto all = server.Post(kApi + "/tournament/all", {{"user_id", "t"}, {"orvantheId", "t"}}, token).body;
    ASSERT_EQ(all.at("tournaments").size(), 1u);
    EXPECT_EQ(all.at("tournaments")[0].at("tournamentID"), 5);
    EXPECT_EQ(all.at("tournaments")[0].at("scheduleID"), 7);
    // State 1 is a running edition; the same field is 2 in the results once it has ended.
    EXPECT_EQ(all.at("tournaments")[0].at("tournamentState"), 1);
    EXPECT_NEAR(all.at("serverTime").get<int64_t>(), UnixNow(), 2);

    EXPECT_EQ(CodeOf(post("score", {{"score", 1}})), 4004) << "not joined";
    // Edition 8 starts about three seconds after the server was given its plan, and the test has
    // to get here before that.
    EXPECT_EQ(CodeOf(server.Post(kApi + "/tournament/join", {{"tournamentId", 5}, {"scheduleID", 8}}, token)), 4005)
        << "the next edition has not started";
    const auto joined = post("join", {{"SegmentId", 0}});
    ASSERT_EQ(joined.status, 200);
    EXPECT_THAT(ScoresOf(joined.body.at("boardPlayers")), ElementsAre(0));
    EXPECT_EQ(post("join", {{"SegmentId", 0}}).status, 200) << "joining twice is harmless";
    const auto mine = server.Post(kApi + "/tournament/mine", Json::object(), token).body;
    EXPECT_EQ(mine.at("myTournamentIds"), Json::parse(R"([{"tournamentId": 5, "scheduleId": 7}])"));

    // Both posts report 3 added, but only the first changes the score. The total of 6 checked
    // further down proves it, as counting twice would give 9.
    EXPECT_EQ(post("score", {{"score", 3}, {"Online", true}, {"requestId", 1}}).body.at("addedScore"), 3);
    EXPECT_EQ(post("score", {{"score", 3}, {"Online", true}, {"requestId", 1}}).body.at("addedScore"), 3)
        << "a repeated request answers again";
    const int64_t now = UnixNow();
    // Three points with different dates: 2 from now count, 4 from an hour ago were won before the
    // edition began and are left out, and 1 dated an hour ahead counts. That makes 2 + 1 = 3.
    const Json offline = Json::array({{{"Score", 2}, {"Date", now}, {"Online", false}},
                                      {{"Score", 4}, {"Date", now - 3600}, {"Online", false}},
                                      {{"Score", 1}, {"Date", now + 3600}, {"Online", false}}});
    EXPECT_EQ(post("scores", {{"PlayerScores", offline}, {"requestId", 2}}).body.at("addedScore"), 3)
        << "a score won before the edition does not count, one dated ahead counts now";
    EXPECT_EQ(post("scores", {{"PlayerScores", offline}, {"requestId", 2}}).body.at("addedScore"), 3)
        << "the same batch again, as after a lost answer, is answered again";
    const Json queued = Json::array({{{"Score", 3}, {"Date", now}, {"Online", false}}});
    // Id 1 was first used on the single score route. Batches and single scores share their ids
    // within an edition, so the server knows it again here and adds nothing.
    EXPECT_EQ(post("scores", {{"PlayerScores", queued}, {"requestId", 1}}).body.at("addedScore"), 3)
        << "a score sent again from the queue with the id of its first send";
    // 3 from the single score and 3 from the batch; the three repeats added nothing.
    EXPECT_THAT(ScoresOf(post("get_board", Json::object()).body.at("boardPlayers")), ElementsAre(6));
    EXPECT_EQ(CodeOf(post("result/claim", Json::object())), 4006) << "still running";

    // Wait for the edition's end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The result list stays empty while the edition runs, so its first entry marks the end.
    // Polling avoids tying the test to the exact second.
    while (server.Post(kApi + "/tournament/result", Json::object(), token).body.at("myTournamentResults").empty()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the edition never ended";
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const auto results = server.Post(kApi + "/tournament/result", Json::object(), token).body;
    EXPECT_EQ(results.at("myTournamentResults")[0].at("scheduleID"), 7);
    EXPECT_EQ(results.at("myTournamentResults")[0].at("tournamentState"), 2);
    EXPECT_EQ(CodeOf(post("score", {{"score", 1}})), 4003) << "ended";
    // The board of an ended edition can still be read, and the score refused just before did not
    // change it.
    EXPECT_THAT(ScoresOf(post("get_board", Json::object()).body.at("boardPlayers")), ElementsAre(6));
    EXPECT_EQ(post("result/claim", {{"requestId", 3}}).status, 200);
    EXPECT_EQ(post("result/claim", {{"requestId", 3}}).status, 200)
        << "the same claim again, as after a lost answer, is answered again";
    // Repeating id 3 is a retry, but a new id is a second claim and is refused. So is a claim
    // whose body here names no id.
    EXPECT_EQ(CodeOf(post("result/claim", {{"requestId", 4}})), 4007) << "claimed once";
    EXPECT_EQ(CodeOf(post("result/claim", Json::object())), 4007);
    // A claimed result leaves the list.
    EXPECT_TRUE(server.Post(kApi + "/tournament/result", Json::object(), token).body.at("myTournamentResults").empty());
}

// Writes, stops in order, writes again and kills the process, then reads everything with the token
// from before.
TEST_P(SocialServerTest, KeepsEveryAnsweredWriteThroughARestartOrAKill) {
    SocialServer server(/*rivals=*/0, Tournament5(/*ago=*/0, /*period=*/3600), {}, GetParam());
    const std::string token = server.Register("keeper");
    server.Post(kApi + "/leaderboard/4/score", {{"score", 42}, {"operation", "set"}}, token);
    server.Post(kApi + "/tournament/join", {{"tournamentId", 5}, {"scheduleID", 7}}, token);
    server.Post(kApi + "/tournament/score", {{"tournamentId", 5}, {"scheduleID", 7}, {"score", 5}}, token);
    ASSERT_TRUE(server.Stop());
    server.Start();
    // The kill follows right after this answer and leaves no time to write anything later, so the
    // score must be in the store before it is answered.
    server.Post(kApi + "/tournament/score", {{"tournamentId", 5}, {"scheduleID", 7}, {"score", 2}}, token);
    server.Kill();
    server.Start();
    EXPECT_EQ(server.Post(kApi + "/leaderboard/get_user", {{"leaderboardId", 4}}, token).body.at("score"), 42);
    const auto board = server.Post(kApi + "/tournament/get_board", {{"tournamentId", 5}, {"scheduleID", 7}}, token);
    // 5 from before the orderly stop and 2 from just before the kill.
    EXPECT_THAT(ScoresOf(board.body.at("boardPlayers")), ElementsAre(7));
}

TEST_P(SocialServerTest, GroupsHoldTheirSizeOfPlayersAndRivals) {
    Json plan = Tournament5(0, 3600);
    // Two places make a group full after the second player, so three players are enough to see the
    // next group start.
    plan[0]["group_size"] = 2;
    const SocialServer server(/*rivals=*/5, plan, {}, GetParam());
    std::vector<std::string> tokens;
    std::vector<size_t> sizes;
    for (int i = 0; i < 3; ++i) {
        tokens.push_back(server.Register("g" + std::to_string(i)));
        // The size is taken from each join's own answer, since who fills the group changes with
        // the next join. The first player has one rival beside it, the second takes the rival's
        // place, and the third opens a new group with one rival.
        sizes.push_back(server.Post(kApi + "/tournament/join", {{"tournamentId", 5}, {"scheduleID", 7}}, tokens.back())
                            .body.at("boardPlayers")
                            .size());
    }
    // The first two share a group (one rival fills it while one is alone), the third starts the next.
    EXPECT_THAT(sizes, ElementsAre(2, 2, 2));
    const auto board = [&](int i) {
        return server.Post(kApi + "/tournament/get_board", {{"tournamentId", 5}, {"scheduleID", 7}}, tokens[i])
            .body.at("boardPlayers");
    };
    EXPECT_EQ(NamesOf(board(0)), NamesOf(board(1)));
    // The first and third player see different groups, though all joined the same edition.
    EXPECT_NE(NamesOf(board(0)), NamesOf(board(2)));
}

TEST_P(SocialServerTest, KnowsARequestIdWithinItsBoardPeriodOrEditionAndRefusesItWithAnotherBody) {
    // Editions 7 and 8 of tournament 5 last four seconds each; tournament 6 runs all along.
    Json plan = Tournament5(/*ago=*/0, /*period=*/4);
    // Names no first schedule, and the joins below use 1 for its running edition. The anchor lies
    // ten seconds back in an hour's period, so it does not change during the test.
    plan.push_back({{"id", 6}, {"anchor", UnixNow() - 10}, {"period", 3600}});
    SocialServer server(/*rivals=*/0, plan, {}, GetParam());
    const std::string token = server.Register("r");
    const auto post = [&](const std::string& route, const Json& body) {
        return server.Post(kApi + route, body, token);
    };
    const auto boardScore = [&](int board) {
        return post("/leaderboard/get_user", {{"leaderboardId", board}}).body.at("score").get<int64_t>();
    };

    // Id 7 is used on board 4 and then on board 5. It counts on both, because an id is remembered
    // together with the board it was sent to.
    EXPECT_EQ(post("/leaderboard/4/score", {{"score", 40}, {"operation", "set"}, {"requestId", 7}}).body.at("score"),
              40);
    EXPECT_EQ(post("/leaderboard/5/score", {{"score", 1}, {"operation", "incr"}, {"requestId", 7}}).body.at("score"), 1)
        << "the all-time board's id is no id of the monthly board";
    EXPECT_EQ(post("/leaderboard/5/score", {{"score", 1}, {"operation", "incr"}, {"requestId", 7}}).body.at("score"), 1)
        << "a retry";
    // The same id with a score of 2 instead of 1 is no retry, so it is refused instead of answered
    // with the old result.
    const auto other = post("/leaderboard/5/score", {{"score", 2}, {"operation", "incr"}, {"requestId", 7}});
    EXPECT_EQ(other.status, 409);
    EXPECT_EQ(CodeOf(other), 4090);
    EXPECT_EQ(boardScore(4), 40);
    EXPECT_EQ(boardScore(5), 1);

    const auto score = [&](int tournament, int schedule, int points, int id) {
        return post("/tournament/score",
                    {{"tournamentId", tournament}, {"scheduleID", schedule}, {"score", points}, {"requestId", id}});
    };
    // ASSERT_EQ needs a function that returns nothing, and when it fails it leaves only this
    // lambda, not the whole test.
    const auto join = [&](int tournament, int schedule) {
        ASSERT_EQ(post("/tournament/join", {{"tournamentId", tournament}, {"scheduleID", schedule}}).status, 200);
    };
    join(5, 7);
    join(6, 1);
    for (int id : {1, 2, 3}) EXPECT_EQ(score(5, 7, 2, id).body.at("addedScore"), 2);
    EXPECT_EQ(score(6, 1, 5, 1).body.at("addedScore"), 5) << "another tournament's id";
    // Id 1 was taken in tournament 6 with 5 points, so 4 points under it is another body and is
    // refused.
    EXPECT_EQ(CodeOf(score(6, 1, 4, 1)), 4090);
    const auto myScore = [&](int tournament, int schedule) {
        return ScoresOf(post("/tournament/get_board", {{"tournamentId", tournament}, {"scheduleID", schedule}})
                            .body.at("boardPlayers"));
    };
    EXPECT_THAT(myScore(6, 1), ElementsAre(5));

    // The next edition takes the same ids again, and its writes forget the ids of the edition that ended.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Joining edition 8 is refused until it starts, so the first 200 tells that edition 7 is over.
    while (post("/tournament/join", {{"tournamentId", 5}, {"scheduleID", 8}}).status != 200) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the edition never started";
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The ids 1 to 3 counted 2 points each in edition 7 and now count 3 each in edition 8, which
    // gives the totals 6 and 9 below.
    for (int id : {1, 2, 3}) EXPECT_EQ(score(5, 8, 3, id).body.at("addedScore"), 3);
    EXPECT_THAT(myScore(5, 7), ElementsAre(6));
    EXPECT_THAT(myScore(5, 8), ElementsAre(9));
    ASSERT_TRUE(server.Stop());
    // The server logs how many request ids its store holds when it starts. Six are expected: one
    // for each of the two boards, one of tournament 6 and three of edition 8.
    server.Start();
    // Left: the two boards' ids, tournament 6's and edition 8's; edition 7's three are gone.
    EXPECT_THAT(server.Log(), testing::HasSubstr(" 6 request ids"));
}

TEST_P(SocialServerTest, NamesAreCountedInLettersAndHoldNoControlCharacters) {
    const SocialServer server(0, nullptr, {}, GetParam());
    const std::string token = server.Register("n");
    const std::string japanese = "\u3042\u3044\u3046\u3048\u304a\u304b\u304d\u304f\u3051\u3053";  // 10 letters
    std::string longest, thai;
    // 24 letters of two bytes each: the limit of 24 must not be counted in bytes.
    for (int i = 0; i < 24; ++i) longest += "\u00e9";
    // A consonant with its vowel and tone marks is one letter of three code points, as the game's field counts it.
    for (int i = 0; i < 24; ++i) thai += "\u0e01\u0e35\u0e48";
    // Piles eight accents on one letter. Each is two bytes long, so cutting two bytes off in the
    // table leaves seven, which is still taken, while eight is not.
    std::string piled = "a";
    for (int i = 0; i < 8; ++i) piled += "\u0301";
    // The name is JSON and not a string, so that the table can also send a number. That is a wrong
    // type and gives 4000, while a string that makes no valid name gives 4008. Names with a zero
    // byte are built with their length, because a plain literal would end at that byte.
    const struct {
        Json name;
        int64_t code;
    } cases[] = {
        {"Ada", 0},
        {japanese, 0},
        {longest, 0},
        {longest + "e", 4008},
        {thai, 0},
        {thai + "\u0e01", 4008},
        {piled.substr(0, piled.size() - 2), 0},
        {piled, 4008},
        {"", 4008},
        {std::string("\0Ada", 4), 4008},
        {std::string("Ada\0", 4), 4008},
        {"Ada\x01", 4008},
        {"Ada\x7f", 4008},
        {"Ada\u0085", 4008},
        {"Ada\tLovelace", 4008},
        // A name that draws nothing would show blank on every board; a visible letter among blanks is a name.
        {" ", 4008},
        {"\u200b", 4008},
        {"\ufeff", 4008},
        {"\u3164\u3000\u00a0", 4008},
        {"\u200bA\ufeff", 0},
        {"Ada Lovelace", 0},
        {7, 4000},
    };
    // Holds the last name that was taken. After each case the server's name is compared with it,
    // so a refused name must leave the old one as it was.
    std::string kept = server.Post(kApi + "/player", Json::object(), token).body.at("playerName");
    for (const auto& c : cases) {
        const auto answer = server.Post(kApi + "/player/save", {{"playerName", c.name}}, token);
        EXPECT_EQ(CodeOf(answer), c.code) << c.name.dump();
        if (c.code == 0) kept = c.name;
        EXPECT_EQ(server.Post(kApi + "/player", Json::object(), token).body.at("playerName"), kept) << c.name.dump();
    }
    // A body that is no UTF-8 is no JSON.
    EXPECT_EQ(CodeOf(server.Post(kApi + "/player/save", std::string("{\"playerName\": \"A\xff\"}"), token)), 4000);
    // A zero byte is refused in the content field too, here with 4000 as for a malformed body.
    EXPECT_EQ(CodeOf(server.Post(kApi + "/player/save", {{"content", std::string("a\0b", 3)}}, token)), 4000);
}

// One thread saves a name and another a badge at the same moment. If the server read the whole
// record and wrote it back without guarding against the other save, one of the two changes would
// vanish.
TEST_P(SocialServerTest, TwoSavesAtOnceKeepBothChanges) {
    const SocialServer server(0, nullptr, {}, GetParam());
    const std::string token = server.Register("s");
    int lost = 0;
    std::atomic<int> unanswered = 0;
    // Such a loss depends on timing, so one round proves little; 200 rounds give it many chances
    // to show.
    for (int i = 1; i <= 200; ++i) {
        // Both threads wait here until the other has arrived, so that neither save is over before
        // the other begins.
        std::latch start(2);
        const auto save = [&](const Json& body) {
            start.arrive_and_wait();
            try {
                server.Post(kApi + "/player/save", body, token);
            } catch (const std::runtime_error&) {
                // An exception that leaves a thread's function ends the whole test program, so a
                // missing answer is counted and checked after the loop.
                ++unanswered;
            }
        };
        std::thread name(save, Json{{"playerName", "Name" + std::to_string(i)}});
        std::thread badge(save, Json{{"badge", i}});
        name.join();
        badge.join();
        const Json player = server.Post(kApi + "/player", Json::object(), token).body;
        // The values are new in each round, so what an earlier round left behind cannot pass for
        // this round's save.
        lost += player.at("playerName") != "Name" + std::to_string(i) || player.at("badge") != i;
    }
    EXPECT_EQ(lost, 0) << "pairs of saves that lost one";
    EXPECT_EQ(unanswered, 0);
}

TEST_P(SocialServerTest, TheSaveRecordTakesOnlyALaterVersionAndOutlivesAKill) {
    SocialServer server(0, nullptr, {}, GetParam());
    const std::string token = server.Register("saver"), other = server.Register("other");
    const std::string load = kApi + "/storage", save = kApi + "/storage/save";
    // A player who has saved nothing gets version 0 with empty data, not an error.
    EXPECT_EQ(server.Post(load, Json::object(), token).body, (Json{{"version", 0}, {"data", Json::object()}}));

    const Json first = {{"KX_MONEY", 590}, {"NoAds", 1}};
    const Json later = {{"KX_MONEY", 700}, {"LEVEL", 9}};
    // The cases run in order against one record. Version 3 is stored, its exact repeat is
    // accepted, and other data under 3 or an older version 2 is refused with 4092. Version 5 may
    // skip 4. The malformed bodies after it leave 5 in place, even those that name version 6.
    const struct {
        const char* what;
        Json body;
        int status;
        int64_t code;
        /// The version that the player's record has after it.
        int64_t stored;
    } cases[] = {
        {"a first copy", {{"version", 3}, {"data", first}}, 200, 0, 3},
        {"the same copy again, as after a lost answer", {{"version", 3}, {"data", first}}, 200, 0, 3},
        {"another copy of that version", {{"version", 3}, {"data", {{"KX_MONEY", 1}}}}, 409, 4092, 3},
        {"an older copy", {{"version", 2}, {"data", later}}, 409, 4092, 3},
        {"a later copy", {{"version", 5}, {"data", later}}, 200, 0, 5},
        {"no version", {{"data", first}}, 400, 4000, 5},
        {"data that is no object", {{"version", 6}, {"data", "KX_MONEY=1"}}, 400, 4000, 5},
        {"a record past its size", {{"version", 6}, {"data", {{"big", std::string(50'000, 'x')}}}}, 400, 4000, 5},
    };
    for (const auto& c : cases) {
        const auto answer = server.Post(save, c.body, token);
        EXPECT_EQ(answer.status, c.status) << c.what;
        EXPECT_EQ(CodeOf(answer), c.code) << c.what;
        // The answer to a save holds the version and nothing else.
        if (c.status == 200) EXPECT_EQ(answer.body, (Json{{"version", c.body.at("version")}})) << c.what;
        EXPECT_EQ(server.Post(load, Json::object(), token).body.at("version"), c.stored) << c.what;
    }
    EXPECT_EQ(server.Post(load, Json::object(), other).body.at("version"), 0) << "each player has a record of its own";

    server.Kill();
    server.Start();
    const Json kept = server.Post(load, Json::object(), token).body;
    EXPECT_EQ(kept.at("version"), 5);
    // The later copy replaces the whole record and is not merged with the first: the NoAds entry,
    // which only the first copy had, is gone.
    EXPECT_EQ(kept.at("data"), later);

    // Of two copies sent at once, the later version stays whichever is written first.
    int lost = 0;
    // Versions go on above the stored 5: round 1 sends 11 and 12, round 40 sends 89 and 90. The
    // lower one of a round is still above the higher one of the round before, so it would be
    // accepted if it came alone.
    for (int64_t round = 1; round <= 40; ++round) {
        std::latch start(2);
        const auto send = [&](int64_t version) {
            start.arrive_and_wait();
            server.Post(save, {{"version", version}, {"data", {{"round", version}}}}, token);
        };
        const int64_t higher = 10 + 2 * round;
        std::thread low(send, higher - 1), high(send, higher);
        low.join();
        high.join();
        // If the higher version is written first, the lower one must be refused; if it comes
        // second, it must replace the lower one. Either way the higher one remains.
        lost += server.Post(load, Json::object(), token).body.at("version") != higher;
    }
    EXPECT_EQ(lost, 0) << "rounds in which the older copy stayed";
}

TEST_P(SocialServerTest, RefusesToStartWhereItsStoreIsMissingOrHeldAnother) {
    SocialServer server(0, nullptr, {}, GetParam());
    const std::string token = server.Register("known");
    server.Post(kApi + "/leaderboard/4/score", {{"score", 12}, {"operation", "set"}}, token);
    ASSERT_TRUE(server.Stop());
    // The first start makes the store by itself, since the folder has not held one yet.
    EXPECT_THAT(server.Log(), testing::HasSubstr("made the new store"));

    // The store is emptied (a deleted file, a dropped schema): this folder made one, so none is made silently.
    if (server.StoreAddress().empty()) {
        // The side files go first, as SQLite could bring back pages from a log that is left next
        // to the file. Removing a file that does not exist is no error here.
        for (const char* file : {"social.db-wal", "social.db-shm"}) std::filesystem::remove(server.DataFolder() / file);
        // Opening with trunc leaves a file of zero bytes, which SQLite opens as an empty database.
        std::ofstream(server.DataFolder() / "social.db", std::ios::trunc).flush();
    } else {
        PostgresCluster::Shared().Execute(server.StoreAddress(), "DROP SCHEMA public CASCADE; CREATE SCHEMA public");
    }
    EXPECT_THROW(server.Start(), std::runtime_error);
    EXPECT_THAT(server.Log(), testing::HasSubstr("start with --create"));
    // Nobody gets a new token for a known user id: the server is not there to give one.

    server.Start({"--create"});
    // The new store knows no player, so the old token is refused. The same user id can then
    // register as new.
    EXPECT_EQ(server.Post(kApi + "/leaderboard/get_user", {{"leaderboardId", 4}}, token).status, 401);
    server.Register("known");
    ASSERT_TRUE(server.Stop());
    // Starts without the option: once the new store has been made on purpose, the folder accepts
    // it as its own.
    server.Start();
    ASSERT_TRUE(server.Stop());

    // A folder that made another store refuses this one.
    std::ofstream(server.DataFolder() / "store-id", std::ios::trunc) << "0123456789abcdef\n";
    // The store itself is intact here. Only the id kept in the folder differs, and that is enough
    // to refuse the start.
    EXPECT_THROW(server.Start(), std::runtime_error);
    EXPECT_THAT(server.Log(), testing::HasSubstr("this folder held the store 0123456789abcdef"));
}

/// Finds the three bytes of a big-endian score in the file and changes the first of them there.
bool ChangeScoreInFile(const std::filesystem::path& file, int64_t score) {
    // Opening for reading and writing together keeps the file's content, while writing alone would
    // empty it.
    std::fstream data(file, std::ios::in | std::ios::out | std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(data)), std::istreambuf_iterator<char>());
    // The score's three bytes, highest first, as SQLite stores an integer of this size. Example:
    // 987654 is 0x0F1206, so the bytes 0F 12 06 are searched for.
    const std::string wanted = {char(score >> 16), char(score >> 8 & 255), char(score & 255)};
    const size_t at = bytes.find(wanted);
    if (at == std::string::npos) return false;
    // A file stream needs a new position between reading and writing, besides having to reach the
    // right byte.
    data.seekp(static_cast<std::streamoff>(at + 2));
    // Flips the lowest bit of the last of the three bytes: 06 becomes 07, and 987654 reads as
    // 987655. The length stays the same, so the file is still well formed and only the value is
    // wrong.
    data.put(static_cast<char>(bytes[at + 2] ^ 1));
    return data.good();
}

TEST(SocialServerStore, ADamagedSqliteFileIsFoundAtStartAndNamed) {
    SocialServer server;
    const std::string token = server.Register("d");
    // Makes the row through the server, so that the UPDATE below has one to change.
    server.Post(kApi + "/leaderboard/4/score", {{"score", 987}, {"operation", "set"}}, token);
    ASSERT_TRUE(server.Stop());
    // A score of three bytes that the file holds nowhere else, beyond what a post may raise it by.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((server.DataFolder() / "social.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE board_scores SET score = 987654", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // With a log still there, the new score might stand in it and not in the main file, and the
    // search for its bytes would fail or change an outdated page.
    ASSERT_FALSE(std::filesystem::exists(server.DataFolder() / "social.db-wal")) << "the log was folded in at the stop";
    ASSERT_TRUE(ChangeScoreInFile(server.DataFolder() / "social.db", 987654));
    EXPECT_THROW(server.Start(), std::runtime_error);
    EXPECT_THAT(server.Log(), testing::HasSubstr("the store is damaged"));
}

// A store that lost rows that it had committed, as a file restored without its log or an emptied table, would hand
// known players new tokens: the folder keeps the store's marks and refuses it, unless it is taken on purpose.
TEST_P(SocialServerTest, RefusesAStoreThatIsBehindWhatItsFolderSaw) {
    // Takes rows out of the store behind the server's back and expects the next start to refuse,
    // for the newest player, for the honors and for all players.
    SocialServer server(0, nullptr, {}, GetParam());
    for (int i = 0; i < 4; ++i) server.Register("p" + std::to_string(i));
    const std::string token = server.Register("last");
    ASSERT_EQ(server.Post(kApi + "/honorwall/grant", {{"id", 3}}, token).status, 200);
    // Runs one statement directly on either store, without the server. Opening and closing the
    // SQLite file for each call leaves no connection behind when the server starts.
    const auto lose = [&](const std::string& sql) {
        if (!server.StoreAddress().empty()) return PostgresCluster::Shared().Execute(server.StoreAddress(), sql);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((server.DataFolder() / "social.db").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    };
    // Lost while the server runs, and found at its next start, as after a kill: the marks of a second ago hold.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // A kill gives the server no chance to note anything at the end, so the folder holds only the
    // marks that it wrote while it ran.
    server.Kill();
    // The deletions add up, as nothing is restored between them. Each is followed by a start of
    // its own that has to fail.
    for (const char* sql :
         {"DELETE FROM players WHERE user_id = 'last'", "DELETE FROM honors", "DELETE FROM players"}) {
        SCOPED_TRACE(sql);
        lose(sql);
        EXPECT_THROW(server.Start(), std::runtime_error);
        EXPECT_THAT(server.Log(), testing::HasSubstr("has lost rows that it held"));
    }
    // TRUNCATE is a PostgreSQL statement that SQLite does not have, so it is tried on that store
    // alone.
    if (!server.StoreAddress().empty()) {
        lose("TRUNCATE players");
        EXPECT_THROW(server.Start(), std::runtime_error);
    }
    // Taken as it is on purpose, and its marks are its own from then.
    server.Start({"--create"});
    EXPECT_EQ(server.Post(kApi + "/player", {{"user_id", "p1"}}).status, 200) << "a new player again";
    ASSERT_TRUE(server.Stop());
    server.Start();
    // After an ordinary start without the option the server still serves, so the emptied store's
    // own marks have replaced the old ones.
    EXPECT_EQ(server.Post(kApi + "/player", {{"user_id", "p2"}}).status, 200);
}

// A large SQLite store starts serving at once and is checked beside: a damaged one then stops the server.
TEST(SocialServerStore, ALargeSqliteStoreIsCheckedBesideServingAndStopsTheServerWhenDamaged) {
    SocialServer server;
    const std::string token = server.Register("large");
    server.Post(kApi + "/leaderboard/4/score", {{"score", 987}, {"operation", "set"}}, token);
    ASSERT_TRUE(server.Stop());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((server.DataFolder() / "social.db").c_str(), &db), SQLITE_OK);
    // A month of request ids makes the file larger than a start checks before serving.
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE board_scores SET score = 987654; INSERT INTO request_ids (player_id, scope, "
                           "request_id, body, score, added, expires_at) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                           "SELECT i + 1 FROM n WHERE i < 800000) SELECT 1, 'tournament:1:1', i, 'add 1', i, 1, "
                           "4000000000 FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
    // 64u << 20 is 67,108,864 bytes, or 64 MiB. The assertion makes sure that the inserted rows
    // were enough, as a smaller file would be checked before serving and the test would show
    // nothing.
    ASSERT_GT(std::filesystem::file_size(server.DataFolder() / "social.db"), 64u << 20);
    server.Start();
    EXPECT_THAT(server.Log(), testing::HasSubstr("checked beside serving"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // The check runs beside the requests and has no answer to wait for, so the log is read until
    // it reports the end.
    while (server.Log().find("checked the store") == std::string::npos) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The 800,000 inserted ids and the one of the score posted at the start.
    EXPECT_THAT(server.Log(), testing::HasSubstr("800001 request ids; it is sound"));
    EXPECT_EQ(server.Post(kApi + "/leaderboard/get_user", {{"leaderboardId", 4}}, token).body.at("score"), 987654);
    ASSERT_TRUE(server.Stop());

    ASSERT_TRUE(ChangeScoreInFile(server.DataFolder() / "social.db", 987654));
    // This start succeeds although the file is already changed, because the check has only begun.
    // The small file in the test above fails at this point.
    server.Start();
    while (server.Log().find("the store is damaged") == std::string::npos) {
        // The deadline is still the one set before the first check, so both waits together have
        // 120 seconds.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The server has ended by itself because of the damage, so stopping it reports a failure.
    EXPECT_FALSE(server.Stop()) << "it stopped as failed";
}

TEST(SocialServerStore, AStoreOfTheFirstVersionKeepsItsPlayersScoresGroupsAndHonors) {
    Json plan = Tournament5(/*ago=*/0, /*period=*/3600);
    // Two places make the old group, which already has two players, a full one.
    plan[0]["group_size"] = 2;
    SocialServer server(/*rivals=*/0, plan);
    // The server was started only to set up its folder. Its store and the id it noted are then
    // deleted, so that the file made by hand is not taken for a foreign one.
    ASSERT_TRUE(server.Stop());
    for (const char* file : {"social.db", "social.db-wal", "social.db-shm", "store-id"})
        std::filesystem::remove(server.DataFolder() / file);
    // The tables as the first version made them: two players of one group, a score, a request id and two honors of
    // one second, the later one granted last.
    unsigned char digest[SHA256_DIGEST_LENGTH];
    const std::string token = "a-token-of-before";
    // The players table holds a hash of the token, not the token. The test picks a token and
    // stores its SHA-256, and can then sign in as a player whom the server never registered.
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest);
    std::string hash;
    // Two lowercase hex digits for each byte, the high half first: the byte 0xA7 becomes "a7".
    for (unsigned char byte : digest) hash += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((server.DataFolder() / "social.db").c_str(), &db), SQLITE_OK);
    // The old layout keeps no country with a score and stores a request id as one text key such as
    // 'board:9'. Both honors carry the second 1000, so only the order of their insertion tells
    // which came last.
    const std::string tables = R"(
        CREATE TABLE players (
            id INTEGER PRIMARY KEY, user_id TEXT NOT NULL UNIQUE, social_id TEXT NOT NULL UNIQUE,
            token_hash TEXT NOT NULL UNIQUE, name TEXT NOT NULL, country TEXT NOT NULL, picture TEXT NOT NULL,
            content TEXT NOT NULL, status INTEGER NOT NULL, badge INTEGER NOT NULL);
        CREATE TABLE board_scores (
            board INTEGER NOT NULL, period INTEGER NOT NULL, player_id INTEGER NOT NULL, score INTEGER NOT NULL,
            changed_at INTEGER NOT NULL, PRIMARY KEY (board, period, player_id));
        CREATE INDEX board_order ON board_scores (board, period, score DESC, changed_at);
        CREATE TABLE entries (
            tournament INTEGER NOT NULL, schedule INTEGER NOT NULL, player_id INTEGER NOT NULL,
            grp INTEGER NOT NULL, segment INTEGER NOT NULL, score INTEGER NOT NULL, changed_at INTEGER NOT NULL,
            claimed INTEGER NOT NULL, PRIMARY KEY (tournament, schedule, player_id));
        CREATE TABLE requests (
            player_id INTEGER NOT NULL, request_key TEXT NOT NULL, score INTEGER NOT NULL, added INTEGER NOT NULL,
            PRIMARY KEY (player_id, request_key));
        INSERT INTO players VALUES (1, 'old', 'aaaa', ')" +
                               hash + R"(', 'Old', 'DE', '', '', 0, 0);
        INSERT INTO players VALUES (2, 'older', 'bbbb', 'no-token', 'Older', 'US', '', '', 0, 0);
        INSERT INTO board_scores VALUES (4, 0, 1, 77, 1000);
        INSERT INTO entries VALUES (5, 7, 1, 0, 0, 3, 1000, 0);
        INSERT INTO entries VALUES (5, 7, 2, 0, 0, 4, 1000, 0);
        INSERT INTO requests VALUES (1, 'board:9', 77, 77);
        CREATE TABLE honors (
            player_id INTEGER NOT NULL, honor INTEGER NOT NULL, unlocked_at INTEGER NOT NULL,
            PRIMARY KEY (player_id, honor));
        INSERT INTO honors VALUES (2, 3, 1000);
        INSERT INTO honors VALUES (1, 5, 1000);
    )";
    ASSERT_EQ(sqlite3_exec(db, tables.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);

    server.Start();
    // The store has to be opened as an existing one; making a new one would lose its players.
    EXPECT_THAT(server.Log(), testing::HasSubstr("opened the store"));
    EXPECT_EQ(server.Post(kApi + "/leaderboard/get_user", {{"leaderboardId", 4}}, token).body.at("score"), 77);
    const Json board = server.Post(kApi + "/leaderboard/get_board_ext", {{"leaderboardId", 4}}, token).body;
    // The old score row had no country, so it has to come from the player, DE here. Older is from
    // the US and has no score.
    EXPECT_THAT(NamesOf(board.at("local").at("records")), ElementsAre("Old")) << "its country's board";
    const Json edition = {{"tournamentId", 5}, {"scheduleID", 7}};
    EXPECT_THAT(ScoresOf(server.Post(kApi + "/tournament/get_board", edition, token).body.at("boardPlayers")),
                ElementsAre(4, 3));
    const std::string newcomer = server.Register("new");
    // The newcomer sees only its own 0. Had it been put into the old group, the scores 4 and 3
    // would be on its board as well.
    EXPECT_THAT(ScoresOf(server.Post(kApi + "/tournament/join", edition, newcomer).body.at("boardPlayers")),
                ElementsAre(0))
        << "the full group of before takes nobody more";
    const Json wall = server.Post(kApi + "/honorwall", Json::object(), token).body;
    ASSERT_EQ(wall.size(), 2u);
    // The wall shows the honors of both players, the latest first. Honor 5 was inserted after
    // honor 3 in the same second and must therefore come before it.
    EXPECT_EQ(wall[0].at("id"), 5);
    EXPECT_EQ(wall[1].at("id"), 3);
}

TEST(SocialServerStore, BoardsAreReadWhileEveryWriterWaitsForTheStore) {
    PostgresCluster& cluster = PostgresCluster::Shared();
    // Two writing threads and two reading threads: two blocked posts are enough to keep every
    // writer busy.
    const SocialServer server(/*rivals=*/0, nullptr, {"--threads", "2", "--read-threads", "2"}, "postgresql");
    const std::string address = server.StoreAddress();
    std::vector<std::string> tokens;
    // Registering writes to the store, so the players are made before the table is locked.
    for (int i = 0; i < 3; ++i) tokens.push_back(server.Register("w" + std::to_string(i)));
    // Succeeds once `condition` holds in the database, which is polled until then.
    const auto waitFor = [&](const std::string& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (;;) {
            try {
                // The block raises an error while the condition is false, and Execute passes it on
                // as an exception. The loop catches that and asks again, until it holds or 20
                // seconds are over.
                return cluster.Execute(
                    address, "DO $$ BEGIN IF NOT (" + condition + ") THEN RAISE EXCEPTION 'not yet'; END IF; END $$;");
            } catch (const std::runtime_error&) {
                ASSERT_LT(std::chrono::steady_clock::now(), deadline) << condition;
            }
        }
    };

    // Another client of the database holds the boards' scores: every write to them waits until it lets them go.
    auto holder = cluster.OpenSession(address);
    // EXCLUSIVE mode conflicts with the lock that a write takes, but not with that of a plain
    // SELECT. So posts to the boards block, and reading a board remains possible.
    holder->Send("BEGIN; LOCK TABLE board_scores IN EXCLUSIVE MODE;");
    // Makes sure that the lock is really held before the writers start; otherwise they could slip
    // in first.
    waitFor(
        "EXISTS (SELECT 1 FROM pg_locks WHERE relation = 'board_scores'::regclass AND mode = 'ExclusiveLock' "
        "AND granted)");
    std::atomic<int> written = 0;
    std::vector<std::thread> writers;
    for (int i = 0; i < 2; ++i)
        writers.emplace_back([&, i] {
            const auto answer =
                server.Post(kApi + "/leaderboard/4/score", {{"score", 3}, {"operation", "incr"}}, tokens[i]);
            EXPECT_EQ(answer.status, 200);
            ++written;
        });
    // Both of the server's writers wait for the table.
    waitFor("(SELECT count(*) FROM pg_locks WHERE relation = 'board_scores'::regclass AND NOT granted) >= 2");

    const auto board = server.Post(kApi + "/leaderboard/get_board_ext", {{"leaderboardId", 4}}, tokens[2]);
    EXPECT_EQ(board.status, 200);
    // Checked before the COMMIT lets the writers go on. A count above 0 would mean that the board
    // was not read while they were blocked.
    EXPECT_EQ(written, 0) << "the board was read while every writer waited";
    holder->Send("COMMIT;");
    for (std::thread& writer : writers) writer.join();
    // Both writers finish once the lock is gone: they were only delayed, not refused.
    EXPECT_EQ(written, 2);
}

// Sends the same kinds of requests through two servers at once, where a lock inside one process
// could not keep them apart. The limits on groups, teams, request ids, budgets and claims must
// hold in the database.
TEST(SocialServerStore, TwoServersOnOnePostgresqlCountEachRequestOnceAndFillGroupsAndTeamsToTheirSize) {
    PostgresCluster::Shared();
    Json plan = Tournament5(/*ago=*/0, /*period=*/3600);
    plan[0]["group_size"] = 3;
    // Tournament 6 ends in a few seconds, for its results to be claimed.
    plan.push_back({{"id", 6}, {"anchor", UnixNow()}, {"period", 5}});
    const SocialServer first(/*rivals=*/0, plan, {}, "postgresql");
    const SocialServer second(/*rivals=*/0, plan, {}, first.StoreAddress());
    const SocialServer* servers[] = {&first, &second};
    // The status of a post from a thread of its own, 0 when no answer came.
    const auto statusOf = [](const SocialServer& server, const std::string& path, const Json& body,
                             const std::string& token) {
        try {
            return server.Post(path, body, token).status;
        } catch (const std::runtime_error&) {
            // An exception must not leave a thread's function, as that would end the test program.
            // 0 is no HTTP status, so the checks still notice it.
            return 0;
        }
    };
    const Json edition = {{"tournamentId", 5}, {"scheduleID", 7}};

    // Twelve players join at once, each through either server.
    std::vector<std::string> tokens;
    for (int i = 0; i < 12; ++i) tokens.push_back(servers[i % 2]->Register("p" + std::to_string(i)));
    const Json ended = {{"tournamentId", 6}, {"scheduleID", 1}};
    // This player joins tournament 6 while it runs, since only those who joined have a result to
    // claim later.
    ASSERT_EQ(first.Post(kApi + "/tournament/join", ended, tokens[1]).status, 200);
    std::vector<std::thread> joins;
    std::vector<int> joined(12);
    for (int i = 0; i < 12; ++i)
        joins.emplace_back(
            [&, i] { joined[i] = statusOf(*servers[i / 6], kApi + "/tournament/join", edition, tokens[i]); });
    for (auto& join : joins) join.join();
    EXPECT_THAT(joined, testing::Each(200));
    std::set<std::vector<std::string>> groups;
    for (int i = 0; i < 12; ++i) {
        std::vector<std::string> names =
            NamesOf(first.Post(kApi + "/tournament/get_board", edition, tokens[i]).body.at("boardPlayers"));
        // Players of one group may get its rows in different orders. Sorted, the same group gives
        // the same list, and the set keeps it once.
        std::ranges::sort(names);
        groups.insert(names);
    }
    // Twelve players in groups of three make four groups. More would mean that joins at the same
    // time opened groups that were not needed.
    EXPECT_EQ(groups.size(), 4u);
    for (const auto& group : groups) EXPECT_EQ(group.size(), 3u);

    // Eight players join a team of three places at once through either server: two get in.
    const auto team = first.Post("/create_team", {{"teamName", "Owls"}, {"maxMemberCount", 3}}, tokens[0]);
    ASSERT_EQ(team.status, 200);
    const std::string teamId = team.body.at("teamId");
    std::vector<std::thread> teamJoins;
    std::vector<int> teamStatuses(8);
    for (int i = 0; i < 8; ++i)
        teamJoins.emplace_back(
            [&, i] { teamStatuses[i] = statusOf(*servers[i % 2], "/join_team", {{"teamId", teamId}}, tokens[i + 1]); });
    for (auto& join : teamJoins) join.join();
    // The founder already holds one of the three places, so two of the eight can get in.
    EXPECT_EQ(std::ranges::count(teamStatuses, 200), 2);
    EXPECT_EQ(second.Post("/team_detail", {{"teamId", teamId}}, tokens[0]).body.at("members").size(), 3u);

    // The same score sent to both servers at once, again and again, counts once per id.
    std::vector<std::thread> posts;
    // Forty posts in all: each of the 20 ids goes once to either server at about the same time.
    // One point per id makes 20, and any id counted twice would make it more.
    for (int id = 1; id <= 20; ++id)
        for (const SocialServer* server : servers)
            posts.emplace_back([&, server, id] {
                Json body = edition;
                body.update({{"score", 1}, {"requestId", id}});
                statusOf(*server, kApi + "/tournament/score", body, tokens[0]);
            });
    for (auto& post : posts) post.join();
    const Json board = second.Post(kApi + "/tournament/get_board", edition, tokens[0]).body.at("boardPlayers");
    EXPECT_EQ(ScoresOf(board)[0], 20);

    // Twenty posts of a thousand wins at once through both servers spend one budget: one is taken.
    std::vector<std::thread> floods;
    // The ids 500 to 519 are all different, so no post is a repeat of another. One post of 1000
    // uses up the whole budget, and the other 19 get 409.
    std::vector<int> floodStatuses(20);
    for (int i = 0; i < 20; ++i)
        floods.emplace_back([&, i] {
            floodStatuses[i] = statusOf(*servers[i % 2], kApi + "/leaderboard/5/score",
                                        {{"score", 1000}, {"operation", "incr"}, {"requestId", 500 + i}}, tokens[2]);
        });
    for (auto& flood : floods) flood.join();
    EXPECT_EQ(std::ranges::count(floodStatuses, 200), 1);
    EXPECT_EQ(std::ranges::count(floodStatuses, 409), 19);
    EXPECT_EQ(first.Post(kApi + "/leaderboard/get_user", {{"leaderboardId", 5}}, tokens[2]).body.at("score"), 1000);

    // Claims of one result through both servers at once, under different ids: one pays.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (first.Post(kApi + "/tournament/result", Json::object(), tokens[1]).body.at("myTournamentResults").empty()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the edition never ended";
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The first round has one result to give away, and the second finds it claimed. The ids are
    // 100 and 101, then 110 and 111, so none of the claims is a retry of an earlier one.
    for (int round = 0; round < 2; ++round) {
        std::vector<int> statuses(2);
        std::latch start(2);
        std::vector<std::thread> claims;
        for (int i = 0; i < 2; ++i)
            claims.emplace_back([&, i] {
                Json body = ended;
                body["requestId"] = 100 + 10 * round + i;
                start.arrive_and_wait();
                statuses[i] = statusOf(*servers[i], kApi + "/tournament/result/claim", body, tokens[1]);
            });
        for (auto& claim : claims) claim.join();
        // Either server may win the race. Sorted, the first round always reads 200, 409 and the
        // second 409, 409.
        std::ranges::sort(statuses);
        EXPECT_THAT(statuses, ElementsAre(round == 0 ? 200 : 409, 409)) << "round " << round;
    }
}

// Every statement that a score or a board runs finds its rows through an index, whatever the values: PostgreSQL plans a
// prepared statement once for any values after a few runs, and a generic plan that scans a table of a month's request
// ids reads all of them at every write. Each statement that the server ran is planned here as that generic plan, on
// tables of a month's size.
TEST(SocialServerStore, EveryStatementOfAScoreOrABoardRunsOnAnIndexWhateverItsValues) {
    PostgresCluster& cluster = PostgresCluster::Shared();
    const SocialServer server(/*rivals=*/0, Tournament5(/*ago=*/0, /*period=*/3600), {}, "postgresql");
    const std::string address = server.StoreAddress();
    // ALTER DATABASE takes a name and no expression, so the statement is put together with
    // format() and run by EXECUTE. The setting applies to connections opened from then on.
    cluster.Execute(address,
                    "DO $$ BEGIN EXECUTE format('ALTER DATABASE %I SET log_statement = ''all''', "
                    "current_database()); END $$");
    // A month's request ids, 100,000 players with their scores and entries.
    cluster.Execute(address, R"(
        INSERT INTO players (user_id, social_id, token_hash, name, country, picture, content, status, badge)
            SELECT 'old-' || i, 'old' || i, 'hash-' || i, 'Old', 'US', '', '', 0, 0 FROM generate_series(1, 100000) i;
        INSERT INTO board_scores (board, period, player_id, score, changed_at, country)
            SELECT 4, 0, id, id % 5000, id, country FROM players;
        INSERT INTO entries (tournament, schedule, player_id, grp, segment, score, changed_at, claimed)
            SELECT 5, 7, id, id / 50, 0, id % 100, id, 0 FROM players;
        INSERT INTO request_ids (player_id, scope, request_id, body, score, added, expires_at)
            SELECT i % 100000 + 1, 'tournament:5:7', i, 'add 1', 1, 1, 4000000000 FROM generate_series(1, 1000000) i;
        ANALYZE)");
    // The server's connections were opened before: it is started again, to log what it runs.
    SocialServer& restarted = const_cast<SocialServer&>(server);
    ASSERT_TRUE(restarted.Stop());
    restarted.Start();
    // Remembers how long the log is after the restart. Cutting it there leaves out the rows
    // inserted above and the server's start, which may read whole tables.
    const auto before = cluster.Log().size();

    // What a player does on every route that reads or adds to a score.
    const std::string token = server.Register("planned", "de_DE");
    const Json edition = {{"tournamentId", 5}, {"scheduleID", 7}};
    const auto post = [&](const std::string& route, Json body) {
        const auto answer = server.Post(kApi + route, body, token);
        EXPECT_EQ(answer.status, 200) << route << " " << answer.body.dump();
    };
    // Two rounds, because the first makes the rows and the second finds them, which may run other
    // statements.
    for (int i = 0; i < 2; ++i) {
        post("/leaderboard/4/score", {{"score", 5 + i}, {"operation", "set"}});
        post("/leaderboard/5/score", {{"score", 1}, {"operation", "incr"}});
        for (const int board : {4, 5}) {
            post("/leaderboard/get_user", {{"leaderboardId", board}});
            post("/leaderboard/get_board_ext", {{"leaderboardId", board}});
        }
        Json score = edition, scores = edition;
        post("/tournament/join", edition);
        score["score"] = 1;
        post("/tournament/score", score);
        scores["PlayerScores"] = Json::array({{{"Score", 1}, {"Date", UnixNow()}}});
        post("/tournament/scores", scores);
        for (const char* route :
             {"/tournament/get_board", "/tournament/mine", "/tournament/result", "/tournament/init", "/tournament/all"})
            post(route, edition);
        post("/player", Json::object());
    }

    // Each statement that the server ran, with the values of one run.
    const std::string log = cluster.Log().substr(before);
    // The SQL text is the key, and emplace keeps the first entry. So a statement that ran many
    // times is planned once, with the values of its first run.
    std::map<std::string, std::string> statements;
    // Matches a logged statement and, if it has any, the line with its parameters. The values come
    // as "$1 = '4', $2 = '0'"; the replacement below strips the numbers and leaves "'4', '0'",
    // which fits into the brackets of EXECUTE.
    const std::regex executed(R"(LOG:  execute [^:]+: ([^\n]*)\n(?:[^\n]*DETAIL:  parameters: ([^\n]*)\n)?)");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), executed); it != std::sregex_iterator(); ++it)
        statements.emplace((*it)[1], std::regex_replace((*it)[2].str(), std::regex(R"(\$\d+ = )"), ""));
    // Without this, a log in another format would give no statements, and the loop below would
    // pass without checking one.
    ASSERT_GE(statements.size(), 15u) << log.substr(0, 3000);
    for (const auto& [sql, values] : statements) {
        // EXPLAIN shows the plan without running the statement. Forcing the generic plan keeps
        // PostgreSQL from choosing one for these particular values, which could use an index where
        // the generic one does not.
        const std::string plan =
            cluster.Query(address, "SET plan_cache_mode = force_generic_plan; PREPARE planned AS " + sql +
                                       "; EXPLAIN EXECUTE planned" + (values.empty() ? "" : "(" + values + ")"));
        // The space after the name ends the match at the whole table name, so a longer name that
        // starts the same is not meant.
        for (const std::string table : {"players", "board_scores", "entries", "request_ids", "rates"})
            EXPECT_THAT(plan, testing::Not(testing::HasSubstr("Seq Scan on " + table + " "))) << sql << "\n" << plan;
    }
}

// Runs each TEST_P of the class twice, once per store.
INSTANTIATE_TEST_SUITE_P(Store, SocialServerTest, testing::Values("", "postgresql"),
                         [](const testing::TestParamInfo<std::string>& store) {
                             // A test's name may not have an empty part, so the empty parameter
                             // gets a name of its own.
                             return store.param.empty() ? std::string("sqlite") : store.param;
                         });

}  // namespace
}  // namespace game
