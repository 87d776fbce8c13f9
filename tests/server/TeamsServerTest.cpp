/*
 * Drives a running server through its team and honor wall routes and checks the answers, once for
 * each store parameter. Tests name players by plain strings; the fixture registers a name at its
 * first use, keeps its token and posts with it. Answers are reduced to an error code, with 0
 * standing for success, and a team to short strings of name and role. Steps within a test build on
 * the state left by earlier ones, so their order matters. The racing test fetches its tokens
 * before its threads start, because the token map has no lock.
 */
#include <latch>

#include "support/SocialServer.h"

namespace game {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// The real server with players registered by name, each posting with its own token, over each store: the SQLite
/// file ("") and PostgreSQL.
class TeamsServer : public testing::TestWithParam<std::string> {
protected:
    // The first use of a name registers it, later uses answer the stored token. The reference
    // stays good while other names are added, since std::map does not move its elements.
    const std::string& Join(const std::string& name) {
        if (!tokens_.contains(name)) tokens_[name] = server.Register(name);
        return tokens_[name];
    }
    // Naming a player here is enough to make them exist, so a test needs no separate registration
    // step.
    SocialServer::Answer Post(const std::string& who, const std::string& path, const Json& body) {
        return server.Post(path, body, Join(who));
    }
    // Asks the server for the id it gave the player; a name not seen before is registered on the
    // way.
    std::string SocialId(const std::string& who) {
        return Post(who, "/proxy/api/v1/player", Json::object()).body.at("socialId");
    }
    /// Creates a team led by `who` and answers its id.
    std::string Create(const std::string& who, const std::string& name, int places = 0) {
        // A size of 0 leaves the choice to the server, which makes it 50, as the update test reads
        // back.
        const auto answer = Post(who, "/create_team", {{"teamName", name}, {"maxMemberCount", places}});
        // Throws because the ASSERT macros work only in functions that return void; GoogleTest
        // reports the exception as a failure of the test.
        if (answer.status != 200) throw std::runtime_error("cannot create " + name + ": " + answer.body.dump());
        return answer.body.at("teamId");
    }
    /// "name:role" of each member, leader first.
    std::vector<std::string> Members(const std::string& teamId) {
        // The answer holds social ids, so each one is turned back into a name by asking for the id
        // of every registered player. A member who matches none gets an empty name, as in ":0".
        // Roles are 2 for the leader, 1 for an officer and 0 for a plain member.
        std::vector<std::string> members;
        // The reader is in no team and is registered by this call, before the loop over the tokens
        // begins. Within the loop SocialId finds each name already there, so the map does not
        // change while it is walked.
        const auto detail = Post("reader", "/team_detail", {{"teamId", teamId}});
        // A refused request has no member list, so an unknown team gives an empty result instead
        // of an exception.
        for (const Json& member : detail.body.value("members", Json::array())) {
            std::string name;
            for (const auto& [who, token] : tokens_)
                if (SocialId(who) == member.at("socialId").get<std::string>()) name = who;
            members.push_back(name + ":" + std::to_string(member.at("role").get<int>()));
        }
        return members;
    }
    // Folds status and error code into one number to compare. A refusal without an ErrorCode
    // becomes -1, which no expected code equals.
    static int64_t Code(const SocialServer::Answer& answer) {
        return answer.status == 200 ? 0 : answer.body.value("ErrorCode", int64_t{-1});
    }
    static std::vector<std::string> Names(const Json& teams) {
        std::vector<std::string> names;
        for (const Json& team : teams) names.push_back(team.at("teamName"));
        return names;
    }

    SocialServer server{0, nullptr, {}, GetParam()};

private:
    // Lives in the fixture and not in the server, so the same tokens are used again after a test
    // stops and starts the server.
    std::map<std::string, std::string> tokens_;
};

TEST_P(TeamsServer, ATeamCreatedIsListedReadJoinedAndLeftAndOutlivesARestart) {
    // The ownerId is the poster's own, which is accepted; the test of refusals sends another
    // player's and gets 4012.
    const auto created = Post("ann", "/create_team",
                              {{"teamName", "Night Owls"},
                               {"teamIcon", "owl"},
                               {"description", "Late buses only"},
                               {"maxMemberCount", 3},
                               {"userId", "ann"},
                               {"ownerId", "ann"}});
    ASSERT_EQ(created.status, 200) << created.body.dump();
    const std::string owls = created.body.at("teamId");
    EXPECT_EQ(created.body.at("teamName"), "Night Owls");
    EXPECT_EQ(created.body.at("teamIcon"), "owl");
    EXPECT_EQ(created.body.at("memberCount"), 1);
    EXPECT_EQ(created.body.at("activityStatus"), 1) << "a team just made is active";
    const std::string bees = Create("bob", "bees");
    Post("cat", "/create_team", {{"teamName", "Hidden"}, {"isPrivate", true}});

    EXPECT_THAT(Names(Post("dan", "/teams", {{"filter", "date"}}).body.at("teams")), ElementsAre("bees", "Night Owls"))
        << "newest first, without the private team";
    // A comparison by bytes would put "Night Owls" first, as 'N' is 78 and 'b' is 98. Both orders
    // give the same list here, because bees is also the newer team.
    EXPECT_THAT(Names(Post("dan", "/teams", {{"filter", "name"}}).body.at("teams")), ElementsAre("bees", "Night Owls"))
        << "by name in any letter case";
    EXPECT_THAT(Names(Post("dan", "/teams", Json::object()).body.at("teams")), ElementsAre("bees", "Night Owls"));

    // The team's score is its members' levels reached.
    Post("ann", "/proxy/api/v1/leaderboard/4/score", {{"score", 30}, {"operation", "set"}});
    // Dan scores before he joins, so the team must count what a member brings along: 30 of ann and
    // 12 of dan make 42.
    Post("dan", "/proxy/api/v1/leaderboard/4/score", {{"score", 12}, {"operation", "set"}});
    const auto joined = Post("dan", "/join_team", {{"teamId", owls}});
    ASSERT_EQ(joined.status, 200);
    EXPECT_EQ(joined.body.at("memberCount"), 2);
    EXPECT_EQ(joined.body.at("teamScore"), 42);
    // Joining the team one is already in succeeds and adds nobody; only a different team, or a new
    // one, meets the rule of one team a player.
    EXPECT_EQ(Post("dan", "/join_team", {{"teamId", owls}}).body.at("memberCount"), 2) << "joining twice is harmless";
    EXPECT_EQ(Code(Post("dan", "/join_team", {{"teamId", bees}})), 4046) << "one team a player";
    EXPECT_EQ(Code(Post("dan", "/create_team", {{"teamName", "Dans"}})), 4046);
    EXPECT_EQ(Post("eve", "/join_team", {{"teamId", owls}}).body.at("memberCount"), 3);
    // Ann, dan and eve hold the 3 places. The refusal leaves fay without a team, so she can join
    // later when ann has gone.
    EXPECT_EQ(Code(Post("fay", "/join_team", {{"teamId", owls}})), 4047) << "full";
    EXPECT_THAT(Members(owls), ElementsAre("ann:2", "dan:0", "eve:0"));

    // What is read after the restart must come from the store, so a clean stop is required before
    // going on.
    ASSERT_TRUE(server.Stop());
    server.Start();
    const auto detail = Post("fay", "/team_detail", {{"teamId", owls}});
    EXPECT_EQ(detail.body.at("teamName"), "Night Owls");
    EXPECT_EQ(detail.body.at("description"), "Late buses only");
    EXPECT_EQ(detail.body.at("maxMemberCount"), 3);

    // The leader who leaves hands the team to the member who came first; the last one out closes it.
    const auto left = Post("ann", "/leave_team", {{"teamId", owls}});
    EXPECT_EQ(left.body.at("memberCount"), 2);
    // Ann's 30 go with her: dan's 12 and eve's 0 remain.
    EXPECT_EQ(left.body.at("teamScore"), 12);
    EXPECT_THAT(Members(owls), ElementsAre("dan:2", "eve:0"));
    EXPECT_EQ(Code(Post("ann", "/leave_team", {{"teamId", owls}})), 4050) << "not in it any more";
    EXPECT_EQ(Post("fay", "/join_team", {{"teamId", owls}}).status, 200) << "a place came free";
    // Fay now holds the third place, so the team stays open after these two leave and closes only
    // when she does.
    for (const char* who : {"dan", "eve"}) Post(who, "/leave_team", {{"teamId", owls}});
    const auto last = Post("fay", "/leave_team", {{"teamId", owls}});
    EXPECT_EQ(last.status, 200);
    EXPECT_EQ(last.body.at("memberCount"), 0);
    EXPECT_EQ(Code(Post("fay", "/team_detail", {{"teamId", owls}})), 4045);
    EXPECT_THAT(Names(Post("dan", "/teams", {{"filter", "date"}}).body.at("teams")), ElementsAre("bees"));
    // Names are compared without letter case, so this would clash with "Night Owls" if that team
    // still held its name. Ann may create again because she has left.
    EXPECT_EQ(Post("ann", "/create_team", {{"teamName", "NIGHT OWLS"}}).status, 200)
        << "the closed team's name is free";
}

// Walks one team through a table of rank changes, then checks what kicked, banned and unknown
// players get. The code 4050 means the actor is not in the team, 4051 that the target is not, 4052
// that the actor's rank does not allow it, and 4053 that a plain member cannot go lower.
TEST_P(TeamsServer, TheLeaderPromotesAndDemotesAndOfficersKickAndBanThoseBelowThem) {
    const std::string team = Create("lead", "Rails", 10);
    for (const char* who : {"off", "m1", "m2", "m3"}) Post(who, "/join_team", {{"teamId", team}});
    Post("outsider", "/player", Json::object());
    const std::string rivals = Create("rival", "Other");
    // Rows run in order on the same team, so moving one changes what the later ones meet: m3
    // cannot be kicked by off while an officer, and lead cannot promote once off has taken the
    // lead. Refused rows leave the member list empty, since the list read before the step is
    // expected instead.
    const struct {
        const char* actor;
        const char* route;
        const char* member;
        int64_t code;
        std::vector<std::string> members;
    } steps[] = {
        {"off", "/promote_member", "m1", 4052, {}},  // only the leader promotes
        {"lead", "/promote_member", "off", 0, {"lead:2", "off:1", "m1:0", "m2:0", "m3:0"}},
        {"off", "/kick_member", "lead", 4052, {}},  // not above themselves
        {"off", "/ban_member", "off", 4052, {}},    // nor upon themselves
        {"m1", "/kick_member", "m2", 4052, {}},     // members do not kick
        {"off", "/demote_member", "m1", 4052, {}},  // only the leader demotes
        {"lead", "/demote_member", "m1", 4053, {}},
        {"lead", "/kick_member", "outsider", 4051, {}},
        {"lead", "/kick_member", "rival", 4051, {}},
        {"outsider", "/kick_member", "m1", 4050, {}},
        {"off", "/kick_member", "m1", 0, {"lead:2", "off:1", "m2:0", "m3:0"}},
        {"off", "/ban_member", "m2", 0, {"lead:2", "off:1", "m3:0"}},
        {"lead", "/promote_member", "m3", 0, {"lead:2", "off:1", "m3:1"}},
        {"off", "/kick_member", "m3", 4052, {}},  // an officer does not kick an officer
        {"lead", "/demote_member", "m3", 0, {"lead:2", "off:1", "m3:0"}},
        // An officer promoted takes the lead, and the leader becomes an officer.
        {"lead", "/promote_member", "off", 0, {"off:2", "lead:1", "m3:0"}},
        {"lead", "/promote_member", "m3", 4052, {}},
    };
    for (const auto& step : steps) {
        // Read anew for each step, so that a refused request is also shown to have changed
        // nothing.
        const std::vector<std::string> before = Members(team);
        const auto answer = Post(step.actor, step.route, {{"teamId", team}, {"userId", SocialId(step.member)}});
        const std::string what = std::string(step.actor) + step.route + " " + step.member;
        EXPECT_EQ(Code(answer), step.code) << what;
        EXPECT_THAT(Members(team), ElementsAreArray(step.code == 0 ? step.members : before)) << what;
        if (step.code == 0) EXPECT_EQ(answer.body.at("teamId"), team) << what;
    }
    // The team has 10 places, so neither answer can come from a full team; only the ban sets m2
    // apart from m1.
    EXPECT_EQ(Code(Post("m1", "/join_team", {{"teamId", team}})), 0) << "a kicked player may come back";
    EXPECT_EQ(Code(Post("m2", "/join_team", {{"teamId", team}})), 4048) << "a banned one may not";
    EXPECT_EQ(Code(Post("lead", "/kick_member", {{"teamId", "none"}, {"userId", SocialId("m1")}})), 4045);
    EXPECT_EQ(Code(Post("lead", "/kick_member", {{"teamId", team}, {"userId", "nobody"}})), 4051);
    // By now m1 is back in the first team, and leading another team gives no power over its
    // members.
    EXPECT_EQ(Code(Post("rival", "/kick_member", {{"teamId", rivals}, {"userId", SocialId("m1")}})), 4051);
}

TEST_P(TeamsServer, RefusesBadTextsBoundsAndRequestsForAnotherPlayer) {
    Create("taken", "Express");
    // Values lie just past the limits: 2 and 25 characters for a name, 201 for a description, 1
    // and 51 for the size. The kick without a userId gets 4000 although its team does not exist
    // either, so the form of a request is checked before the team is looked up.
    const struct {
        const char* route;
        Json body;
        int status;
        int64_t code;
    } cases[] = {
        {"/create_team", {{"teamName", "ab"}}, 400, 4000},
        {"/create_team", {{"teamName", std::string(25, 'x')}}, 400, 4000},
        {"/create_team", {{"teamName", "tab\there"}}, 400, 4000},
        {"/create_team", {{"teamName", "bell\x07"}}, 400, 4000},
        {"/create_team", {{"teamName", "c1\xc2\x85x"}}, 400, 4000},      // a control character of Latin-1
        {"/create_team", {{"teamName", "ab\xe2\x80\xaex"}}, 400, 4000},  // one that turns the text's direction
        {"/create_team", {{"teamName", "   "}}, 400, 4000},              // blanks only
        {"/create_team", {{"teamName", "\u200b\ufeff\u3164"}}, 400, 4000},
        {"/create_team", "{\"teamName\": \"bad\xc3(utf\"}", 400, 4000},  // no UTF-8
        {"/create_team", {{"teamName", "ok name"}, {"description", std::string(201, 'd')}}, 400, 4000},
        {"/create_team", {{"teamName", "ok name"}, {"description", "two\nlines"}}, 400, 4000},
        {"/create_team", {{"teamName", "ok name"}, {"maxMemberCount", 1}}, 400, 4000},
        {"/create_team", {{"teamName", "ok name"}, {"maxMemberCount", 51}}, 400, 4000},
        {"/create_team", {{"teamName", "ok name"}, {"requiredLevel", -1}}, 400, 4000},
        {"/create_team", {{"teamName", "ok name"}, {"isPrivate", "yes"}}, 400, 4000},
        {"/create_team", {{"teamName", "ok name"}, {"ownerId", "taken"}}, 403, 4012},
        {"/create_team", {{"teamName", "EXPRESS"}}, 409, 4049},
        {"/teams", {{"filter", "size"}}, 400, 4000},
        {"/join_team", Json::object(), 400, 4000},
        {"/join_team", {{"teamId", "nothing"}}, 404, 4045},
        {"/kick_member", {{"teamId", "nothing"}}, 400, 4000},
        {"/update_team", {{"teamId", "nothing"}, {"teamName", "Anything"}}, 404, 4045},
    };
    for (const auto& c : cases) {
        const auto answer = Post("p", c.route, c.body);
        // The replace handler is needed for the row that is not UTF-8; by default dump throws on
        // such text.
        const std::string what = c.body.dump(-1, ' ', false, Json::error_handler_t::replace);
        EXPECT_EQ(answer.status, c.status) << c.route << " " << what;
        EXPECT_EQ(Code(answer), c.code) << c.route << " " << what;
    }
    // Works only because every create above was refused: p would otherwise have a team and get
    // 4046.
    const auto letters = Post("p", "/create_team", {{"teamName", "\u6771\u4eac \u00c5sa"}});
    EXPECT_EQ(letters.status, 200) << "letters of any script, counted as characters";
    // Express and the team just made are the two, so no refused request left a team behind.
    EXPECT_EQ(Post("q", "/teams", {{"filter", "name"}}).body.at("teams").size(), 2u);
    EXPECT_EQ(Code(server.Post("/teams", {{"filter", "name"}}, "")), 4011) << "a player's token is needed";
    // The token is a valid one, so the refusal can only come from the signature made with the
    // wrong secret.
    EXPECT_EQ(Code(server.Post("/create_team", {{"teamName", "Forged"}}, Join("p2"), "not the secret")), 4010)
        << "and the game's signature";
    EXPECT_EQ(Code(server.Post("/proxy/api/v1/honorwall/grant", {{"id", 1}}, Join("p2"), "not the secret")), 4010);
}

// A change of the required level applies to those who join later. The player low, at level 0,
// stays a member throughout, and the counts of members below rely on it.
TEST_P(TeamsServer, TheLeaderChangesTheTeamAndARequiredLevelKeepsLowerPlayersOut) {
    const std::string team = Create("lead", "Tram");
    Post("low", "/join_team", {{"teamId", team}});
    // A null name and a size of 0 both count as not sent, so only the description and the level
    // change.
    const auto changed = Post("lead", "/update_team",
                              {{"teamId", team},
                               {"description", "Level 20 and up"},
                               {"requiredLevel", 20},
                               {"maxMemberCount", 0},
                               {"teamName", nullptr}});
    ASSERT_EQ(changed.status, 200) << changed.body.dump();
    EXPECT_EQ(changed.body.at("teamName"), "Tram") << "a name not sent is kept";
    EXPECT_EQ(changed.body.at("maxMemberCount"), 50) << "so is a size of 0";
    EXPECT_EQ(changed.body.at("description"), "Level 20 and up");
    EXPECT_EQ(Code(Post("low", "/update_team", {{"teamId", team}, {"teamName", "Mine"}})), 4052);
    EXPECT_EQ(Code(Post("lead", "/update_team", {{"teamId", team}, {"maxMemberCount", 1}})), 4000);
    Create("other", "Metro");
    EXPECT_EQ(Code(Post("lead", "/update_team", {{"teamId", team}, {"teamName", "metro"}})), 4049);
    Post("third", "/proxy/api/v1/leaderboard/4/score", {{"score", 25}, {"operation", "set"}});
    ASSERT_EQ(Code(Post("third", "/join_team", {{"teamId", team}})), 0);
    // The leader, low and third make 3 members, one more than the 2 places asked for. Once third
    // leaves, the same size is accepted.
    EXPECT_EQ(Code(Post("lead", "/update_team", {{"teamId", team}, {"maxMemberCount", 2}})), 4054)
        << "fewer places than members";
    Post("third", "/leave_team", {{"teamId", team}});
    EXPECT_EQ(Code(Post("lead", "/update_team", {{"teamId", team}, {"maxMemberCount", 2}, {"requiredLevel", 20}})), 0);
    // The team is already full here, yet the answer is 4055 and not 4047: the level is checked
    // before the places.
    EXPECT_EQ(Code(Post("high", "/join_team", {{"teamId", team}})), 4055) << "level 0 is below 20";
    Post("high", "/proxy/api/v1/leaderboard/4/score", {{"score", 20}, {"operation", "set"}});
    EXPECT_EQ(Code(Post("high", "/join_team", {{"teamId", team}})), 4047) << "level 20 may join, but it is full";
}

TEST_P(TeamsServer, TheHonorWallListsEachGrantWithItsPlayerAndTimeNewestFirst) {
    EXPECT_EQ(Post("ann", "/proxy/api/v1/honorwall", Json::object()).body, Json::array());
    const int64_t before = UnixNow();
    EXPECT_EQ(Post("ann", "/proxy/api/v1/honorwall/grant", {{"id", 12}}).status, 200);
    // Times are whole seconds, so the pause must be longer than one for the two grants to differ.
    // Without it they could share a second, and neither the order nor the comparison at the end
    // would be certain.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(Post("bob", "/proxy/api/v1/honorwall/grant", {{"id", 1}}).status, 200);
    // A repeated grant must neither add an entry nor renew the time; the two entries and their
    // order below depend on it.
    EXPECT_EQ(Post("ann", "/proxy/api/v1/honorwall/grant", {{"id", 12}}).status, 200) << "granted once, harmlessly";
    for (const int id : {0, 13, -1})
        EXPECT_EQ(Code(Post("ann", "/proxy/api/v1/honorwall/grant", {{"id", id}})), 4044) << id;
    // A number sent as text is a malformed request, 4000, and not an unknown id, 4044.
    EXPECT_EQ(Code(Post("ann", "/proxy/api/v1/honorwall/grant", {{"id", "12"}})), 4000);

    // Read by a player without any grant: the wall is shared by all players and not kept for each
    // one.
    const Json wall = Post("cat", "/proxy/api/v1/honorwall", Json::object()).body;
    ASSERT_EQ(wall.size(), 2u) << wall.dump();
    EXPECT_EQ(wall[0].at("id"), 1);
    EXPECT_EQ(wall[0].at("social_id"), SocialId("bob"));
    EXPECT_EQ(wall[1].at("id"), 12);
    EXPECT_EQ(wall[1].at("name"), "Legend");
    EXPECT_FALSE(wall[1].at("description").get<std::string>().empty());
    EXPECT_EQ(wall[1].at("social_id"), SocialId("ann"));
    EXPECT_EQ(wall[1].at("player_name"), Post("ann", "/proxy/api/v1/player", Json::object()).body.at("playerName"));
    const int64_t unlocked = wall[1].at("unlocked_at");
    EXPECT_GE(unlocked, before) << "Unix seconds of the first grant";
    EXPECT_LT(unlocked, wall[0].at("unlocked_at").get<int64_t>());
}

// Two changes that race for one place answer as they would one after the other: one is done, the other refused with
// its own code, on a store that writes them at once as on one that writes them in turn.
TEST_P(TeamsServer, TwoTeamChangesAtOnceAreAnsweredAsInTurn) {
    // Runs both calls on threads of their own and answers their codes in ascending order, so the
    // result is the same whichever call wins, such as 0 and 4046.
    const auto atOnce = [&](const std::function<SocialServer::Answer()>& a,
                            const std::function<SocialServer::Answer()>& b) {
        // Neither thread passes the latch until both have arrived, which brings the two requests
        // as close together as possible.
        std::latch start(2);
        std::vector<int64_t> codes(2);
        std::thread first([&] { start.arrive_and_wait(), codes[0] = Code(a()); });
        std::thread second([&] { start.arrive_and_wait(), codes[1] = Code(b()); });
        first.join();
        second.join();
        std::ranges::sort(codes);
        return codes;
    };
    // A single try may miss the overlap, so the race is repeated. The round number in each name
    // keeps players and teams of earlier rounds out of the way.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // One player creates two teams at once: one is made, the player is in it.
        const std::string founder = "founder" + std::to_string(round);
        // Fetched before the threads start, because Join may write to the token map. The calls
        // then go to the server directly and not through the fixture's Post.
        const std::string token = Join(founder);
        const auto create = [&](const std::string& name) {
            return [&, name] { return server.Post("/create_team", {{"teamName", name}}, token); };
        };
        const std::string suffix = std::to_string(round);
        EXPECT_THAT(atOnce(create("Left " + suffix), create("Right " + suffix)), ElementsAre(0, 4046));
        const auto teams = Names(Post("reader", "/teams", {{"filter", "name"}}).body.at("teams"));
        // Counted before this round's First and Second teams are made, since their names end the
        // same way.
        EXPECT_EQ(std::ranges::count_if(teams, [&](const std::string& name) { return name.ends_with(" " + suffix); }),
                  1);

        // Two leaders rename their teams to one name at once, in another letter case: one takes it.
        const std::string one = Create("lead-a" + suffix, "First " + suffix);
        const std::string two = Create("lead-b" + suffix, "Second " + suffix);
        // Join runs here, on the test's own thread; the returned call holds copies of all it
        // sends.
        const auto rename = [&](const std::string& who, const std::string& team, const std::string& name) {
            const std::string leader = Join(who);
            return [this, leader, team, name] {
                return server.Post("/update_team", {{"teamId", team}, {"teamName", name}}, leader);
            };
        };
        EXPECT_THAT(
            atOnce(rename("lead-a" + suffix, one, "Same " + suffix), rename("lead-b" + suffix, two, "SAME " + suffix)),
            ElementsAre(0, 4049));
        const std::string named[] = {Post("reader", "/team_detail", {{"teamId", one}}).body.at("teamName"),
                                     Post("reader", "/team_detail", {{"teamId", two}}).body.at("teamName")};
        // The length tells the new name from the old "Second": in round 7 "Same 7" has 5 + 1 = 6
        // characters, while "Second 7" has 8. "First 7" fails on its first letter, so exactly one
        // team must have been renamed.
        EXPECT_EQ(std::ranges::count_if(named,
                                        [&](const std::string& name) {
                                            return name.starts_with("S") && name.size() == 5 + suffix.size();
                                        }),
                  1)
            << named[0] << ", " << named[1];
    }
}

INSTANTIATE_TEST_SUITE_P(Store, TeamsServer, testing::Values("", "postgresql"),
                         [](const testing::TestParamInfo<std::string>& store) {
                             // GoogleTest does not accept an empty test name, so the empty
                             // parameter needs a name of its own.
                             return store.param.empty() ? std::string("sqlite") : store.param;
                         });

}  // namespace
}  // namespace game
