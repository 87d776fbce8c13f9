/*
 * Runs the teams, player and honor wall clients against a social server held by the fixture,
 * through a proxy that records each request. The tests compare both ends: what was sent, as the
 * proxy saw it, and which callback ran with what. Other players act by posting to the server
 * directly, which keeps their requests out of the recording. Callbacks arrive while FinishRequests
 * runs, so a test calls it before it looks at answers, except for cached records. A second fixture
 * points the client at an address without a backend.
 */
#include "core/sdk/OrvantheCore.h"
#include "core/sdk/SdkLayout.h"
#include "play/PlayTest.h"
#include "social/backend/Social.h"
#include "social/honorwall/HonorWall.h"
#include "social/teams/Teams.h"
#include "support/RecordingProxy.h"

namespace game {
namespace {

using ServerJson = nlohmann::json;

/// The teams and honor wall clients of a player known to the real server, whose requests pass a recording proxy.
class TeamsAndHonorWall : public SceneTest {
protected:
    TeamsAndHonorWall() : proxy(server) {
        // The last argument replaces a value already in the environment. The options are filled
        // here because SetUp, where the base class does its part, runs after the constructor.
        setenv("ALL_ABOARD_GAME_SECRET", std::string(kTestGameSecret).c_str(), 1);
        options.compose = InstallPublisherSdk;
        // The client gets the proxy's address and not the server's; otherwise nothing would be
        // recorded.
        options.settings["social_host"] = proxy.Url();
    }

    void SetUp() override {
        SceneTest::SetUp();
        bool known = false;
        // The player must be known to the server before a test starts, so this waits for the
        // answer and stops the test if none came.
        Social::Init(Host(), [&] { known = true; }, {});
        FinishRequests();
        ASSERT_TRUE(known);
        // Drops the requests made by Init, so that tests can count their own from zero.
        proxy.Clear();
    }

    /// Runs an operation to its one answer: a team as "name/members", teams as their names, or "refused: message".
    using Answers = std::vector<std::string>;
    // The callbacks keep a reference to the local list, so FinishRequests has to see them through
    // before this returns. Without an answer the result is an empty string, which fails the
    // caller's comparison instead of reading the front of an empty list.
    std::string Run(const std::function<void(Answers&)>& start) {
        Answers answers;
        start(answers);
        FinishRequests();
        EXPECT_EQ(answers.size(), 1u) << "exactly one callback";
        return answers.empty() ? "" : answers.front();
    }
    static Teams::OnTeam TeamTo(Answers& answers) {
        return
            [&answers](const Team& team) { answers.push_back(fmt::format("{}/{}", team.teamName, team.memberCount)); };
    }
    static Teams::Failure RefusalTo(Answers& answers) {
        return [&answers](const std::string& error) { answers.push_back("refused: " + error); };
    }

    /// Another player, who posts to the server directly.
    struct Other {
        std::string token;
        std::string socialId;
    };
    // The token signs the player's direct posts, while the socialId is what team operations use to
    // name the player as a member.
    Other Register(const std::string& userId) {
        const std::string token = server.Register(userId);
        return {token, server.Post("/proxy/api/v1/player", ServerJson::object(), token).body.at("socialId")};
    }
    std::vector<int> Roles(const std::string& teamId, const Other& reader) {
        // Asked of the server directly, so the proxy's record of the operation under test is left
        // alone. An answer without members gives an empty list.
        const ServerJson detail = server.Post("/team_detail", {{"teamId", teamId}}, reader.token).body;
        std::vector<int> roles;
        for (const ServerJson& member : detail.value("members", ServerJson::array()))
            roles.push_back(member.at("role"));
        return roles;
    }

    // Must stay declared before the proxy, which is built from it: members are constructed in this
    // order and destroyed in reverse.
    SocialServer server;
    RecordingProxy proxy;
};

TEST_F(TeamsAndHonorWall, EachTeamOperationSendsItsRouteAndKeysAndHandsOnTheAnswerOrTheRefusalsMessage) {
    const Other ann = Register("ann"), bob = Register("bob"), cat = Register("cat");
    const std::string me = OrvantheCore::Instance()->userId;

    std::string blue;
    const CreateTeamRequest request = CreateTeamRequest::Builder()
                                          .TeamName("Blue Line")
                                          .MaxMemberCount(4)
                                          .TeamIcon("tram")
                                          .Description("All aboard")
                                          .RequiredLevel(0)
                                          .Build();
    EXPECT_EQ(Run([&](Answers& out) {
                  Teams::CreateTeam(
                      Host(), request,
                      [&](const Team& team) {
                          // Keeps the new team's id, which the rest of the test needs, before the
                          // answer is noted down.
                          blue = team.teamId;
                          TeamTo(out)(team);
                      },
                      RefusalTo(out));
              }),
              "Blue Line/1");
    ASSERT_FALSE(blue.empty());
    const ServerJson created = proxy.Bodies("/create_team").at(0);
    const ServerJson sent = ServerJson{{"teamName", "Blue Line"},
                                       {"maxMemberCount", 4},
                                       {"teamIcon", "tram"},
                                       {"description", "All aboard"},
                                       {"isPrivate", false},
                                       {"requiredLevel", 0},
                                       {"userId", me},
                                       {"ownerId", me},
                                       {"user_id", me}};
    // Compares key by key, so further keys in the request do no harm; a missing one reads as null
    // and fails. The privacy flag was never set on the builder, yet it must be sent as false.
    for (const auto& [key, value] : sent.items()) EXPECT_EQ(created.value(key, ServerJson()), value) << key;

    // Made after Blue Line, so the two orders differ: by name Blue comes first, by date the newer
    // Yellow does.
    const std::string yellow = server.Post("/create_team", {{"teamName", "Yellow"}}, bob.token).body.at("teamId");
    // Ann and Cat bring Blue Line to three members, which the cases below count down from.
    for (const Other* member : {&ann, &cat}) server.Post("/join_team", {{"teamId", blue}}, member->token);
    proxy.Clear();

    const auto team = [&](auto operation, auto... args) {
        // The returned function copies the operation and its arguments, because it is stored in
        // the table and called only after this helper has returned.
        return [=](Answers& out) { operation(Host(), args..., TeamTo(out), RefusalTo(out)); };
    };
    const auto list = [&](Teams::Filter filter) {
        return [=](Answers& out) {
            Teams::GetTeams(
                Host(), filter,
                [&out](const std::vector<Team>& teams) {
                    std::string names;
                    for (const Team& each : teams) names += (names.empty() ? "" : ", ") + each.teamName;
                    out.push_back(names);
                },
                RefusalTo(out));
        };
    };
    const UpdateTeamRequest update = UpdateTeamRequest::Builder().TeamId(blue).Description("Night line").Build();
    // The cases run in order on one team, each starting from what the last one left. Blue Line has
    // 3 members until the kick makes it 2, the ban 1 and leaving 0. Only then can the player join
    // Yellow, which was refused while still in Blue Line. Moving a case changes the answers of
    // those after it.
    const struct {
        const char* what;
        std::function<void(Answers&)> start;
        std::string route;
        ServerJson keys;
        std::string answer;
        /// The roles in the team after it, leader first, when they are looked at.
        std::vector<int> roles = {};
    } cases[] = {
        {"the list by name", list(Teams::Filter::ByName), "/teams", {{"filter", "name"}}, "Blue Line, Yellow"},
        {"the list by date", list(Teams::Filter::ByDate), "/teams", {{"filter", "date"}}, "Yellow, Blue Line"},
        {"a team", team(Teams::GetTeamDetail, blue), "/team_detail", {{"teamId", blue}}, "Blue Line/3"},
        {"no team",
         team(Teams::GetTeamDetail, std::string("gone")),
         "/team_detail",
         {{"teamId", "gone"}},
         "refused: There is no such team"},
        {"a second team",
         team(Teams::JoinTeam, yellow),
         "/join_team",
         {{"teamId", yellow}},
         "refused: The player is in a team already"},
        {"a promotion",
         team(Teams::PromoteMember, blue, ann.socialId),
         "/promote_member",
         {{"teamId", blue}, {"userId", ann.socialId}},
         "Blue Line/3",
         {2, 1, 0}},
        {"a demotion",
         team(Teams::DemoteMember, blue, ann.socialId),
         "/demote_member",
         {{"teamId", blue}, {"userId", ann.socialId}},
         "Blue Line/3",
         {2, 0, 0}},
        {"a demotion too far",
         team(Teams::DemoteMember, blue, ann.socialId),
         "/demote_member",
         {{"teamId", blue}, {"userId", ann.socialId}},
         "refused: A member cannot be demoted further"},
        {"a kick",
         team(Teams::KickMember, blue, cat.socialId),
         "/kick_member",
         {{"teamId", blue}, {"userId", cat.socialId}},
         "Blue Line/2",
         {2, 0}},
        {"a kick of someone outside",
         team(Teams::KickMember, blue, bob.socialId),
         "/kick_member",
         {{"teamId", blue}, {"userId", bob.socialId}},
         "refused: That player is not in this team"},
        {"a ban",
         team(Teams::BanMember, blue, ann.socialId),
         "/ban_member",
         {{"teamId", blue}, {"userId", ann.socialId}},
         "Blue Line/1",
         {2}},
        {"a change",
         team(Teams::UpdateTeam, update),
         "/update_team",
         {{"teamId", blue}, {"description", "Night line"}, {"teamName", nullptr}, {"ownerId", me}},
         "Blue Line/1"},
        {"the last one out", team(Teams::LeaveTeam, blue), "/leave_team", {{"teamId", blue}}, "Blue Line/0"},
        {"out again",
         team(Teams::LeaveTeam, blue),
         "/leave_team",
         {{"teamId", blue}},
         "refused: There is no such team"},
        {"another team", team(Teams::JoinTeam, yellow), "/join_team", {{"teamId", yellow}}, "Yellow/2"},
    };
    for (const auto& c : cases) {
        // Cleared in every round, so the single request found below belongs to this case.
        proxy.Clear();
        EXPECT_EQ(Run(c.start), c.answer) << c.what;
        const auto requests = proxy.Requests();
        ASSERT_EQ(requests.size(), 1u) << c.what;
        EXPECT_EQ(requests[0].route, c.route) << c.what;
        const ServerJson& body = requests[0].body;
        // A key that was not sent reads as "absent", which differs from null. The update case
        // relies on this: its teamName was left unset and must still be sent, as null.
        for (const auto& [key, value] : c.keys.items())
            EXPECT_EQ(body.value(key, ServerJson("absent")), value) << c.what;
        EXPECT_EQ(body.value("user_id", ""), me) << c.what << ": the envelope";
        // Team requests carry the user id without a request id; the honor wall's requests carry
        // both.
        EXPECT_FALSE(body.contains("requestId")) << c.what;
        // Read through Bob, who is not in the team, so the look changes nothing in it. In the
        // lists 2 is the leader, 1 a promoted member and 0 a plain one.
        if (!c.roles.empty()) EXPECT_EQ(Roles(blue, bob), c.roles) << c.what;
    }
    EXPECT_EQ(server.Post("/join_team", {{"teamId", blue}}, ann.token).status, 404) << "the team is closed";
}

TEST_F(TeamsAndHonorWall, APrivateTeamIsLeftOutOfTheListAndJoinedByItsId) {
    const Other ann = Register("ann");
    std::string hidden;
    const CreateTeamRequest request = CreateTeamRequest::Builder().TeamName("Night Owls").IsPrivate(true).Build();
    EXPECT_EQ(Run([&](Answers& out) {
                  Teams::CreateTeam(
                      Host(), request,
                      [&](const Team& team) {
                          hidden = team.teamId;
                          TeamTo(out)(team);
                      },
                      RefusalTo(out));
              }),
              "Night Owls/1");
    // The fallback is the opposite of the expected value, so a request without the key fails. The
    // update check further down does the same with true.
    EXPECT_EQ(proxy.Bodies("/create_team").at(0).value("isPrivate", false), true);
    // A public team gives the list something to show, so a missing "Night Owls" cannot be mistaken
    // for an empty answer.
    server.Post("/create_team", {{"teamName", "Open Door"}}, ann.token);
    EXPECT_EQ(Run([&](Answers& out) {
                  Teams::GetTeams(
                      Host(), Teams::Filter::ByName,
                      [&out](const std::vector<Team>& teams) {
                          std::string names;
                          for (const Team& each : teams) names += (names.empty() ? "" : ", ") + each.teamName;
                          out.push_back(names);
                      },
                      RefusalTo(out));
              }),
              "Open Door");
    const Other bob = Register("bob");
    // Being private only hides the team: Bob gets in with the id alone, which makes two members.
    EXPECT_EQ(server.Post("/join_team", {{"teamId", hidden}}, bob.token).body.value("memberCount", 0), 2);

    // An update that makes it public again puts it on the list.
    const UpdateTeamRequest open = UpdateTeamRequest::Builder().TeamId(hidden).IsPrivate(false).Build();
    Run([&](Answers& out) { Teams::UpdateTeam(Host(), open, TeamTo(out), RefusalTo(out)); });
    EXPECT_EQ(proxy.Bodies("/update_team").at(0).value("isPrivate", true), false);
    // Both teams are public now, so the server lists two.
    EXPECT_EQ(server.Post("/teams", {{"filter", "name"}}, bob.token).body.at("teams").size(), 2u);
}

TEST_F(TeamsAndHonorWall, AnotherPlayersRecordIsFetchedOnceARunAndARefusalIsToldApart) {
    const Other ann = Register("ann");
    // Saved on the server directly, so the name and badge can reach the client only through the
    // fetch.
    server.Post("/proxy/api/v1/player/save", {{"playerName", "Ann Rail"}, {"badge", 3}}, ann.token);
    std::vector<std::string> answers;
    std::vector<const Player*> records;
    const auto fetch = [&](const std::string& socialId) {
        Social::GetPlayer(
            Host(), socialId,
            [&](const Player& player) {
                // Keeps the address and not a copy, to show later that two calls were handed the
                // same object.
                records.push_back(&player);
                answers.push_back(fmt::format("{}/{}/{}", player.playerName, player.socialId, player.badge));
            },
            [&](const std::string& error) { answers.push_back("refused: " + error); },
            [&](const std::string& error) { answers.push_back("no answer: " + error); });
    };
    const std::string ann_record = fmt::format("Ann Rail/{}/3", ann.socialId);

    // Two asks before the first answer both go out; once it has come, the cached record answers at once.
    fetch(ann.socialId);
    fetch(ann.socialId);
    FinishRequests();
    EXPECT_EQ(proxy.Routes().size(), 2u);
    // No FinishRequests follows: the cached record has to be handed over before the call returns.
    fetch(ann.socialId);
    EXPECT_EQ(answers, (std::vector<std::string>{ann_record, ann_record, ann_record}));
    EXPECT_EQ(proxy.Routes().size(), 2u) << "nothing is sent for a cached record";
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1], records[2]) << "the cached record itself";
    EXPECT_EQ(proxy.Routes().at(0), "player/" + ann.socialId + "/detail");

    answers.clear();
    proxy.Clear();
    fetch("0000000000000000");
    FinishRequests();
    EXPECT_EQ(answers, std::vector<std::string>{"refused: There is no such player"});
    // Asked again after a refusal, this must send a second request, since a player unknown now may
    // exist later.
    fetch("0000000000000000");
    FinishRequests();
    EXPECT_EQ(proxy.Routes().size(), 2u) << "a refusal is not cached";
}

TEST_F(TeamsAndHonorWall, AGrantedHonorStandsOnTheWallWithThePlayerAndAnUnknownOneIsRefused) {
    // Taken before the grant, so the unlock time has to lie between this and the time at the end.
    const int64_t before = UnixNow();
    std::vector<std::string> answers;
    const auto grant = [&](int id) {
        HonorWall::GrantHonor(
            Host(), id, [&] { answers.push_back("granted"); },
            [&](const std::string& error) { answers.push_back("refused: " + error); });
        // Waits inside the helper, so the first grant is answered before the second is sent and
        // the order of answers is fixed.
        FinishRequests();
    };
    grant(12);
    grant(99);
    EXPECT_THAT(answers, testing::ElementsAre("granted", "refused: There is no such honor"));
    const auto grants = proxy.Bodies("honorwall/grant");
    ASSERT_EQ(grants.size(), 2u);
    EXPECT_EQ(grants[0].at("id"), 12);
    // A missing request id reads as 0 and fails the comparison.
    EXPECT_GT(grants[0].value("requestId", int64_t{0}), 0) << "the envelope with a request id";
    EXPECT_EQ(grants[0].value("user_id", ""), OrvantheCore::Instance()->userId);

    std::vector<Honor> wall;
    // Both callbacks count, so a total of 1 means a single answer, and the filled wall shows that
    // it was the success.
    int calls = 0;
    HonorWall::GetHonors(
        Host(),
        [&](const std::vector<Honor>& honors) {
            wall = honors;
            ++calls;
        },
        [&](const std::string&) { ++calls; });
    FinishRequests();
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(proxy.Bodies("honorwall").size(), 1u);
    EXPECT_GT(proxy.Bodies("honorwall")[0].value("requestId", int64_t{0}), 0);
    // Only honor 12 stands here; the refused 99 left nothing behind.
    ASSERT_EQ(wall.size(), 1u);
    EXPECT_EQ(wall[0].id, 12);
    EXPECT_EQ(wall[0].name, "Legend");
    EXPECT_EQ(wall[0].social_id, Social::GetPlayer().socialId);
    EXPECT_EQ(wall[0].player_name, Social::GetPlayer().playerName);
    EXPECT_GE(wall[0].unlocked_at, before);
    EXPECT_LE(wall[0].unlocked_at, UnixNow());
}

// The wall's own requests tell the backend's refusal from a backend that does not answer.
TEST_F(TeamsAndHonorWall, TheWallsRequestsTellARefusalFromASuccess) {
    std::vector<std::string> answers;
    const auto to = [&](std::string what) {
        // The label is copied because it is a parameter that ends with this call, while the list
        // is shared by reference and outlives the requests.
        return [&answers, what](const std::string& text) { answers.push_back(what + ": " + text); };
    };
    // The refused grant goes first. The later count of one honor then shows that it added nothing
    // to the wall.
    HonorWallInternal::GrantHonor(Host(), 99, [&] { answers.push_back("granted"); }, to("refused"), to("no answer"));
    FinishRequests();
    HonorWallInternal::GrantHonor(Host(), 12, [&] { answers.push_back("granted"); }, to("refused"), to("no answer"));
    // Each answered in turn, so that the server cannot take them in another order.
    FinishRequests();
    HonorWallInternal::GetHonors(
        Host(), [&](const std::vector<Honor>& honors) { answers.push_back(fmt::format("{} honors", honors.size())); },
        to("refused"), to("no answer"));
    FinishRequests();
    EXPECT_THAT(answers, testing::ElementsAre("refused: There is no such honor", "granted", "1 honors"));
}

/// The honor wall's client with a backend address where nothing listens (port 1 of the loopback address).
class HonorWallWithoutBackend : public SceneTest {
protected:
    HonorWallWithoutBackend() {
        options.compose = InstallPublisherSdk;
        options.settings["social_host"] = "http://127.0.0.1:1";
    }
};

TEST_F(HonorWallWithoutBackend, NoAnswerIsAnErrorAndNoRefusal) {
    std::vector<std::string> answers;
    const auto to = [&](std::string what) {
        return [&answers, what](const std::string& text) { answers.push_back(what + ": " + text); };
    };
    HonorWallInternal::GetHonors(
        Host(), [&](const std::vector<Honor>&) { answers.push_back("honors"); }, to("refused"), to("no answer"));
    // Sent while the first request may still be open. Either may be answered first, so the checks
    // below look at the number and the wording, not the order.
    HonorWallInternal::GrantHonor(Host(), 12, [&] { answers.push_back("granted"); }, to("refused"), to("no answer"));
    FinishRequests();
    ASSERT_EQ(answers.size(), 2u);
    // The prefix "no answer: " is 11 characters long, so a longer string proves that a reason
    // follows it.
    for (const std::string& answer : answers)
        EXPECT_TRUE(answer.starts_with("no answer: ") && answer.size() > 11) << answer;
}

// A backend that spells its keys in another letter case is read all the same, refusals included.
TEST_F(TeamsAndHonorWall, AnswersAreReadWhateverTheLetterCaseOfTheirKeys) {
    // Switched on after SetUp, so the player was made known with the keys in their usual case and
    // only this test's own answers are changed.
    proxy.FlipKeyCase(true);
    std::string id;
    EXPECT_EQ(Run([&](Answers& out) {
                  Teams::CreateTeam(
                      Host(), CreateTeamRequest::Builder().TeamName("Blue Line").MaxMemberCount(4).Build(),
                      [&](const Team& team) {
                          id = team.teamId;
                          TeamTo(out)(team);
                      },
                      RefusalTo(out));
              }),
              "Blue Line/1");
    // The id is read from the answer too, so it would stay empty if its key were not recognised.
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(
        Run([&](Answers& out) {
            Teams::GetTeams(
                Host(), Teams::Filter::ByName,
                [&out](const std::vector<Team>& teams) {
                    // Any number of teams other than one is reported as a count, so a failure
                    // shows what came back.
                    out.push_back(teams.size() == 1 ? teams[0].teamName : "teams: " + std::to_string(teams.size()));
                },
                RefusalTo(out));
        }),
        "Blue Line");
    EXPECT_EQ(Run([&](Answers& out) { Teams::GetTeamDetail(Host(), "gone", TeamTo(out), RefusalTo(out)); }),
              "refused: There is no such team");

    std::vector<Honor> wall;
    // Both callbacks are left empty, which the client has to accept; the wall fetched below shows
    // that the grant went through.
    HonorWall::GrantHonor(Host(), 12, {}, {});
    // The grant is answered before the wall is asked for, so that the server cannot take them in the other order.
    FinishRequests();
    HonorWall::GetHonors(Host(), [&](const std::vector<Honor>& honors) { wall = honors; }, {});
    FinishRequests();
    ASSERT_EQ(wall.size(), 1u);
    EXPECT_EQ(wall[0].id, 12);
    EXPECT_EQ(wall[0].name, "Legend");
    EXPECT_EQ(wall[0].social_id, Social::GetPlayer().socialId);
    EXPECT_GT(wall[0].unlocked_at, 0);
}

TEST_F(TeamsAndHonorWall, WithoutTheServerEveryOperationHearsWhyOnce) {
    // Stopped only now, because SetUp needs the server to make the player known.
    server.Stop();
    std::vector<std::string> errors;
    const auto failure = [&](const std::string& error) { errors.push_back(error); };
    // A success callback fails the test at once. The ids below need not exist, as no server is
    // there to look them up.
    Teams::GetTeams(Host(), Teams::Filter::ByDate, [&](const std::vector<Team>&) { ADD_FAILURE(); }, failure);
    Teams::KickMember(Host(), "t", "m", [&](const Team&) { ADD_FAILURE(); }, failure);
    HonorWall::GetHonors(Host(), [&](const std::vector<Honor>&) { ADD_FAILURE(); }, failure);
    HonorWall::GrantHonor(Host(), 1, [&] { ADD_FAILURE(); }, failure);
    FinishRequests();
    // Four operations and four errors: one that stayed silent or reported twice would change the
    // count.
    ASSERT_EQ(errors.size(), 4u);
    for (const std::string& error : errors) EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace game
