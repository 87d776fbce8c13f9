#include "core/registry/ServiceLocator.h"
#include "core/wallet/IWalletAPI.h"
#include "play/BoardTest.h"
#include "social/endgame/EndGameLeaderboardController.h"
#include "social/leaderboard/TournamentManager.h"
#include "support/RecordingProxy.h"
#include "support/SocialServer.h"

namespace game {
namespace {

using Json = nlohmann::json;

constexpr int kTournament = 2;
constexpr int64_t kDay = 86400;

/// The end-game tournament whose first edition began at `anchor` and lasts a day.
Json Plan(int64_t anchor) {
    return Json::array({{{"id", kTournament}, {"anchor", anchor}, {"period", kDay}}});
}

/// The end game on a road of five regular levels and two new ones, against the real social server. Level 8 is hard.
class EndGameTest : public BoardTest {
protected:
    EndGameTest() : anchor(UnixNow() - 60), server(0, Plan(anchor)) {
        setenv("ALL_ABOARD_GAME_SECRET", std::string(kTestGameSecret).c_str(), 1);
        options.settings["social_host"] = server.Url();
        Config(R"({"is_leaderboard_active": true, "tournament_update_interval": 1})");
    }

    /// Boots at that level with that many of the new levels played, and waits for the home screen's steps.
    void OpenEndGame(int level, int played) {
        levelNumber = level + 3;
        Provide({TestLevel({"RR"}, "R2")});
        Config(R"({"ENDGAME_LEVEL_PROGRESSION": {"BaseProgressionConfigEndGame": {"IsActive": true,
                     "EndGameTournamentId": 2, "Rewards": [2500, 1500, 1000], "Trophies": [1, 3, 5],
                     "Order": "9001,9001,9001,9001,9001", "NewLevelOrder": "9001,9001", "EndGameLoopOrder": "9001"}},
                   "LEVELS_DIFFICULTY_22.0": {"HardLevels": {"MinLevel": 0, "LastNumbers": [8]}}})");
        options.preferences["LEVEL"] = level;
        options.preferences["ENDGAME_LEVEL"] = played;
        Boot();
        WaitForHomeSteps();
    }

    void Win() {
        PlayHomeRoadLevel();
        WaitForHomeSteps();
    }

    /// Runs frames, with the requests answered, until the condition holds, for at most that many seconds.
    bool WaitReal(const std::function<bool()>& condition, double seconds = 30, bool finishRequests = true) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // As long in the game's time too: on a busy machine frames come slowly, and the game's retries wait for
        // its own clock.
        for (int frame = 0; !condition(); ++frame) {
            if (std::chrono::steady_clock::now() > end && frame > seconds * 60) return false;
            Step();
            if (finishRequests) FinishRequests();
        }
        return true;
    }

    std::string Token() const { return Prefs().GetString("SocialDataStorePlayerToken"); }
    static Json Edition(int64_t schedule) { return {{"tournamentId", kTournament}, {"scheduleID", schedule}}; }

    /// The player's score in the edition, as the server keeps it; -1 when it lists none.
    int64_t ServerScore(int64_t schedule = 1) {
        const auto board = server.Post("/proxy/api/v1/tournament/get_board", Edition(schedule), Token());
        if (board.status != 200) return -1;
        for (const Json& row : board.body.at("boardPlayers"))
            if (row.at("playerName") != "Rival") return row.at("score").get<int64_t>();
        return -1;
    }

    /// From "Enter" on the home screen, joins through the join screen.
    void Join() {
        // Until the tournaments have come, a tap on "Enter" only says that it could not join: on a busy machine they
        // may come after the home screen's steps.
        ASSERT_TRUE(WaitReal([] {
            return TournamentManager::IsInitialized() &&
                   TournamentManager::GetTournamentById(Service<EndGameLeaderboardController>()->tournamentId);
        }));
        TapButton("EndGameJoinButton");
        TapButton("EnterButton");
        ASSERT_TRUE(WaitReal([&] { return CanTap("EndGameLeaderBoardButton"); })) << Screen();
    }

    /// A rival who joined the edition with that score.
    void Rival(const std::string& name, int64_t score) {
        const std::string token = server.Register(name);
        server.Post("/proxy/api/v1/player/save", {{"playerName", "Rival"}}, token);
        server.Post("/proxy/api/v1/tournament/join", Edition(1), token);
        server.Post("/proxy/api/v1/tournament/score",
                    {{"tournamentId", kTournament}, {"scheduleID", 1}, {"score", score}}, token);
    }

    /// Ends the first edition: the server comes back with a plan in which it is a day older.
    void EndEdition() {
        server.Stop();
        server.SetTournaments(Plan(anchor - kDay));
        server.Start();
    }

    int Coins() const { return Service<IWalletAPI>()->GetBalance(Currency::Coins); }

    int64_t anchor;
    SocialServer server;
};

TEST_F(EndGameTest, TheNewLevelsLeadToTheTournamentWhoseHardWinsEarnThreeTrophies) {
    OpenEndGame(6, 0);
    EXPECT_TRUE(Sees("Play 2 Levels")) << Screen();
    Win();
    EXPECT_TRUE(Sees("Play 1 Level")) << Screen();
    Win();
    ASSERT_TRUE(WaitReal([&] { return Sees("Enter"); })) << Screen();
    EXPECT_EQ(server.Post("/proxy/api/v1/tournament/mine", Json::object(), Token()).body.at("myTournamentIds").size(),
              0u);

    Join();
    EXPECT_FALSE(Sees("Enter")) << "the join button leaves once the player is in";
    EXPECT_EQ(server.Post("/proxy/api/v1/tournament/mine", Json::object(), Token()).body.at("myTournamentIds"),
              Json::parse(R"([{"tournamentId": 2, "scheduleId": 1}])"));
    EXPECT_EQ(Prefs().GetInt("leaderboard_endgame_tournament_lastjoinlevel"), 2);
    EXPECT_EQ(EventsNamed("endgame_tournament_started").size(), 1u);

    Win();  // level 8, a hard one
    EXPECT_TRUE(WaitReal([&] { return Sees("+3"); })) << Screen();
    EXPECT_TRUE(WaitReal([&] { return ServerScore() == 3; }));
    const auto earned = EventsNamed("endgame_trophy_earned");
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0]["params"]["amount"].AsInt(), 3);
    EXPECT_EQ(Prefs().GetInt("leaderboard_end_game_played_level_count"), 1);

    TapButton("EndGameLeaderBoardButton");
    ASSERT_TRUE(WaitReal([&] { return Sees("3") && Sees("TROPHY TOURNAMENT"); })) << Screen();
    TapButton("EndGameInfoButton");
    WaitForText("A hard level earns 3 trophies");
}

// A player in the tournament starts without the server: the home screen still shows its tournament, a won level still
// earns its trophies, and they reach the server once it is back.
TEST_F(EndGameTest, AStartWithoutTheServerKeepsThePlayerInTheTournament) {
    // The device's clock is the server's, which dates the trophies won offline.
    options.clock.start = DateTime::FromUnixMilliseconds(UnixNow() * 1000);
    OpenEndGame(8, 2);
    Join();
    ShutDown();

    server.Stop();
    Boot();
    WaitForHomeSteps();
    EXPECT_TRUE(WaitReal([&] { return CanTap("EndGameLeaderBoardButton"); }, 10)) << Screen();
    EXPECT_FALSE(Sees("Enter")) << "no join button for a player who is in";
    Win();  // level 8, a hard one
    EXPECT_TRUE(WaitReal([&] { return Sees("+3"); }, 10)) << Screen();
    const std::string key = "OfflineScores_Tournament_2_1";
    ASSERT_TRUE(Prefs().HasKey(key)) << "the trophies wait";
    EXPECT_EQ(Json::parse(Prefs().GetString(key))[0].at("Score"), 3);

    server.Start();
    EXPECT_TRUE(WaitReal([&] { return ServerScore() == 3; })) << ServerScore();
    EXPECT_TRUE(WaitReal([&] { return !Prefs().HasKey(key); }));
    for (int second = 0; second < 3; ++second) WaitReal([] { return false; }, 1);
    EXPECT_EQ(ServerScore(), 3) << "counted once";
}

/// What the reward panel shows and pays for a final board.
struct ResultCase {
    std::vector<int64_t> rivals;
    int64_t player;
    std::string place;
    std::string button;
    int coins;
    std::string event;
};

class EndGameResultTest : public EndGameTest, public testing::WithParamInterface<ResultCase> {};

TEST_P(EndGameResultTest, TheFinishedTournamentShowsThePlaceAndPaysItOnceOnTheClaim) {
    const ResultCase& result = GetParam();
    OpenEndGame(8, 2);
    Join();
    int rival = 0;
    for (const int64_t score : result.rivals) Rival(fmt::format("rival-{}", rival++), score);
    server.Post("/proxy/api/v1/tournament/score",
                {{"tournamentId", kTournament}, {"scheduleID", 1}, {"score", result.player}}, Token());
    const int before = Coins();

    EndEdition();
    ASSERT_TRUE(WaitReal([&] { return Sees("RESULTS") && CanTap(result.button); })) << Screen();
    EXPECT_TRUE(Sees(result.place)) << Screen();
    EXPECT_FALSE(Sees("#-1"));
    EXPECT_EQ(EventsNamed("endgame_results_open").size(), 1u);
    TapButton(result.button);
    ASSERT_TRUE(WaitReal([&] { return !Sees("RESULTS"); })) << Screen();
    EXPECT_EQ(Coins(), before + result.coins) << "paid on the claim's answer, before any coin lands";

    const auto tapped = EventsNamed(result.event);
    ASSERT_EQ(tapped.size(), 1u);
    if (result.coins > 0) EXPECT_EQ(tapped[0]["params"]["reward_amount"].AsInt(), result.coins);
    EXPECT_TRUE(
        server.Post("/proxy/api/v1/tournament/result", Json::object(), Token()).body.at("myTournamentResults").empty());

    // Once claimed, the result does not come back, after a restart either.
    Restart();
    WaitForHomeSteps();
    for (int second = 0; second < 3; ++second) WaitReal([] { return false; }, 1);
    EXPECT_FALSE(Sees("RESULTS"));
    EXPECT_EQ(Coins(), before + result.coins);
}

INSTANTIATE_TEST_SUITE_P(Places, EndGameResultTest,
                         testing::Values(
                             // Equal scores share a place and the next score takes the next one.
                             ResultCase{{30, 30}, 20, "#2", "Claim", 1500, "endgame_reward_claim"},
                             ResultCase{{30, 25, 20}, 10, "#4", "Continue", 0, "endgame_continue_clicked"}),
                         [](const testing::TestParamInfo<ResultCase>& info) { return info.param.button; });

TEST_F(EndGameTest, TheClaimWaitsForTheFinalBoard) {
    OpenEndGame(8, 2);
    Join();
    Rival("rival", 30);
    server.Post("/proxy/api/v1/tournament/score", {{"tournamentId", kTournament}, {"scheduleID", 1}, {"score", 40}},
                Token());
    const int before = Coins();

    EndEdition();
    // The board is asked for a frame after the panel opens: without a server then, it cannot come.
    ASSERT_TRUE(WaitReal([&] { return Sees("RESULTS"); }, 30, /*finishRequests=*/false)) << Screen();
    server.Stop();
    WaitReal([] { return false; }, 2);
    EXPECT_TRUE(Sees("The results are on their way.")) << Screen();
    EXPECT_FALSE(CanTap("Claim")) << "nothing is settled on a board that has not arrived";
    EXPECT_FALSE(CanTap("Continue"));

    server.Start();
    ASSERT_TRUE(WaitReal([&] { return CanTap("Claim"); })) << Screen();
    EXPECT_TRUE(Sees("#1"));
    TapButton("Claim");
    ASSERT_TRUE(WaitReal([&] { return !Sees("RESULTS"); })) << Screen();
    EXPECT_EQ(Coins(), before + 2500);
}

TEST_F(EndGameTest, AKillAtAnyFrameOfTheClaimPaysThePlaceOnce) {
    for (const int frames : {0, 1, 5, 60}) {
        SCOPED_TRACE(frames);
        // Each player of its own folder plays the first edition again; those before it stay on its board.
        anchor = UnixNow() - 60;
        server.Stop();
        server.SetTournaments(Plan(anchor));
        server.Start();
        OpenEndGame(8, 2);
        Join();
        Rival(fmt::format("rival-{}", frames), 30);
        const int before = Coins();
        EndEdition();
        ASSERT_TRUE(WaitReal([&] { return CanTap("Claim"); })) << Screen();
        EXPECT_TRUE(Sees("#2"));
        TapButton("Claim");
        for (int frame = 0; frame < frames; ++frame) Step();
        Kill();

        Restart();
        WaitForHomeSteps();
        ASSERT_TRUE(WaitReal([&] { return Coins() == before + 1500 && !Sees("RESULTS"); })) << Screen();
        for (int second = 0; second < 3; ++second) WaitReal([] { return false; }, 1);
        EXPECT_EQ(Coins(), before + 1500) << "paid once";
        EXPECT_FALSE(Prefs().HasKey("end_game_pending_claim"));
        ShutDown();
        options.dataFolder = folder / fmt::format("data{}", frames);
    }
}

/// The end game behind a proxy that can refuse a request in the backend's place.
class EndGameRefusalTest : public EndGameTest {
protected:
    EndGameRefusalTest() : proxy(server) { options.settings["social_host"] = proxy.Url(); }

    RecordingProxy proxy;
};

TEST_F(EndGameRefusalTest, AClaimWhoseAnswerWasLostOutlivesRefusalsThatMayPassAndIsPaidOnce) {
    OpenEndGame(8, 2);
    Join();
    Rival("rival", 10);
    server.Post("/proxy/api/v1/tournament/score", {{"tournamentId", kTournament}, {"scheduleID", 1}, {"score", 20}},
                Token());
    const int before = Coins();
    EndEdition();
    ASSERT_TRUE(WaitReal([&] { return CanTap("Claim"); })) << Screen();
    EXPECT_TRUE(Sees("#1"));
    // The backend settles the claim, and the game is killed before it reads the answer.
    proxy.DelayAnswers("tournament/result/claim", std::chrono::seconds(5));
    TapButton("Claim");
    ASSERT_TRUE(WaitReal([&] { return !proxy.Bodies("tournament/result/claim").empty(); }, 30, false));
    ASSERT_TRUE(WaitReal(
        [&] {
            return server.Post("/proxy/api/v1/tournament/result", Json::object(), Token())
                .body.at("myTournamentResults")
                .empty();
        },
        10, false));
    Kill();
    proxy.DelayAnswers("tournament/result/claim", {});

    // Each passing refusal of the claim sent again leaves it stored, unpaid, for the next start.
    for (const auto& [status, code, message] :
         {std::tuple{429, 4290, "Too many requests from this player: wait a moment"},
          std::tuple{500, 5000, "The server failed"}, std::tuple{503, 5000, "The server is restarting"}}) {
        SCOPED_TRACE(status);
        const size_t sent = proxy.ErrorCodes("tournament/result/claim").size();
        proxy.RefuseNext("tournament/result/claim", status, code, message);
        Restart();
        ASSERT_TRUE(WaitReal([&] { return proxy.ErrorCodes("tournament/result/claim").size() > sent; }));
        for (int frame = 0; frame < 30; ++frame) Step();
        EXPECT_EQ(proxy.ErrorCodes("tournament/result/claim").back(), code);
        EXPECT_TRUE(Prefs().HasKey("end_game_pending_claim"));
        EXPECT_EQ(Coins(), before);
    }

    Restart();
    ASSERT_TRUE(WaitReal([&] { return Coins() == before + 2500; })) << Screen();
    EXPECT_EQ(proxy.ErrorCodes("tournament/result/claim").back(), 0) << "acknowledged again";
    const auto claims = proxy.Bodies("tournament/result/claim");
    EXPECT_TRUE(std::ranges::all_of(claims, [&](const Json& claim) {
        return claim.at("requestId") == claims[0].at("requestId");
    })) << "one id for every try";
    EXPECT_FALSE(Prefs().HasKey("end_game_pending_claim"));
    for (int second = 0; second < 3; ++second) WaitReal([] { return false; }, 1);
    EXPECT_EQ(Coins(), before + 2500) << "paid once";

    // A refusal that settles the claim ends it: nothing is owed to a claim that the backend will never take.
    Prefs().SetString("end_game_pending_claim", R"({"tournamentId": 2, "scheduleId": 1, "requestId": 77, "rank": 1,
        "reward": 2500})");
    Step();
    Restart();
    ASSERT_TRUE(WaitReal([&] { return !Prefs().HasKey("end_game_pending_claim"); })) << "4007, claimed already";
    EXPECT_EQ(proxy.ErrorCodes("tournament/result/claim").back(), 4007);
    EXPECT_EQ(Coins(), before + 2500);
}

TEST_F(EndGameTest, WithoutTheSocialClientTheJoinButtonStillAnswersItsTap) {
    Config(R"({"is_leaderboard_active": false})");
    OpenEndGame(7, 1);
    TapButton("EndGameJoinButton");
    WaitForText("Play 1 level to join the");
    TapButton("KeepPlayingButton");
    EXPECT_FALSE(Sees("Play 1 level to join the"));

    server.Stop();
    Win();
    ASSERT_TRUE(Sees("Enter")) << Screen();
    TapButton("EndGameJoinButton");
    EXPECT_TRUE(WaitReal([&] { return Sees("Please check your internet connection!"); })) << Screen();
}

// A join screen opened while the server lists no such tournament: "Enter" says that it could not join and stays.
TEST_F(EndGameTest, AnEnterThatFindsNoTournamentSaysSoAndStays) {
    server.Stop();
    server.SetTournaments(Json::array());
    server.Start();
    OpenEndGame(8, 2);
    TapButton("EndGameJoinButton");
    ASSERT_TRUE(WaitReal([&] { return CanTap("EnterButton"); })) << Screen();
    TapButton("EnterButton");
    EXPECT_TRUE(WaitReal([&] { return Sees("No connection. Try again!"); }, 2)) << Screen();
    ExpectTidyScreen("no-tournament");
    EXPECT_TRUE(WaitReal([&] { return CanTap("EnterButton"); }, 3)) << Screen();
}

}  // namespace
}  // namespace game
