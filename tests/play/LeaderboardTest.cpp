/*
 * Plays the game against a real social server and checks the outcome from both ends: a test drives
 * the game's screens, then asks the server what it stored, using the player token that the game
 * saved in its preferences. The fixture starts the server and points the game's options at it, so
 * a test adds its own settings before it opens the home screen. Answers arrive while frames run,
 * so the waiting helpers flush the requests and poll. A second fixture adds a tournament plan and
 * a short polling interval for the weekly board.
 */
#include "core/registry/ServiceLocator.h"
#include "devtools/panel/DebugPanel.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "play/BoardTest.h"
#include "social/backend/Social.h"
#include "social/leaderboard/LeaderboardMediator.h"
#include "social/leaderboard/TournamentManager.h"
#include "support/SocialServer.h"

namespace game {
namespace {

using Json = nlohmann::json;

/// The game against the real social server, with leaderboards on.
class LeaderboardTest : public BoardTest {
protected:
    /// `tournaments` is the server's tournament plan, when it is not null.
    explicit LeaderboardTest(const Json& tournaments = nullptr) : server(0, tournaments) {
        // The last argument replaces a value already set in the environment, so the test secret is
        // used whatever the shell holds.
        setenv("ALL_ABOARD_GAME_SECRET", std::string(kTestGameSecret).c_str(), 1);
        options.settings["social_host"] = server.Url();
        Config(R"({"is_leaderboard_active": true})");
    }

    /// Plays the level on the home road to its win, comes back and lets the scores reach the server.
    void Win() {
        // The order matters: the level must be won and the home steps done before the flush, so
        // that requests raised on the way back are flushed too.
        PlayHomeRoadLevel();
        WaitForHomeSteps();
        FinishRequests();
    }

    static Ref<LaunchpadMediator> Home() { return Service<LaunchpadMediator>(); }

    /// The player's score on a board, as the server keeps it.
    int64_t ServerScore(int board) {
        // The flush comes before the token is read, because a registration still under way may be
        // what stores it. Without a token, or without a score in the answer, the result is -1,
        // which keeps "no player or no answer" apart from the 0 of a known player who has no
        // points.
        FinishRequests();
        const std::string token = Prefs().GetString("SocialDataStorePlayerToken");
        if (token.empty()) return -1;
        return server.Post("/proxy/api/v1/leaderboard/get_user", {{"leaderboardId", board}}, token)
            .body.value("score", int64_t{-1});
    }

    // Asks the server anew at each try, so it suits scores that are still on their way. Waiting
    // for 0 would prove little, as a new player's board reads 0 from the start.
    bool WaitForServerScore(int board, int64_t score) {
        return WaitUntil([&] { return ServerScore(board) == score; });
    }

    /// Runs frames until the condition holds, for at most that many seconds of real time.
    bool WaitReal(const std::function<bool()>& condition, double seconds = 20) {
        // The deadline is in real time because the server runs on the real clock, whatever time
        // the game's frames count. The condition is tested before the deadline, so one that
        // already holds returns true without running a frame, and one that never holds turns the
        // call into a plain delay.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            FinishRequests();
        }
        return true;
    }

    // Built after the BoardTest part and before the constructor's body, which is why the body can
    // already ask for its address.
    SocialServer server;
};

/// The weekly tournament as tournament 5, whose current edition is schedule 7, for a day.
Json WeeklyPlan() {
    // The anchor lies a minute back, so the first period of 86400 seconds is running and the
    // edition is 7 + 0 = 7. It has 86340 seconds left, so no test here sees it roll over to
    // schedule 8.
    return Json::array({{{"id", 5}, {"anchor", UnixNow() - 60}, {"period", 86400}, {"first_schedule", 7}}});
}

class WeeklyTest : public LeaderboardTest {
protected:
    // The tournament id has to match the plan's 5. The interval of 1 makes the game poll often
    // enough for a test to wait for a poll, or for several.
    WeeklyTest() : LeaderboardTest(WeeklyPlan()) {
        Config(R"({"weekly_leaderboard_config": {"IsActive": true, "WeeklyTournamentId": 5,
            "WeeklyTournamentStartLevel": 12}, "tournament_update_interval": 1})");
    }

    // Reads the server's own view of the player's tournaments, independent of what the game
    // believes. Callers use at(), which throws if the answer holds no list.
    Json Mine() {
        return server
            .Post("/proxy/api/v1/tournament/mine", Json::object(), Prefs().GetString("SocialDataStorePlayerToken"))
            .body;
    }
    int64_t WeeklyScore() {
        const auto board = server.Post("/proxy/api/v1/tournament/get_board", {{"tournamentId", 5}, {"scheduleID", 7}},
                                       Prefs().GetString("SocialDataStorePlayerToken"));
        // The first row is the player's, since nobody else joins this tournament. A refused
        // request or an empty board gives -1, so a joined player with no wins still reads as 0.
        return board.status == 200 && !board.body.at("boardPlayers").empty()
                   ? board.body.at("boardPlayers")[0].at("score").get<int64_t>()
                   : -1;
    }
};

TEST_F(LeaderboardTest, TheAllTimeBoardHoldsTheLevelReachedAndEachWinRaisesIt) {
    OpenHome(7);
    ASSERT_TRUE(WaitForServerScore(4, 7)) << "the start sets the level reached";
    EXPECT_FALSE(Social::GetPlayer().socialId.empty());
    Win();
    EXPECT_TRUE(WaitForServerScore(4, 8));
    EXPECT_EQ(ServerScore(5), 0) << "the monthly board is off";
}

TEST_F(LeaderboardTest, TheDeveloperGateKeepsItsPlayOffTheBoards) {
    // The gate, the board that wins count on, and what the server holds after the start and after a win.
    const std::tuple<bool, int, int64_t, int64_t> cases[] = {
        {false, 4, 7, 8},
        {true, 4, 0, 0},
        {true, 5, 0, 0},
    };
    // Taken after the fixture's constructor, so it includes the active leaderboard. Each case puts
    // it back before its own settings, so that a gate or a monthly board turned on for one case
    // does not reach the next.
    const TextTable remote = options.remote;
    for (const auto& [gate, board, afterStart, afterWin] : cases) {
        const std::string name = fmt::format("gate {}, board {}", gate ? "open" : "closed", board);
        SCOPED_TRACE(name);
        // A player of its own for each.
        options.dataFolder = folder / fmt::format("data-{}-{}", gate, board);
        options.remote = remote;
        if (gate) Config(R"({"ENABLE_DEV_TOOLS": true})");
        if (board == 5)
            Config(R"({"leaderboard_config": {"MonthlyTournamentConfig": {"IsActive": true, "TournamentId": 5}}})");
        OpenHome(7);
        // The token shows that the player is registered even with the gate open. Without it
        // ServerScore would give -1, and the expected 0 could not be told from a player the server
        // never met.
        ASSERT_TRUE(WaitReal([&] { return !Prefs().GetString("SocialDataStorePlayerToken").empty(); }));

        // The key is pressed in every case; behind a closed gate it must do nothing. The second
        // press below closes the panel only where the first could open it.
        PressWindowKey(DebugPanel::kToggleKey);
        Step();
        EXPECT_EQ(DebugPanel::IsStarted(), gate);
        EXPECT_EQ(Sees("_GAME"), gate) << "the panel shows only behind the gate";
        if (gate) PressWindowKey(DebugPanel::kToggleKey);

        // Only a positive score is worth waiting for. An expected 0 is read directly, after
        // ServerScore has flushed the game's requests.
        if (afterStart > 0) EXPECT_TRUE(WaitForServerScore(board, afterStart));
        EXPECT_EQ(ServerScore(board), afterStart) << "the level reached at the start";
        Win();
        if (afterWin > 0) EXPECT_TRUE(WaitForServerScore(board, afterWin));
        EXPECT_EQ(ServerScore(board), afterWin) << "a won level's score";
        ShutDown();
    }
}

TEST_F(LeaderboardTest, TheMonthlyBoardCountsWinsAndTakesNoLevel) {
    Config(R"({"leaderboard_config": {"MonthlyTournamentConfig": {"IsActive": true, "TournamentId": 5}}})");
    OpenHome(7);
    // The mediator may have no board yet, so the pointer is tested before use. The lines below use
    // it unchecked and rely on this wait.
    ASSERT_TRUE(WaitUntil([&] {
        FinishRequests();
        const auto board = Service<LeaderboardMediator>()->GetLeaderboard();
        return board && board->IsInitialized();
    }));
    EXPECT_NE(Service<LeaderboardMediator>()->GetLeaderboard()->GetNextUnixSeconds(), 0) << "the board resets";
    EXPECT_EQ(ServerScore(5), 0);
    Win();
    // One win gives 1, although the level reached is now 8: this board adds up wins, while board 4
    // stores the level.
    EXPECT_TRUE(WaitForServerScore(5, 1));
    EXPECT_EQ(ServerScore(4), 0) << "a start sets no level on the monthly board";
    TapButton("RankingTab");
    WaitForText("Monthly");
    EXPECT_TRUE(Sees("Score"));
    EXPECT_TRUE(WaitUntil([&] {
        FinishRequests();
        return Sees("#1");
    })) << "the player with one win heads an empty board";
}

TEST_F(LeaderboardTest, TheRankingTabListsTheBoardWithTheOwnRowPinned) {
    // A hundred players above the player fill the board.
    for (int i = 0; i < 100; ++i) {
        // The rivals score 500 to 599 and are stored before the game starts, so the board is full
        // when it is first fetched. With the tagged player there are 101 above the player's 7.
        const std::string token = server.Register("rival-" + std::to_string(i));
        server.Post("/proxy/api/v1/leaderboard/4/score", {{"score", 500 + i}, {"operation", "set"}}, token);
    }
    const std::string tagged = server.Register("tagged");
    server.Post("/proxy/api/v1/player/save", {{"playerName", "<b>Red</b>"}}, tagged);
    // 900 beats the best rival's 599, which puts this name in the first row, where it is on screen
    // without scrolling.
    server.Post("/proxy/api/v1/leaderboard/4/score", {{"score", 900}, {"operation", "set"}}, tagged);

    OpenHome(7);
    ASSERT_TRUE(WaitForServerScore(4, 7));
    TapButton("RankingTab");
    WaitForText("Players");
    EXPECT_TRUE(WaitUntil([&] {
        FinishRequests();
        return Sees("#1");
    })) << Screen();
    EXPECT_TRUE(Sees("<b>Red</b>")) << "another player's name is drawn as it stands" << Screen();
    EXPECT_TRUE(Sees("1000+")) << "a player below the board's range";
    EXPECT_TRUE(Sees("Level"));
}

TEST_F(LeaderboardTest, WithoutAServerTheGamePlaysOnAndAKnownPlayerStaysKnown) {
    OpenHome(7);
    ASSERT_TRUE(WaitForServerScore(4, 7));
    // Remembered while the server still answers, to compare with what the game knows after a start
    // without it.
    const std::string socialId = Social::GetPlayer().socialId;
    server.Kill();
    Restart();
    WaitForHomeSteps();
    Win();
    EXPECT_EQ(Social::GetPlayer().socialId, socialId) << "the cached player is kept when no answer comes";
    EXPECT_TRUE(Service<LeaderboardMediator>()->IsInitialized()) << "a known player starts without the server";
}

TEST_F(WeeklyTest, ThePlayerJoinsFromItsLevelAndAnOfflineWinGoesOutOnceOnReconnection) {
    OpenHome(11);
    ASSERT_TRUE(WaitReal([&] { return TournamentManager::IsInitialized(); }));
    EXPECT_TRUE(Mine().at("myTournamentIds").empty()) << "below the start level nobody joins";
    Win();
    ASSERT_TRUE(WaitReal([&] { return !Mine().at("myTournamentIds").empty(); })) << "the start level joins";
    EXPECT_EQ(Mine().at("myTournamentIds")[0], Json::parse(R"({"tournamentId": 5, "scheduleId": 7})"));
    // The server knows of the join before the game has its answer. The next win is played only
    // once the game knows too, so that it counts.
    ASSERT_TRUE(WaitReal([&] { return Service<LeaderboardMediator>()->WeeklyTournament()->HasJoined; }));
    // The win that reached level 12 came before the join and adds nothing.
    EXPECT_EQ(WeeklyScore(), 0);

    Win();
    ASSERT_TRUE(WaitReal([&] { return WeeklyScore() == 1; })) << "a win adds one";

    server.Stop();
    Win();
    const std::string key = "OfflineScores_Tournament_5_7";
    ASSERT_TRUE(WaitReal([&] { return !Prefs().GetString(key).empty(); })) << "the score waits offline";
    // The queue holds the win as one entry of 1, not as the new total of 2. Once sent it is added
    // to the server's 1, which gives the 2 expected below.
    EXPECT_EQ(Json::parse(Prefs().GetString(key)).size(), 1u);
    EXPECT_EQ(Json::parse(Prefs().GetString(key))[0].at("Score"), 1);

    server.Start();
    ASSERT_TRUE(WaitReal([&] { return !Prefs().HasKey(key); })) << "the next poll sends the queue";
    EXPECT_EQ(WeeklyScore(), 2);
    // Later polls send nothing again.
    for (int second = 0; second < 3; ++second) WaitReal([] { return false; }, 1);
    EXPECT_EQ(WeeklyScore(), 2);
}

}  // namespace
}  // namespace game
