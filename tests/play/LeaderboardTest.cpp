#include "core/registry/ServiceLocator.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "play/BoardTest.h"
#include "social/backend/Social.h"
#include "social/leaderboard/LeaderboardMediator.h"
#include "support/SocialServer.h"

namespace game {
namespace {

using Json = nlohmann::json;

/// The game against the real social server, with leaderboards on.
class LeaderboardTest : public BoardTest {
protected:
    LeaderboardTest() {
        setenv("ALL_ABOARD_GAME_SECRET", std::string(kTestGameSecret).c_str(), 1);
        options.settings["social_host"] = server.Url();
        Config(R"({"is_leaderboard_active": true})");
    }

    void OpenHome(int level) {
        BootAt(level);
        WaitForSteps();
    }

    void WaitForSteps() {
        const int before = Logged("launchpad steps completed");
        ASSERT_TRUE(WaitUntil([&] { return Logged("launchpad steps completed") > before; })) << Screen();
    }

    /// Plays the level on the home road to its end and comes back to the home screen.
    void Win() {
        TapButton("PlayButton");
        ASSERT_TRUE(WaitUntil([&] { return State() == "playing" && CanTap("GameplaySettingsButton"); }));
        Settle();
        Send({{0, 0}, {1, 0}});
        for (int frame = 0; frame < 1800 && !(Home()->IsActive() && State() != "playing"); ++frame) {
            CanTap("Continue") ? TapText("Continue") : Step();
        }
        FinishRequests();
    }

    static Ref<LaunchpadMediator> Home() { return Service<LaunchpadMediator>(); }

    /// The player's score on a board, as the server keeps it.
    int64_t ServerScore(int board) {
        FinishRequests();
        const std::string token = Prefs().GetString("SocialDataStorePlayerToken");
        if (token.empty()) return -1;
        return server.Post("/proxy/api/v1/leaderboard/get_user", {{"leaderboardId", board}}, token)
            .body.value("score", int64_t{-1});
    }

    bool WaitForServerScore(int board, int64_t score) {
        return WaitUntil([&] { return ServerScore(board) == score; });
    }

    SocialServer server;
};

TEST_F(LeaderboardTest, TheAllTimeBoardHoldsTheLevelReachedAndEachWinRaisesIt) {
    OpenHome(7);
    ASSERT_TRUE(WaitForServerScore(4, 7)) << "the start sets the level reached";
    EXPECT_FALSE(Social::GetPlayer().socialId.empty());
    Win();
    EXPECT_TRUE(WaitForServerScore(4, 8));
    EXPECT_EQ(ServerScore(5), 0) << "the monthly board is off";
}

TEST_F(LeaderboardTest, TheMonthlyBoardCountsWinsAndTakesNoLevel) {
    Config(R"({"leaderboard_config": {"MonthlyTournamentConfig": {"IsActive": true, "TournamentId": 5}}})");
    OpenHome(7);
    ASSERT_TRUE(WaitUntil([&] {
        FinishRequests();
        const auto board = Service<LeaderboardMediator>()->GetLeaderboard();
        return board && board->IsInitialized();
    }));
    EXPECT_NE(Service<LeaderboardMediator>()->GetLeaderboard()->GetNextUnixSeconds(), 0) << "the board resets";
    EXPECT_EQ(ServerScore(5), 0);
    Win();
    EXPECT_TRUE(WaitForServerScore(5, 1));
    EXPECT_EQ(ServerScore(4), 0) << "a start sets no level on the monthly board";
}

TEST_F(LeaderboardTest, WithoutAServerTheGamePlaysOnAndAKnownPlayerStaysKnown) {
    OpenHome(7);
    ASSERT_TRUE(WaitForServerScore(4, 7));
    const std::string socialId = Social::GetPlayer().socialId;
    server.Kill();
    Restart();
    WaitForSteps();
    Win();
    EXPECT_EQ(Social::GetPlayer().socialId, socialId) << "the cached player is kept when no answer comes";
    EXPECT_TRUE(Service<LeaderboardMediator>()->IsInitialized()) << "a known player starts without the server";
}

}  // namespace
}  // namespace game
