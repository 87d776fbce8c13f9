#include "aids/tutorials/TutorialPanel.h"
#include "core/registry/ServiceLocator.h"
#include "core/time/RemainingTimeText.h"
#include "devtools/panel/DebugPanel.h"
#include "engine/ui/Inspection.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "play/BoardTest.h"
#include "social/backend/Social.h"
#include "social/leaderboard/LeaderboardMediator.h"
#include "social/leaderboard/LeaderboardPage.h"
#include "social/leaderboard/TournamentManager.h"
#include "social/leaderboard/WeeklyLeaderBoardController.h"
#include "social/profile/LeaderBoardProfileView.h"
#include "social/profile/ProfileEditPanelController.h"
#include "social/profile/ProfileFrames.h"
#include "social/profile/ProfilePrefs.h"
#include "support/LoopbackServer.h"
#include "support/RecordingProxy.h"
#include "support/SocialServer.h"

namespace game {
namespace {

using Json = nlohmann::json;

/// The game against the real social server, with leaderboards on.
class LeaderboardTest : public BoardTest {
protected:
    /// `tournaments` is the server's tournament plan, when it is not null; the server's clock runs `clockShift`
    /// seconds ahead of this machine's.
    explicit LeaderboardTest(const Json& tournaments = nullptr, int64_t clockShift = 0)
        : server(0, tournaments, {"--clock-shift", std::to_string(clockShift)}), proxy(server) {
        setenv("ALL_ABOARD_GAME_SECRET", std::string(kTestGameSecret).c_str(), 1);
        options.settings["social_host"] = proxy.Url();
        // The lists lead to the profile edit panel only where a test says so.
        Config(R"({"is_leaderboard_active": true, "leaderboard_editprofile_forceland": false})");
    }

    /// Plays the level on the home road to its win, comes back and lets the scores reach the server.
    void Win() {
        PlayHomeRoadLevel();
        WaitForHomeSteps();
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

    /// Runs frames until the condition holds, for at most that many seconds of real time.
    bool WaitReal(const std::function<bool()>& condition, double seconds = 20) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // As long in the game's time too: on a busy machine frames come slowly, and the game's retries wait for
        // its own clock.
        for (int frame = 0; !condition(); ++frame) {
            if (std::chrono::steady_clock::now() > end && frame > seconds * 60) return false;
            Step();
            FinishRequests();
        }
        return true;
    }

    /// The player's token, for posting as the player.
    std::string Token() const { return Prefs().GetString("SocialDataStorePlayerToken"); }

    /// Runs frames until a request to that route has left, lets the server apply it, and ends the game as a kill
    /// would, before the game has read the answer. False when nothing was sent or nothing applied in time.
    bool KillOnceApplied(std::string_view route, const std::function<bool()>& applied) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // On a busy machine the whole round trip can end between a look at the proxy and the next frame, which would
        // then read the answer: it is held until the kill.
        proxy.DelayAnswers(std::string(route), std::chrono::seconds(5));
        // No frame after the one that sent it: only a frame reads an answer.
        while (proxy.Bodies(route).empty()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        while (!applied()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Kill();
        proxy.DelayAnswers(std::string(route), {});
        return true;
    }

    /// Wins a level while the server is down, so that the win waits under `key`, and starts the server again.
    void WinOffline(const std::string& key) {
        server.Stop();
        Win();
        ASSERT_TRUE(Prefs().HasKey(key));
        server.Start();
    }

    /// The routes of the requests sent so far that are among `routes`, in the order sent.
    std::vector<std::string> RoutesAmong(const std::set<std::string>& routes) const {
        std::vector<std::string> sent = proxy.Routes();
        std::erase_if(sent, [&](const std::string& route) { return !routes.contains(route); });
        return sent;
    }

    SocialServer server;
    RecordingProxy proxy;
};

/// The weekly tournament as tournament 5, whose current edition is schedule 7, for a day.
Json WeeklyPlan() {
    return Json::array({{{"id", 5}, {"anchor", UnixNow() - 60}, {"period", 86400}, {"first_schedule", 7}}});
}

class WeeklyTest : public LeaderboardTest {
protected:
    WeeklyTest() : LeaderboardTest(WeeklyPlan()) {
        Config(R"({"weekly_leaderboard_config": {"IsActive": true, "WeeklyTournamentId": 5,
            "WeeklyTournamentStartLevel": 12}, "tournament_update_interval": 1})");
    }

    Json Mine() {
        return server
            .Post("/proxy/api/v1/tournament/mine", Json::object(), Prefs().GetString("SocialDataStorePlayerToken"))
            .body;
    }
    int64_t WeeklyScore() {
        const auto board = server.Post("/proxy/api/v1/tournament/get_board", {{"tournamentId", 5}, {"scheduleID", 7}},
                                       Prefs().GetString("SocialDataStorePlayerToken"));
        return board.status == 200 && !board.body.at("boardPlayers").empty()
                   ? board.body.at("boardPlayers")[0].at("score").get<int64_t>()
                   : -1;
    }
    /// The score of the player of that token in the current edition, among other players; -1 when it has none.
    int64_t OwnWeeklyScore(const std::string& token) {
        const std::string own = server.Post("/proxy/api/v1/player", Json::object(), token).body.value("socialId", "");
        const auto board =
            server.Post("/proxy/api/v1/tournament/get_board", {{"tournamentId", 5}, {"scheduleID", 7}}, token);
        for (const Json& row : board.body.value("boardPlayers", Json::array()))
            if (row.value("socialId", "") == own) return row.value("score", int64_t{-1});
        return -1;
    }
};

TEST_F(LeaderboardTest, TheAllTimeBoardHoldsTheLevelReachedAndEachWinRaisesIt) {
    OpenHome(7);
    ASSERT_TRUE(WaitForServerScore(4, 7)) << "the start sets the level reached";
    EXPECT_FALSE(Social::GetPlayer().socialId.empty());
    const std::set<std::string> board = {
        "player",     "leaderboard/get_user", "leaderboard/get_board_ext", "leaderboard/4/score", "leaderboard/5/score",
        "player/save"};
    // The first profile and the level reached go up side by side.
    const std::vector<std::string> routes = RoutesAmong(board);
    ASSERT_EQ(routes.size(), 5u) << testing::PrintToString(routes);
    EXPECT_THAT(std::vector(routes.begin(), routes.begin() + 3),
                testing::ElementsAre("player", "leaderboard/get_user", "leaderboard/get_board_ext"));
    EXPECT_THAT(std::vector(routes.begin() + 3, routes.end()),
                testing::UnorderedElementsAre("player/save", "leaderboard/4/score"));
    const auto profile = proxy.Bodies("player/save").at(0);
    EXPECT_EQ(profile.at("status"), 0);
    EXPECT_EQ(profile.at("profilePicture"), std::to_string(ProfilePrefs::GetProfileData().avatarID))
        << "the avatar picked for a player whose record has none, with no premium status";
    EXPECT_EQ(proxy.Bodies("leaderboard/get_user").at(0).at("leaderboardId"), 4);
    EXPECT_EQ(proxy.Bodies("leaderboard/get_board_ext").at(0).at("leaderboardId"), 4);
    const auto first = proxy.Bodies("leaderboard/4/score").at(0);
    EXPECT_EQ(first.at("score"), 7);
    EXPECT_EQ(first.at("operation"), "set");

    Win();
    EXPECT_TRUE(WaitForServerScore(4, 8));
    EXPECT_EQ(proxy.Bodies("leaderboard/4/score").back().at("score"), 8);
    EXPECT_EQ(ServerScore(5), 0) << "the monthly board is off";
}

TEST_F(LeaderboardTest, TheDeveloperGateKeepsItsPlayOffTheBoards) {
    // The gate, the board that wins count on, and what the server holds after the start and after a win.
    const std::tuple<bool, int, int64_t, int64_t> cases[] = {
        {false, 4, 7, 8},
        {true, 4, 0, 0},
        {true, 5, 0, 0},
    };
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
        ASSERT_TRUE(WaitReal([&] { return !Prefs().GetString("SocialDataStorePlayerToken").empty(); }));

        PressWindowKey(DebugPanel::kToggleKey);
        Step();
        EXPECT_EQ(DebugPanel::IsStarted(), gate);
        EXPECT_EQ(Sees("_GAME"), gate) << "the panel shows only behind the gate";
        if (gate) PressWindowKey(DebugPanel::kToggleKey);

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
    for (const char* rival : {"ann", "bob"})
        server.Post("/proxy/api/v1/leaderboard/5/score", {{"score", 5}, {"operation", "incr"}}, server.Register(rival));
    OpenHome(7);
    ASSERT_TRUE(WaitUntil([&] {
        FinishRequests();
        const auto board = Service<LeaderboardMediator>()->GetLeaderboard();
        return board && board->IsInitialized();
    }));
    EXPECT_NE(Service<LeaderboardMediator>()->GetLeaderboard()->GetNextUnixSeconds(), 0) << "the board resets";
    EXPECT_EQ(ServerScore(5), 0);
    EventsNamed("monthly_score_earned");
    Win();
    const auto earned = EventsNamed("monthly_score_earned");
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0]["params"]["place"], 3) << "the player's place in the world records, below the two rivals";
    EXPECT_TRUE(WaitForServerScore(5, 1));
    EXPECT_EQ(ServerScore(4), 0) << "a start sets no level on the monthly board";
    const auto scores = proxy.Bodies("leaderboard/5/score");
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].at("score"), 1);
    EXPECT_EQ(scores[0].at("operation"), "incr");
    EXPECT_TRUE(proxy.Bodies("leaderboard/4/score").empty());
    TapButton("RankingTab");
    WaitForText("Monthly");
    EXPECT_TRUE(Sees("Score"));
    EXPECT_TRUE(WaitUntil([&] {
        FinishRequests();
        return Sees("#3");
    })) << "the player with one win below the two rivals";
}

// The month of the monthly boards goes by the server's date: the first board began on 17 January 2025, so the
// server's 16 December 2026 is still its 23rd month on a device that already shows the 17th.
TEST_F(LeaderboardTest, TheMonthlyBoardsMonthGoesByTheServersDateNotTheDevices) {
    Config(R"({"leaderboard_config": {"MonthlyTournamentConfig": {"IsActive": true, "TournamentId": 5}}})");
    LoopbackServer time([](const httplib::Request& request, httplib::Response& response) {
        response.status = request.path == "/v2/time" ? 200 : 404;
        response.set_header("Date", DateTime(2026, 12, 16, 12).ToString(DateTime::kHttp));
    });
    options.settings["time_host"] = time.Url();
    options.clock.start = DateTime(2026, 12, 17, 12);
    OpenHome(7);
    EventsNamed("monthly_leaderboard_open");
    TapButton("RankingTab");
    WaitForText("Monthly");
    const auto opened = EventsNamed("monthly_leaderboard_open");
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back()["params"]["monthly_id"], 23);
}

TEST_F(LeaderboardTest, TheRankingTabListsTheBoardWithTheOwnRowPinned) {
    // A hundred players above the player fill the board.
    for (int i = 0; i < 100; ++i) {
        const std::string token = server.Register("rival-" + std::to_string(i));
        server.Post("/proxy/api/v1/leaderboard/4/score", {{"score", 500 + i}, {"operation", "set"}}, token);
    }
    const std::string tagged = server.Register("tagged");
    server.Post("/proxy/api/v1/player/save", {{"playerName", "<b>Red</b>"}}, tagged);
    server.Post("/proxy/api/v1/leaderboard/4/score", {{"score", 900}, {"operation", "set"}}, tagged);

    OpenHome(7);
    ASSERT_TRUE(WaitForServerScore(4, 7));
    EventsNamed("leaderboard_open");
    TapButton("RankingTab");
    WaitForText("Players");
    const auto opened = EventsNamed("leaderboard_open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["params"]["source"], "main_menu");
    EXPECT_FALSE(CanTap("WeeklyTab")) << "without the weekly tournament the screen has no page tabs";
    EXPECT_TRUE(WaitUntil([&] {
        FinishRequests();
        return Sees("#1");
    })) << Screen();
    ASSERT_TRUE(WaitUntil([] { return !Service<LeaderboardMediator>()->page->IsEntering(); })) << "the rows fade in";
    EXPECT_TRUE(Sees("<b>Red</b>")) << "another player's name is drawn as it stands" << Screen();
    EXPECT_TRUE(Sees("1000+")) << "a player below the board's range";
    EXPECT_TRUE(Sees("Level"));
}

// While the board is on its way the page types its dots again and again; then it names the player's country over
// the page, marks the three best with medals and premium players with their glow, and takes a toggle tap only once
// the reload has settled.
TEST_F(LeaderboardTest, ThePlayersPageTypesItsDotsNamesTheOwnCountryAndMarksTheBest) {
    for (int i = 0; i < 5; ++i) {
        const std::string token = server.Register(fmt::format("rival-{}", i), "fr_FR");
        server.Post("/proxy/api/v1/leaderboard/4/score", {{"score", 500 - i}, {"operation", "set"}}, token);
        if (i == 1) server.Post("/proxy/api/v1/player/save", {{"status", 1}}, token);
    }
    // A slow network: the board comes seconds after the screen has opened.
    proxy.DelayAnswers("leaderboard/get_board_ext", std::chrono::milliseconds(5000));
    OpenHome(7);
    TapButton("RankingTab");
    const Ref<LeaderboardPage> page = Service<LeaderboardMediator>()->page;
    ASSERT_TRUE(page->IsLoading());
    EXPECT_EQ(page->loadingText->GetText(), "...");
    // Over two seconds the dots are typed one by one, twice at least.
    std::vector<int> shown;
    for (double waited = 0; waited < 2.2 && !page->HasBoard(); waited += 1.0 / 30) {
        Wait(1.0 / 30);
        const int letters = std::min(page->loadingText->visibleLetters, 3);
        if (shown.empty() || shown.back() != letters) shown.push_back(letters);
    }
    const auto typings = std::ranges::count(shown, 0);
    EXPECT_GE(typings, 2) << "typed again once typed";
    EXPECT_TRUE(std::ranges::find(shown, 1) != shown.end() && std::ranges::find(shown, 2) != shown.end());
    EXPECT_FALSE(Sees("The board is on its way."));
    ASSERT_TRUE(WaitUntil([&] { return page->loadingText->visibleLetters == 2; }));
    ExpectTidyScreen("loading");

    ASSERT_TRUE(WaitUntil([&] {
        FinishRequests();
        return page->HasBoard() && page->list->Count() == 6;
    })) << Screen();
    EXPECT_FALSE(page->IsLoading()) << "the dots go with the board";
    EXPECT_EQ(page->countryText->GetText(), "United States") << "the player's own country, over the page";
    EXPECT_TRUE(page->countryText->IsActiveAndEnabled());
    const auto row = [&](int index) { return page->list->RowObject(index)->Find<LeaderBoardItem>(); };
    for (int index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        const Ref<LeaderBoardItem> item = row(index);
        EXPECT_EQ(item->indexBg->IsActive(), index < 3) << "medals for the first three places";
        EXPECT_EQ(item->ray->IsActive(), index == 1) << "the glow of the premium pass";
        EXPECT_EQ(item->name->color == kWhite, index != 1);
    }
    EXPECT_NE(row(0)->indexBgFace->style.top, row(1)->indexBgFace->style.top) << "gold and silver";
    EXPECT_NE(row(1)->indexBgFace->style.top, row(2)->indexBgFace->style.top) << "silver and bronze";

    // The reload settles for a second: a tap on the local list meanwhile does nothing.
    ASSERT_TRUE(page->IsScrollAnimating());
    TapButton("LocalTab");
    EXPECT_TRUE(page->IsOnWorld());
    ASSERT_TRUE(WaitUntil([&] { return !page->IsScrollAnimating(); }));
    TapButton("LocalTab");
    EXPECT_FALSE(page->IsOnWorld());
    EXPECT_EQ(page->list->Count(), 1) << "the player alone in its country";
    EXPECT_EQ(page->countryText->GetText(), "United States");
    ASSERT_TRUE(WaitUntil([&] { return !page->IsEntering(); }));
    ExpectTidyScreen("players page");
}

// The first opening of a players list leads once to the profile edit panel, with the switch on; with it off never.
TEST_F(LeaderboardTest, TheFirstListOpenedLeadsOnceToTheProfileEditPanel) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        options.dataFolder = folder / fmt::format("data-{}", on);
        Config(on ? R"({"leaderboard_editprofile_forceland": true})"
                  : R"({"leaderboard_editprofile_forceland": false})");
        OpenHome(7);
        const auto panel = Service<ProfileEditPanelController>();
        for (int visit = 0; visit < 2; ++visit) {
            SCOPED_TRACE(visit);
            TapButton("RankingTab");
            Wait(1);
            EXPECT_EQ(panel->IsOpen(), on && visit == 0) << Screen();
            if (panel->IsOpen()) {
                TapButton("CloseButton");
                ASSERT_TRUE(WaitUntil([&] { return !panel->IsOpen(); }));
            }
            TapButton("HomeTab");
            ASSERT_TRUE(WaitUntil([&] { return CanTap("PlayButton"); })) << Screen();
        }
        EXPECT_EQ(Prefs().GetInt("leaderboard_edit_profile_shown"), on ? 1 : 0);
        EXPECT_EQ(Prefs().GetInt("edit_profile_shown"), on ? 1 : 0);
        ShutDown();
    }
}

// At rest the screen's title stands below the lives and coins bar and above the page tabs, on both pages and at
// both shapes of phone.
TEST_F(LeaderboardTest, TheTitleRestsBetweenTheTopBarAndThePageTabs) {
    Config(R"({"leaderboard_config": {"MonthlyTournamentConfig": {"IsActive": true, "TournamentId": 5}},
        "weekly_leaderboard_config": {"IsActive": true, "WeeklyTournamentId": 5, "WeeklyTournamentStartLevel": 2},
        "is_shop_animation_active": true})");
    const auto rectOf = [](std::string_view name) {
        for (const ui::SeenButton& button : ui::ReachableButtons())
            if (button.name == name) return std::optional(button.rect);
        return std::optional<Rect>();
    };
    for (const Vec2Int size : {Vec2Int{540, 960}, Vec2Int{540, 1260}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        options.size = size;
        options.dataFolder = folder / fmt::format("data-{}", size.y);
        // The player has seen the weekly league's rules: the home screen's turn points to no tab.
        options.preferences["weekly_leaderboard_tutorial_shown_"] = 1;
        OpenHome(12);
        TapButton("RankingTab");
        for (const char* tab : {"WeeklyTab", "PlayersTab"}) {
            SCOPED_TRACE(tab);
            TapButton(tab);
            Wait(1.5);
            std::optional<Rect> title;
            for (const ui::SeenText& text : ui::VisibleTexts())
                if (text.text == "Monthly" && !text.inWorld) title = text.rect;
            const auto money = rectOf("MoneyHUD"), settings = rectOf("SettingsButton"), weekly = rectOf("WeeklyTab");
            ASSERT_TRUE(title && money && settings && weekly) << Screen();
            EXPECT_GE(title->min.y, std::max(money->max.y, settings->max.y)) << "below the top bar";
            EXPECT_LE(title->max.y, weekly->min.y) << "above the page tabs";
            ExpectTidyScreen(tab);
        }
        ShutDown();
    }
}

// Without the server the players page says so and offers to try again, which brings the board once the server is
// back; the pinned row waits for the board and then shows the player with its avatar and country.
TEST_F(LeaderboardTest, WithoutTheServerThePlayersPageOffersToTryAgain) {
    for (int i = 0; i < 30; ++i) {
        const std::string token = server.Register(fmt::format("rival-{}", i), i % 2 ? "tr_TR" : "fr_FR");
        server.Post("/proxy/api/v1/leaderboard/4/score", {{"score", 500 + i}, {"operation", "set"}}, token);
    }
    // A new player, whom the server has never answered, and a known one, whose board does not come.
    for (const bool known : {false, true}) {
        SCOPED_TRACE(known ? "a known player" : "a new player");
        options.dataFolder = folder / fmt::format("data-{}", known);
        if (known) {
            OpenHome(7);
            ASSERT_TRUE(WaitForServerScore(4, 7));
            server.Stop();
            Restart();
            WaitForHomeSteps();
        } else {
            server.Stop();
            OpenHome(7);
        }
        TapButton("RankingTab");
        WaitForText("The board cannot be reached.");
        const Ref<LeaderboardPage> page = Service<LeaderboardMediator>()->page;
        EXPECT_FALSE(page->ownRow->IsActive()) << "no nameless pinned row";
        TapButton("Try again");
        FinishRequests();
        WaitForText("The board cannot be reached.");
        EXPECT_FALSE(Sees("#1"));

        server.Start();
        TapButton("Try again");
        ASSERT_TRUE(WaitUntil([&] {
            FinishRequests();
            return page->list->Count() == 31 + known && Sees("#1");
        })) << Screen();
        EXPECT_FALSE(Sees("The board cannot be reached.") || CanTap("RetryBoardButton"));
        ASSERT_TRUE(WaitUntil([&] { return !page->IsEntering(); })) << "the rows fade in";
        EXPECT_TRUE(Sees("T\u00fcrkiye") && Sees("France")) << "countries by their names" << Screen();
        EXPECT_FALSE(Sees("TR") || Sees("FR"));
        Step();
        ASSERT_TRUE(page->ownRow->IsActive()) << "the player is among the board's last, out of sight";
        EXPECT_EQ(page->ownName->GetText(), Social::GetPlayer().playerName);
        EXPECT_EQ(page->ownCountry->GetText(), "United States");
        EXPECT_EQ(page->ownProfile->plainAvatar->sprite,
                  AvatarPicture(ReadAvatarID(Social::GetPlayer().profilePicture)))
            << "the pinned row shows the player's avatar";
        EXPECT_TRUE(page->ownProfile->plainAvatar->IsActiveAndEnabled());
        ShutDown();
    }
}

// While the list scrolls, buttons jump to its ends; they fade out once it rests.
TEST_F(LeaderboardTest, TheJumpButtonsShowWhileTheListScrollsAndJumpToItsEnds) {
    // Thirty players above the player, who is the board's last row.
    for (int i = 0; i < 30; ++i) {
        const std::string token = server.Register("rival-" + std::to_string(i));
        server.Post("/proxy/api/v1/leaderboard/4/score", {{"score", 500 + i}, {"operation", "set"}}, token);
    }
    OpenHome(7);
    ASSERT_TRUE(WaitForServerScore(4, 7));
    TapButton("RankingTab");
    const Ref<LeaderboardPage> page = Service<LeaderboardMediator>()->page;
    ASSERT_TRUE(WaitUntil([&] {
        FinishRequests();
        return page->list->Count() == 31 && !page->IsScrollAnimating();
    })) << Screen();
    const auto shown = [&] { return page->topButton->IsActive() || page->bottomButton->IsActive(); };
    const auto bothShown = [&] { return CanTap("JumpTopButton") && CanTap("JumpBottomButton"); };
    EXPECT_FALSE(shown()) << "a list at rest has no jump buttons";
    EXPECT_TRUE(page->ownRow->IsActive()) << "the own row is out of sight, so it is pinned";
    const Rect list = ui::Canvas::ScreenRect(page->list);
    const auto drag = [&](float by) {
        Drag(list.Center(), list.Center() + Vec2(0, by));
        Step();
    };

    drag(-200);
    EXPECT_TRUE(bothShown()) << Screen();
    // The fling slows down until the list rests.
    ASSERT_TRUE(WaitUntil([&] {
        const float offset = page->list->Offset();
        Step();
        return page->list->Offset() == offset;
    }));
    EXPECT_TRUE(bothShown()) << "they stay while the list moves";
    Wait(1);
    EXPECT_FALSE(shown()) << "gone a second after the list came to rest";

    drag(-200);
    ASSERT_TRUE(bothShown());
    TapButton("JumpBottomButton");
    EXPECT_FALSE(shown()) << "a jump hides them";
    Wait(0.8);
    EXPECT_EQ(page->list->ShownRows().second, 30) << "the last row";
    EXPECT_TRUE(page->list->RowObject(30)->IsActive());
    EXPECT_FALSE(page->ownRow->IsActive()) << "the own row shows in the list";
    EXPECT_EQ(page->bottomButton->SceneObject()->AnchoredPosition().y, page->bottomButtonWithoutOwnRowY)
        << "with no pinned row the bottom button stands lower";
    EXPECT_FALSE(shown()) << "the jump itself shows no buttons";

    drag(200);
    ASSERT_TRUE(bothShown());
    TapButton("JumpTopButton");
    Wait(0.8);
    EXPECT_EQ(page->list->ShownRows().first, 0);
    EXPECT_TRUE(page->ownRow->IsActive());
    EXPECT_EQ(page->bottomButton->SceneObject()->AnchoredPosition().y, page->bottomButtonWithOwnRowY);
}

// With "is_shop_animation_active" the title drops in and the rows fade in one after another; without it all shows
// at once.
TEST_F(LeaderboardTest, TheEntranceAnimatesOnlyWhenItIsOn) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        options.dataFolder = folder / fmt::format("data-{}", on);
        Config(on ? R"({"is_shop_animation_active": true})" : R"({"is_shop_animation_active": false})");
        OpenHome(7);
        ASSERT_TRUE(WaitForServerScore(4, 7));
        const Ref<LeaderboardPage> page = Service<LeaderboardMediator>()->page;
        const float titleY = page->title->SceneObject()->AnchoredPosition().y;
        TapButton("RankingTab");
        Step();
        EXPECT_EQ(page->title->SceneObject()->AnchoredPosition().y > titleY, on) << "the title starts above its place";
        ASSERT_TRUE(WaitUntil([&] {
            FinishRequests();
            return page->list->RowObject(0) != nullptr;
        }));
        const auto alpha = [&] { return page->list->RowObject(0)->Find<LeaderBoardItem>()->group->Alpha(); };
        EXPECT_EQ(alpha() < 1, on) << "the first row is still to fade in";
        EXPECT_EQ(page->IsEntering(), on);
        ASSERT_TRUE(WaitUntil([&] { return !page->IsEntering(); }));
        EXPECT_EQ(alpha(), 1);
        EXPECT_EQ(page->ownRowGroup->Alpha(), 1);
        EXPECT_EQ(page->title->SceneObject()->AnchoredPosition().y, titleY) << "the title rests in its place";
        ShutDown();
    }
}

// The player's own row, pinned below the list or in it, leads to the profile edit panel.
TEST_F(LeaderboardTest, TheOwnRowOpensTheProfileEditPanel) {
    // The level of a new player, the rivals added above it, its place and whether its row is then pinned. The
    // players of earlier cases stay on the board.
    const std::tuple<int, int, int, bool> cases[] = {{7, 3, 4, false}, {5, 30, 35, true}};
    int added = 0;
    for (const auto& [level, rivals, ownPlace, pinned] : cases) {
        SCOPED_TRACE(fmt::format("place {}", ownPlace));
        options.dataFolder = folder / fmt::format("data-{}", ownPlace);
        for (int i = 0; i < rivals; ++i, ++added) {
            const std::string token = server.Register(fmt::format("rival-{}", added));
            server.Post("/proxy/api/v1/leaderboard/4/score", {{"score", 500 + added}, {"operation", "set"}}, token);
        }
        OpenHome(level);
        ASSERT_TRUE(WaitForServerScore(4, level));
        TapButton("RankingTab");
        const Ref<LeaderboardPage> page = Service<LeaderboardMediator>()->page;
        const std::string place = LeaderboardPage::PlaceText(ownPlace);
        ASSERT_TRUE(WaitUntil([&] {
            FinishRequests();
            return page->list->Count() == ownPlace && Sees(place);
        })) << Screen();
        Step();
        EXPECT_EQ(page->ownRow->IsActive(), pinned);
        EXPECT_FALSE(CanTap("ViewProfileButton")) << "the action waits for a tap on the own row";

        TapText(place);
        ASSERT_TRUE(WaitUntil([&] { return CanTap("ViewProfileButton"); })) << Screen();
        TapText(place);
        Step();
        EXPECT_FALSE(CanTap("ViewProfileButton")) << "a second tap hides it";
        TapText(LeaderboardPage::PlaceText(1));
        Step();
        EXPECT_FALSE(CanTap("ViewProfileButton")) << "another player's row offers nothing";

        TapText(place);
        Events();
        TapButton("ViewProfileButton");
        const auto panel = Service<ProfileEditPanelController>();
        ASSERT_TRUE(WaitUntil([&] { return panel->IsOpen() && CanTap("SaveButton"); })) << Screen();
        EXPECT_EQ(EventsNamed("leaderboard_editprofile_open").size(), 1u);
        TapButton("CloseButton");
        ASSERT_TRUE(WaitUntil([&] { return !panel->IsOpen(); }));
        EXPECT_TRUE(page->SceneObject()->IsActive()) << "back on the board";
        EXPECT_FALSE(CanTap("ViewProfileButton")) << "the action closed with the panel's opening";
        ShutDown();
    }
}

TEST_F(LeaderboardTest, WithoutAServerTheGamePlaysOnAndAKnownPlayerStaysKnown) {
    OpenHome(7);
    ASSERT_TRUE(WaitForServerScore(4, 7));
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
    ASSERT_TRUE(WaitReal([&] { return Service<LeaderboardMediator>()->WeeklyTournament()->HasJoined; }));
    EXPECT_EQ(WeeklyScore(), 0);

    Win();
    ASSERT_TRUE(WaitReal([&] { return WeeklyScore() == 1; })) << "a win adds one";

    server.Stop();
    Win();
    const std::string key = "OfflineScores_Tournament_5_7";
    ASSERT_TRUE(WaitReal([&] { return !Prefs().GetString(key).empty(); })) << "the score waits offline";
    EXPECT_EQ(Json::parse(Prefs().GetString(key)).size(), 1u);
    EXPECT_EQ(Json::parse(Prefs().GetString(key))[0].at("Score"), 1);

    server.Start();
    ASSERT_TRUE(WaitReal([&] { return !Prefs().HasKey(key); })) << "the next poll sends the queue";
    EXPECT_EQ(WeeklyScore(), 2);
    // Later polls send nothing again.
    for (int second = 0; second < 3; ++second) WaitReal([] { return false; }, 1);
    EXPECT_EQ(WeeklyScore(), 2);
}

// A send of the queue that the server applied, but whose answer the game never read, goes out again at the next
// start with the same request id and the same scores, so that the server counts them once: for a score won offline
// and for a queue that an older version left without ids.
// From the weekly tournament's start level the home screen's turn points to the tab until the weekly page has shown
// its rules; then it does not again.
TEST_F(WeeklyTest, TheTabIsPointedToInItsTurnUntilTheWeeklyRulesHaveShown) {
    options.preferences.erase("weekly_leaderboard_tutorial_shown_");
    OpenHome(11);
    EXPECT_FALSE(Service<LeaderboardMediator>()->IsTutorialRunning()) << "not below the start level";
    PlayHomeRoadLevel();
    ASSERT_TRUE(WaitUntil([] { return Service<LeaderboardMediator>()->IsTutorialRunning(); })) << Screen();
    WaitForText("Level 12");
    EXPECT_TRUE(Service<TutorialPanel>()->arrow->IsActive()) << "an arrow points to the tab";
    EXPECT_FALSE(CanTap("PlayButton")) << "the overlay takes every tap but the tab's" << Screen();
    EXPECT_FALSE(CanTap("ShopTab"));
    TapButton("RankingTab");
    ASSERT_TRUE(WaitUntil([] { return !Service<LeaderboardMediator>()->IsTutorialRunning(); }));
    EXPECT_TRUE(Service<LeaderboardMediator>()->page->SceneObject()->IsActive()) << "the tap opened the screen";
    WaitForText("Weekly League");
    EXPECT_EQ(Get("weekly_leaderboard_tutorial_shown_"), 1);
    TapButton("WeeklyInfoClose");
    TapButton("HomeTab");

    Restart();
    WaitForHomeSteps();
    ASSERT_TRUE(WaitUntil([&] { return CanTap("PlayButton"); })) << Screen();
    Wait(2);
    EXPECT_FALSE(Service<LeaderboardMediator>()->IsTutorialRunning()) << "once the rules have shown";
    EXPECT_TRUE(CanTap("ShopTab"));
}

// A first launch without the server: the weekly page says that its board cannot be reached, as the players page does,
// and its "Try again" brings the board once the server is back. Its countdown shows only with an edition to count down,
// where it stood empty over the unreachable board.
TEST_F(WeeklyTest, AFirstLaunchWithoutTheServerOffersToTryTheWeeklyBoardAgain) {
    options.preferences["weekly_leaderboard_tutorial_shown_"] = 1;
    server.Stop();
    OpenHome(12);
    TapButton("RankingTab");
    const Ref<WeeklyLeaderBoardController> weekly = Service<LeaderboardMediator>()->weeklyPage;
    ASSERT_TRUE(WaitUntil([&] { return weekly->SceneObject()->IsActive(); })) << "the weekly page is the first";
    WaitForText("The board cannot be reached.");
    EXPECT_FALSE(Sees("The board is on its way."));
    EXPECT_FALSE(ui::FindVisible("TimeBar")) << "no edition to count down";
    Wait(1.5);
    ExpectTidyScreen("weekly-unreachable");
    TapButton("RetryWeeklyButton");
    EXPECT_TRUE(Sees("The board is on its way.")) << "while the start is on its way";
    FinishRequests();
    WaitForText("The board cannot be reached.");

    server.Start();
    TapButton("RetryWeeklyButton");
    ASSERT_TRUE(WaitReal([&] {
        const Tournament* edition = Service<LeaderboardMediator>()->WeeklyTournament();
        return weekly->IsInitialized() && edition && edition->HasJoined;
    })) << Screen();
    ASSERT_TRUE(WaitReal([&] { return !Sees("The board is on its way."); })) << Screen();
    EXPECT_FALSE(Sees("The board cannot be reached.") || CanTap("RetryWeeklyButton")) << Screen();
    EXPECT_TRUE(ui::FindVisible("TimeBar")) << "the joined edition's end";
    const Ref<ui::Text> countdown = weekly->remainingTime->SceneObject()->Find<ui::Text>();
    EXPECT_TRUE(WaitUntil([&] { return !countdown->GetText().empty(); }, 3)) << "it counts down once the time is known";
}

TEST_F(WeeklyTest, AQueuedScoreWhoseAnswerIsLostToAKillCountsOnce) {
    const std::string key = "OfflineScores_Tournament_5_7";
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "a queue of an older version" : "a score won offline");
        // A player of its own for each, who has seen the weekly rules.
        options.dataFolder = folder / fmt::format("data-{}", older);
        options.preferences["weekly_leaderboard_tutorial_shown_"] = 1;
        OpenHome(12);
        ASSERT_TRUE(WaitReal([&] {
            const Tournament* weekly = Service<LeaderboardMediator>()->WeeklyTournament();
            return weekly && weekly->HasJoined;
        }));
        const std::string token = Token();
        if (!older) {
            ASSERT_NO_FATAL_FAILURE(WinOffline(key));
        } else {
            ShutDown();
            options.preferences[key] = fmt::format(R"([{{"Score": 1, "Timestamp": {}}}])", UnixNow());
            options.preferences["OfflineScores_KeyIndex"] = fmt::format(R"(["{}"])", key);
            Boot();
        }
        proxy.Clear();
        ASSERT_TRUE(KillOnceApplied("tournament/scores", [&] { return OwnWeeklyScore(token) == 1; }));

        Restart();
        ASSERT_TRUE(WaitReal([&] { return !Prefs().HasKey(key); })) << "the queue goes out again";
        EXPECT_EQ(OwnWeeklyScore(token), 1) << "counted once";
        const auto sent = proxy.Bodies("tournament/scores");
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[1].at("requestId"), sent[0].at("requestId"));
        EXPECT_EQ(sent[1].at("PlayerScores"), sent[0].at("PlayerScores"));
        ShutDown();
    }
}

// The server applies a win's score, but its answer comes after the game has given up waiting: the score waits with
// the id that it went with, and the queue sends it under that id, which the server counts once.
TEST_F(WeeklyTest, AWinWhoseAnswerComesTooLateCountsOnce) {
    Config(R"({"tournament_add_score_timeout": 1})");
    OpenHome(12);
    ASSERT_TRUE(WaitReal([&] {
        const Tournament* weekly = Service<LeaderboardMediator>()->WeeklyTournament();
        return weekly && weekly->HasJoined;
    }));
    proxy.DelayAnswers("tournament/score", std::chrono::seconds(3));
    Win();
    const std::string key = "OfflineScores_Tournament_5_7";
    ASSERT_TRUE(WaitReal([&] { return !Prefs().HasKey(key); })) << "the queue sends it again";
    EXPECT_EQ(WeeklyScore(), 1);
    const auto online = proxy.Bodies("tournament/score");
    const auto queued = proxy.Bodies("tournament/scores");
    ASSERT_EQ(online.size(), 1u);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].at("requestId"), online[0].at("requestId"));
    for (int second = 0; second < 3; ++second) WaitReal([] { return false; }, 1);
    EXPECT_EQ(proxy.Bodies("tournament/scores").size(), 1u) << "later polls send nothing";
    EXPECT_EQ(WeeklyScore(), 1);
}

TEST_F(LeaderboardTest, AMonthlyWinWithoutTheBackendWaitsAndGoesOutOnceOnReconnection) {
    Config(R"({"leaderboard_config": {"MonthlyTournamentConfig": {"IsActive": true, "TournamentId": 5}},
        "tournament_update_interval": 1})");
    OpenHome(7);
    ASSERT_TRUE(WaitReal([&] {
        const auto board = Service<LeaderboardMediator>()->GetLeaderboard();
        return board && board->IsInitialized();
    }));
    const std::string key = LeaderboardMediator::OfflineScoresKey(5);
    EXPECT_EQ(key, "OfflineScores_Leaderboard_5");

    server.Stop();
    Win();
    Win();
    ASSERT_TRUE(WaitReal([&] { return Prefs().HasKey(key); })) << "the wins wait offline";
    EXPECT_EQ(Json::parse(Prefs().GetString(key)).at("Score"), 2);

    server.Start();
    ASSERT_TRUE(WaitReal([&] { return !Prefs().HasKey(key); })) << "a poll sends them";
    EXPECT_EQ(ServerScore(5), 2);
    for (int second = 0; second < 3; ++second) WaitReal([] { return false; }, 1);
    EXPECT_EQ(ServerScore(5), 2) << "nothing goes out twice";
}

// A refusal that passes (a rate that the player is over, a front whose backend is down) keeps the queued wins, which go
// out again with their send's id; a refusal of the request itself drops them, as a later try would meet it again.
TEST_F(LeaderboardTest, MonthlyWinsTurnedAwayForNowStayQueuedAndCountOnce) {
    Config(R"({"leaderboard_config": {"MonthlyTournamentConfig": {"IsActive": true, "TournamentId": 5}},
        "tournament_update_interval": 1})");
    const std::string key = LeaderboardMediator::OfflineScoresKey(5);
    struct Case {
        int status;
        int64_t code;
        bool kept;
    };
    for (const auto& [status, code, kept] :
         {Case{429, 4290, true}, Case{503, 5000, true}, Case{500, 5000, true}, Case{400, 4000, false}}) {
        SCOPED_TRACE(fmt::format("refused with {} {}", status, code));
        options.dataFolder = folder / fmt::format("data-{}", status * 10 + kept);
        OpenHome(7);
        ASSERT_TRUE(WaitReal([&] {
            const auto board = Service<LeaderboardMediator>()->GetLeaderboard();
            return board && board->IsInitialized();
        }));
        ASSERT_NO_FATAL_FAILURE(WinOffline(key));
        proxy.Clear();
        proxy.RefuseNext("leaderboard/5/score", status, code, "turned away");
        ASSERT_TRUE(WaitReal([&] { return proxy.ErrorCodes("leaderboard/5/score") == std::vector<int64_t>{code}; }));
        if (!kept) {
            ASSERT_TRUE(WaitReal([&] { return !Prefs().HasKey(key); }));
            EXPECT_EQ(ServerScore(5), 0) << "a final refusal drops the win";
            ShutDown();
            continue;
        }
        EXPECT_TRUE(Prefs().HasKey(key)) << "the win waits";
        ASSERT_TRUE(WaitReal([&] { return !Prefs().HasKey(key); })) << "a later poll sends it";
        EXPECT_EQ(ServerScore(5), 1);
        const auto sent = proxy.Bodies("leaderboard/5/score");
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[1].at("requestId"), sent[0].at("requestId")) << "the same send again";
        ShutDown();
    }
}

// As for the weekly tournament: monthly wins whose send the server applied, but whose answer the game never read, go
// out again at the next start with that send's id, for wins queued offline and for a queue without ids.
TEST_F(LeaderboardTest, QueuedMonthlyWinsWhoseAnswerIsLostToAKillCountOnce) {
    Config(R"({"leaderboard_config": {"MonthlyTournamentConfig": {"IsActive": true, "TournamentId": 5}},
        "tournament_update_interval": 1})");
    const std::string key = LeaderboardMediator::OfflineScoresKey(5);
    // Whether the queue is an older version's, and the wins that it holds.
    for (const auto& [older, wins] : {std::pair{false, 1}, std::pair{true, 2}}) {
        SCOPED_TRACE(older ? "a queue of an older version" : "a win won offline");
        options.dataFolder = folder / fmt::format("data-{}", older);
        OpenHome(7);
        ASSERT_TRUE(WaitReal([&] {
            const auto board = Service<LeaderboardMediator>()->GetLeaderboard();
            return board && board->IsInitialized();
        }));
        const std::string token = Token();
        const auto score = [&] {
            return server.Post("/proxy/api/v1/leaderboard/get_user", {{"leaderboardId", 5}}, token)
                .body.value("score", int64_t{-1});
        };
        if (!older) {
            ASSERT_NO_FATAL_FAILURE(WinOffline(key));
            proxy.Clear();
        } else {
            const int64_t period = Service<LeaderboardMediator>()->GetLeaderboard()->GetNextUnixSeconds();
            ShutDown();
            options.preferences[key] = fmt::format(R"({{"Score": {}, "Next": {}}})", wins, period);
            // The queue may go out within the start itself.
            proxy.Clear();
            Boot();
        }
        ASSERT_TRUE(KillOnceApplied("leaderboard/5/score", [&] { return score() == wins; }));

        Restart();
        ASSERT_TRUE(WaitReal([&] { return !Prefs().HasKey(key); })) << "the wins go out again";
        EXPECT_EQ(score(), wins) << "counted once";
        const auto sent = proxy.Bodies("leaderboard/5/score");
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[1].at("requestId"), sent[0].at("requestId"));
        EXPECT_EQ(sent[1].at("score"), wins);
        ShutDown();
    }
}

/// The monthly board (5) and the weekly tournament (5, edition 7, from level 12) together, polled at the shipped
/// pace, on a device whose clock is the server's.
class OfflineTest : public LeaderboardTest {
protected:
    static constexpr std::string_view kWeeklyQueue = "OfflineScores_Tournament_5_7";
    static constexpr std::string_view kMonthlyQueue = "OfflineScores_Leaderboard_5";

    OfflineTest() : LeaderboardTest(WeeklyPlan()) {
        options.clock.start = DateTime::FromUnixMilliseconds(UnixNow() * 1000);
        Config(R"({"leaderboard_config": {"MonthlyTournamentConfig": {"IsActive": true, "TournamentId": 5}},
            "weekly_leaderboard_config": {"IsActive": true, "WeeklyTournamentId": 5,
            "WeeklyTournamentStartLevel": 12}})");
    }

    /// The wins of the player of that token on the monthly board, as the server keeps them; -1 without a player.
    int64_t MonthlyScore(const std::string& token) {
        if (token.empty()) return -1;
        return server.Post("/proxy/api/v1/leaderboard/get_user", {{"leaderboardId", 5}}, token)
            .body.value("score", int64_t{-1});
    }
    /// The player's score in the weekly edition; -1 when it has none.
    int64_t WeeklyScore(const std::string& token) {
        if (token.empty()) return -1;
        const auto board =
            server.Post("/proxy/api/v1/tournament/get_board", {{"tournamentId", 5}, {"scheduleID", 7}}, token);
        const auto rows = board.body.value("boardPlayers", Json::array());
        return rows.empty() ? -1 : rows[0].value("score", int64_t{-1});
    }

    /// Runs frames, letting the requests be answered, until the condition holds; false after that many seconds of
    /// game time.
    bool WaitGame(const std::function<bool()>& condition, double seconds) {
        const double end = Time::Now() + seconds;
        while (!condition()) {
            if (Time::Now() > end) return false;
            Step();
            FinishRequests();
        }
        return true;
    }

    /// Runs frames without waiting for any answer until the condition holds; false after that many real seconds.
    bool WaitWithoutAnswers(const std::function<bool()>& condition, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    bool JoinedWeekly() const {
        const Tournament* weekly = Service<LeaderboardMediator>()->WeeklyTournament();
        return weekly && weekly->HasJoined;
    }

    /// Every counting request that the game sent carries a request id of its own.
    void ExpectRequestIds() {
        for (const std::string route : {"tournament/score", "tournament/scores", "leaderboard/5/score"}) {
            for (const Json& body : proxy.Bodies(route)) {
                ASSERT_TRUE(body.contains("requestId")) << route;
                EXPECT_GT(body.at("requestId").get<int64_t>(), 0) << route;
            }
        }
    }
};

// A player who joined the weekly edition before starts without the server and wins two levels: both boards take
// both wins once the server is back, in that run, and a kill while they go out changes nothing.
TEST_F(OfflineTest, TheWinsOfAStartWithoutTheServerReachBothBoardsOnce) {
    for (const bool kill : {false, true}) {
        SCOPED_TRACE(kill ? "killed while the wins go out" : "in the same run");
        options.dataFolder = folder / fmt::format("data-{}", kill);
        options.preferences["edit_profile_shown"] = 1;
        options.preferences["weekly_leaderboard_tutorial_shown_"] = 1;
        OpenHome(12);
        ASSERT_TRUE(WaitReal([&] { return JoinedWeekly(); })) << "the start level joins";
        const std::string token = Token();
        ShutDown();

        server.Stop();
        Boot();
        WaitForHomeSteps();
        FinishRequests();
        EXPECT_TRUE(JoinedWeekly()) << "the stored answer says that the player takes part";
        Win();
        Win();
        ASSERT_TRUE(Prefs().HasKey(kWeeklyQueue)) << "the weekly wins wait";
        EXPECT_EQ(Json::parse(Prefs().GetString(kWeeklyQueue)).size(), 2u);
        EXPECT_EQ(Json::parse(Prefs().GetString(kMonthlyQueue)).at("Score"), 2);
        if (!kill) {
            // The weekly page draws the stored board, with the own row raised by the wins that wait.
            TapButton("RankingTab");
            WaitForText("Score: 2");
            EXPECT_FALSE(Sees("Win a level to enter this week's board.")) << Screen();
            TapButton("HomeTab");
            ASSERT_TRUE(WaitUntil([] { return Home()->IsActive(); }));
        }

        proxy.Clear();
        server.Start();
        if (kill) {
            ASSERT_TRUE(KillOnceApplied("tournament/scores", [&] { return WeeklyScore(token) == 2; }));
            Restart();
            WaitForHomeSteps();
        }
        EXPECT_TRUE(WaitGame([&] { return MonthlyScore(token) == 2 && WeeklyScore(token) == 2; }, 60))
            << "within a minute: monthly " << MonthlyScore(token) << ", weekly " << WeeklyScore(token);
        EXPECT_TRUE(WaitGame([&] { return !Prefs().HasKey(kWeeklyQueue) && !Prefs().HasKey(kMonthlyQueue); }, 10));
        WaitGame([] { return false; }, 40);
        EXPECT_EQ(MonthlyScore(token), 2) << "counted once";
        EXPECT_EQ(WeeklyScore(token), 2) << "counted once";
        ExpectRequestIds();
        ShutDown();
    }
}

// A first start without the server knows no player: the monthly win waits, and the social client starts once the
// server comes up, in that run.
TEST_F(OfflineTest, AFirstStartWithoutTheServerCountsItsWinWhenTheServerComesUp) {
    server.Stop();
    OpenHome(7);
    Win();
    EXPECT_TRUE(Token().empty()) << "no player yet";
    ASSERT_TRUE(Prefs().HasKey(kMonthlyQueue)) << "the win waits";
    EXPECT_EQ(Json::parse(Prefs().GetString(kMonthlyQueue)).at("Score"), 1);

    server.Start();
    EXPECT_TRUE(WaitGame([&] { return MonthlyScore(Token()) == 1; }, 60)) << "the start is tried again";
    EXPECT_TRUE(WaitGame([&] { return !Prefs().HasKey(kMonthlyQueue); }, 10));
    Win();
    EXPECT_TRUE(WaitGame([&] { return MonthlyScore(Token()) == 2; }, 10));
    WaitGame([] { return false; }, 40);
    EXPECT_EQ(MonthlyScore(Token()), 2) << "each win counted once";
    ExpectRequestIds();
}

// A server that takes connections and never answers: the levels play on, each request ends at its time-out, and once
// the server answers again every score counts once, however many of its sends it held and applied late.
TEST_F(OfflineTest, ASilentServerHoldsNothingPastItsTimeOutAndEachScoreCountsOnce) {
    Config(R"({"social_request_timeout": 2, "tournament_base_timeout": 2, "tournament_add_score_timeout": 2,
        "tournament_add_scores_timeout": 2, "orvanthe_start_answer": {"internal_config": {"debug_logging": true}}})");
    // Straight to the server: the proxy would answer for a server that does not.
    options.settings["social_host"] = server.Url();
    OpenHome(12);
    ASSERT_TRUE(WaitReal([&] {
        const auto board = Service<LeaderboardMediator>()->GetLeaderboard();
        return JoinedWeekly() && board && board->IsInitialized();
    }));
    const std::string token = Token();

    server.Pause();
    for (int win = 1; win <= 2; ++win) {
        SCOPED_TRACE(win);
        const int timedOut = Logged("<Leaderboard> Timeout was reached");
        PlayHomeRoadLevel();
        WaitForHomeSteps();
        EXPECT_TRUE(WaitWithoutAnswers([&] { return Logged("<Leaderboard> Timeout was reached") > timedOut; }, 6))
            << "the monthly send gives up at its time-out";
    }
    server.Resume();
    EXPECT_TRUE(WaitGame([&] { return MonthlyScore(token) == 2 && WeeklyScore(token) == 2; }, 60))
        << "monthly " << MonthlyScore(token) << ", weekly " << WeeklyScore(token);
    WaitGame([] { return false; }, 40);
    EXPECT_EQ(MonthlyScore(token), 2) << "counted once";
    EXPECT_EQ(WeeklyScore(token), 2) << "counted once";
}

// The status goes up at the purchase with the premium frame's save, and goes down at the start that ends the season.
TEST_F(LeaderboardTest, BuyingThePremiumPassSendsThePremiumStatusOnceAndAStartSendsNone) {
    Config(R"({"events_config_v3": {"Events": [{"EventType": "BattlePass", "IsActive": true,
        "TimeType": "Monthly", "StartHour": 0, "EndHour": 23, "StartLevel": 1}]},
        "battle_pass_event_config_v3": {"IsActive": true, "PremiumPassProductID": "vantor_battlepass_premium"}})");
    OpenHome(7);
    ASSERT_TRUE(WaitForServerScore(4, 7));
    // The first start sends only the avatar picked for a new player, with no premium status.
    ASSERT_LE(proxy.Bodies("player/save").size(), 1u);
    for (const Json& save : proxy.Bodies("player/save")) EXPECT_EQ(save.at("status"), 0);
    FinishRequests();
    proxy.Clear();

    TapButton("BattlePassButton");
    if (Sees("How it works")) TapButton("PassInfoClose");
    TapButton("UnlockPremiumButton");
    TapButton("BuyPremiumPassButton");
    TapButton("StoreBuyButton");
    ASSERT_TRUE(WaitReal([&] { return !proxy.Bodies("player/save").empty(); }));
    for (int second = 0; second < 2; ++second) WaitReal([] { return false; }, 1);
    const auto saves = proxy.Bodies("player/save");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].at("status"), 1);
    EXPECT_EQ(saves[0].at("playerName"), Social::GetPlayer().playerName) << "the rest of the record as it stands";
    EXPECT_EQ(Social::GetPlayer().status, 1) << "the saved record is the player's now";

    proxy.Clear();
    Restart();
    ASSERT_TRUE(WaitForServerScore(4, 7));
    EXPECT_TRUE(proxy.Bodies("player/save").empty()) << "a start in the season sends nothing";

    // The season ends with the month: the next one starts without the premium pass.
    Restart(TimeSpan::FromDays(10));
    ASSERT_TRUE(WaitReal([&] { return !proxy.Bodies("player/save").empty(); }));
    for (int second = 0; second < 2; ++second) WaitReal([] { return false; }, 1);
    const auto ended = proxy.Bodies("player/save");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].at("status"), 0);
    EXPECT_EQ(ended[0].at("badge"), saves[0].at("badge")) << "only the status changes";
    EXPECT_EQ(Social::GetPlayer().status, 0);
}

/// The monthly board shortly before it resets at the new year, on the game's clock and on the server's.
class MonthlyResetTest : public LeaderboardTest {
protected:
    static constexpr int64_t kNewYear = 1798761600;
    static constexpr int64_t kFebruary = 1801440000;
    static constexpr int64_t kStart = kNewYear - 30;

    /// The game's clock runs up to `ahead` seconds ahead of the server's.
    explicit MonthlyResetTest(int64_t ahead = 0)
        : LeaderboardTest(nullptr, kStart - ahead - UnixNow()), shift_(kStart - UnixNow()) {
        options.clock.start = DateTime::FromUnixMilliseconds(kStart * 1000);
        Config(R"({"leaderboard_config": {"MonthlyTournamentConfig": {"IsActive": true, "TournamentId": 5}}})");
    }

    /// Runs frames until the condition holds, never letting the game's clock run ahead of the server's.
    bool WaitBesideServer(const std::function<bool()>& condition, double seconds = 60) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            const int64_t game = Device::Current().Clock().UtcNow().UnixMilliseconds();
            if (game > (UnixNow() + shift_) * 1000) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            Step();
        }
        return true;
    }

    /// Opens the board with three wins shortly before the reset and waits there for the new month's board.
    void OpenTheBoardThroughTheReset() {
        OpenHome(7);
        ASSERT_TRUE(WaitBesideServer([&] { return !Token().empty(); }));
        // Three wins this month, which the next start reads.
        server.Post("/proxy/api/v1/leaderboard/5/score", {{"score", 3}, {"operation", "incr"}}, Token());
        Restart();
        const auto mediator = Service<LeaderboardMediator>();
        ASSERT_TRUE(WaitBesideServer(
            [&] { return mediator->GetLeaderboard() && mediator->GetLeaderboard()->IsInitialized(); }));
        ASSERT_EQ(mediator->GetLeaderboard()->GetNextUnixSeconds(), kNewYear);
        const Ref<LeaderboardPage> page = mediator->page;
        const int64_t left = kNewYear * 1000 - Device::Current().Clock().UtcNow().UnixMilliseconds();
        ASSERT_GT(left, 8000) << "too slow a start";

        TapButton("RankingTab");
        ASSERT_TRUE(WaitBesideServer([&] {
            FinishRequests();
            return page->HasBoard() && page->ownScore->GetText() == "3";
        })) << Screen();
        EXPECT_TRUE(page->monthlyTimer->IsActive());
        Events();
        const size_t fetched = proxy.Bodies("leaderboard/get_board_ext").size();

        ASSERT_TRUE(WaitBesideServer([&] { return Sees("FINISHED"); }))
            << "the countdown reached the reset" << Screen();
        ASSERT_TRUE(WaitBesideServer([&] {
            FinishRequests();
            return mediator->GetLeaderboard()->IsInitialized() &&
                   mediator->GetLeaderboard()->GetNextUnixSeconds() == kFebruary && !Sees("FINISHED");
        })) << Screen();
        EXPECT_GT(proxy.Bodies("leaderboard/get_board_ext").size(), fetched) << "the board was fetched again";
        ASSERT_TRUE(WaitBesideServer([&] {
            FinishRequests();
            return !page->IsEntering() && Sees("#1") && page->ownScore->GetText() == "0";
        })) << "the new month's board starts from nothing"
            << Screen();
        std::vector<std::string> periods;
        for (const auto& event : Events()) {
            if (event["name"] == "monthly_tournament_finished" || event["name"] == "monthly_tournament_started")
                periods.push_back(event["name"] == "monthly_tournament_finished" ? "finished" : "started");
        }
        EXPECT_THAT(periods, testing::ElementsAre("finished", "started"))
            << "the ended month is closed and the new one opened";
    }

    int64_t shift_;
};

// The countdown reaches the reset while the board is open: the board is fetched again for the new month, with its
// own countdown and the player's new score, where it read "FINISHED" until the next start.
TEST_F(MonthlyResetTest, TheOpenBoardIsRefreshedWhenTheMonthEnds) {
    OpenTheBoardThroughTheReset();
}

/// The device's clock six seconds ahead of the server's.
class MonthlyResetAheadTest : public MonthlyResetTest {
protected:
    MonthlyResetAheadTest() : MonthlyResetTest(6) {}
};

// A device whose clock is ahead reaches the reset first: the server answers the ended month until its own clock gets
// there, and the open board asks again until the answer is the new month's; the ended month is closed once, at that
// answer, and not again at the next start.
TEST_F(MonthlyResetAheadTest, TheOpenBoardAsksAgainUntilTheServerHasBegunTheNewMonth) {
    OpenTheBoardThroughTheReset();
    if (HasFatalFailure()) return;
    Restart();
    const auto mediator = Service<LeaderboardMediator>();
    ASSERT_TRUE(WaitBesideServer([&] {
        FinishRequests();
        return mediator->GetLeaderboard() && mediator->GetLeaderboard()->IsInitialized();
    }));
    EXPECT_TRUE(EventsNamed("monthly_tournament_finished").empty()) << "the ended month was closed already";
}

/// How an ended weekly edition is settled, by the player's final place.
struct ResultCase {
    /// The scores of the rivals; the player wins one level.
    std::vector<int> rivals;
    int place;
    const char* button;
};

/// The weekly tournament as tournament 5 from level 10, in editions of a few seconds from schedule 7 on.
class WeeklyResultTest : public LeaderboardTest, public testing::WithParamInterface<ResultCase> {
protected:
    static constexpr int kEditionSeconds = 16;

    WeeklyResultTest()
        : LeaderboardTest(Json::array(
              {{{"id", 5}, {"anchor", UnixNow() - 1}, {"period", kEditionSeconds}, {"first_schedule", 7}}})) {
        Config(R"({"weekly_leaderboard_config": {"IsActive": true, "WeeklyTournamentId": 5,
            "WeeklyTournamentStartLevel": 10}, "tournament_update_interval": 1})");
    }

    int Coins() const { return Prefs().GetInt("KX_MONEY"); }
    /// Whether the player has joined an edition after that one.
    bool JoinedAfter(int schedule) {
        const auto mine = server.Post("/proxy/api/v1/tournament/mine", Json::object(), Token()).body;
        return std::ranges::any_of(mine.value("myTournamentIds", Json::array()),
                                   [&](const Json& id) { return id.value("scheduleId", 0) > schedule; });
    }
};

TEST_P(WeeklyResultTest, TheEndedEditionIsSettledOnceFromItsResultPanel) {
    const ResultCase& c = GetParam();
    OpenHome(10);
    ASSERT_TRUE(WaitReal([&] { return !proxy.Bodies("tournament/join").empty(); })) << "the chain joins at level 10";
    const Json join = proxy.Bodies("tournament/join").at(0);
    EXPECT_EQ(join.at("SegmentId"), 0);
    EXPECT_EQ(join.at("tournamentId"), 5);
    EXPECT_EQ(join.at("scheduleID"), 7);
    for (size_t i = 0; i < c.rivals.size(); ++i) {
        const std::string rival = server.Register(fmt::format("rival-{}", i));
        server.Post("/proxy/api/v1/tournament/join", {{"tournamentId", 5}, {"scheduleID", 7}, {"SegmentId", 0}}, rival);
        server.Post("/proxy/api/v1/tournament/score", {{"tournamentId", 5}, {"scheduleID", 7}, {"score", c.rivals[i]}},
                    rival);
    }
    ASSERT_TRUE(WaitReal([&] { return Service<LeaderboardMediator>()->WeeklyTournament()->HasJoined; }));
    Win();
    ASSERT_TRUE(
        WaitReal([&] { return Service<LeaderboardMediator>()->IsFinishedWeeklyTournament(); }, kEditionSeconds + 15))
        << "the edition ends and a poll brings its result";

    const int coins = Coins();
    const bool prize = std::string_view(c.button) == "Claim";
    Events();
    if (prize) {
        // Without the final board the place is unknown: nothing is offered to settle until the board comes.
        server.Stop();
        TapButton("RankingTab");
        WaitForText("The final board is on its way.");
        EXPECT_FALSE(Sees("Continue") || Sees("Claim")) << Screen();
        EXPECT_TRUE(EventsNamed("weekly_results_open").empty());
        server.Start();
    } else {
        TapButton("RankingTab");
    }
    WaitForText(c.button);
    EXPECT_TRUE(Sees(fmt::format("#{}", c.place))) << Screen();
    const auto opened = EventsNamed("weekly_results_open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["params"]["place"], c.place);

    if (prize) {
        // A claim that does not get through pays nothing and leaves the result for another try.
        server.Stop();
        TapButton("Claim");
        FinishRequests();
        WaitForText("Claim");
        EXPECT_EQ(Coins(), coins);
        EXPECT_TRUE(EventsNamed("weekly_reward_claim").empty());
        // A start without the server offers the result again on the final board stored when it came.
        Restart();
        WaitForHomeSteps();
        TapButton("RankingTab");
        WaitForText("Claim");
        EXPECT_TRUE(Sees(fmt::format("#{}", c.place))) << Screen();
        EXPECT_EQ(Coins(), coins);
        server.Start();
    }
    proxy.Clear();
    if (prize) {
        // The backend settles the edition, but the game ends before its answer is read: the next start asks
        // again, hears that the edition is settled, and pays the prize once.
        TapButton("Claim");
        for (int frame = 0; frame < 600 && proxy.Bodies("tournament/result/claim").empty(); ++frame) Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        Kill();
        ASSERT_EQ(proxy.Bodies("tournament/result/claim").size(), 1u);
        Restart();
        WaitForHomeSteps();
    } else {
        TapButton(c.button);
    }
    ASSERT_TRUE(WaitReal([&] { return !proxy.Bodies("tournament/result/claim").empty(); }));
    EXPECT_EQ(proxy.Bodies("tournament/result/claim").back().at("scheduleID"), 7);
    if (prize) {
        WaitForText("REWARDS");
        EXPECT_THAT(proxy.ErrorCodes("tournament/result/claim"), testing::ElementsAre(0, 0))
            << "the claim sent again is acknowledged again";
        const auto claims = proxy.Bodies("tournament/result/claim");
        EXPECT_EQ(claims[1].at("requestId"), claims[0].at("requestId")) << "one id for the claim";
        EXPECT_EQ(Coins(), coins + 500) << "the prize is the coins of its tier, without the unknown \"Lives\"";
        const auto claimed = EventsNamed("weekly_reward_claim");
        ASSERT_EQ(claimed.size(), 1u);
        EXPECT_EQ(claimed[0]["params"]["place"], c.place);
    } else {
        const auto continued = EventsNamed("weekly_continue_clicked");
        ASSERT_EQ(continued.size(), 1u);
        EXPECT_EQ(continued[0]["params"]["place"], c.place);
        EXPECT_TRUE(EventsNamed("weekly_reward_claim").empty());
    }
    ASSERT_TRUE(WaitReal([&] { return JoinedAfter(7); })) << "the next edition is joined";
    EXPECT_FALSE(Service<LeaderboardMediator>()->IsFinishedWeeklyTournament());
    for (int second = 0; second < 3; ++second) WaitReal([] { return false; }, 1);
    EXPECT_EQ(proxy.Bodies("tournament/result/claim").size(), prize ? 2u : 1u);
    EXPECT_EQ(Coins(), coins + (prize ? 500 : 0)) << "paid once";
    EXPECT_FALSE(Prefs().HasKey("weekly_leaderboard_pending_claim"));
    EXPECT_EQ(Logged("Event -> weekly_tournament_started"), 2) << "the first edition and the next, each once";
}

INSTANTIATE_TEST_SUITE_P(Places, WeeklyResultTest,
                         testing::Values(ResultCase{{5}, 2, "Claim"}, ResultCase{{5, 4, 3}, 4, "Continue"}),
                         [](const auto& info) {
                             return fmt::format("{}AtPlace{}", info.param.button, info.param.place);
                         });

/// Refusals that may pass at the next try, each met by a claim whose answer was lost.
constexpr std::array<std::tuple<int, int64_t, const char*>, 3> kPassingRefusals{{
    {429, 4290, "Too many requests from this player: wait a moment"},
    {500, 5000, "The server failed"},
    {503, 5000, "The server is restarting"},
}};

/// A weekly edition settled at place 2, whose prize is 500 coins.
class WeeklyClaimTest : public WeeklyResultTest {};

TEST_F(WeeklyClaimTest, AClaimWhoseAnswerWasLostOutlivesRefusalsThatMayPassAndIsPaidOnce) {
    OpenHome(10);
    ASSERT_TRUE(WaitReal([&] {
        return Service<LeaderboardMediator>()->WeeklyTournament() &&
               Service<LeaderboardMediator>()->WeeklyTournament()->HasJoined;
    }));
    const std::string rival = server.Register("rival");
    server.Post("/proxy/api/v1/tournament/join", {{"tournamentId", 5}, {"scheduleID", 7}, {"SegmentId", 0}}, rival);
    server.Post("/proxy/api/v1/tournament/score", {{"tournamentId", 5}, {"scheduleID", 7}, {"score", 5}}, rival);
    Win();
    ASSERT_TRUE(
        WaitReal([&] { return Service<LeaderboardMediator>()->IsFinishedWeeklyTournament(); }, kEditionSeconds + 15));
    TapButton("RankingTab");
    WaitForText("Claim");
    const int coins = Coins();
    TapButton("Claim");
    const auto claimedAtServer = [&] {
        return server.Post("/proxy/api/v1/tournament/result", Json::object(), Token())
            .body.value("myTournamentResults", Json::array())
            .empty();
    };
    ASSERT_TRUE(KillOnceApplied("tournament/result/claim", claimedAtServer));

    for (const auto& [status, code, message] : kPassingRefusals) {
        SCOPED_TRACE(code);
        const size_t sent = proxy.Bodies("tournament/result/claim").size();
        proxy.RefuseNext("tournament/result/claim", status, code, message);
        Restart();
        ASSERT_TRUE(WaitReal([&] { return proxy.ErrorCodes("tournament/result/claim").size() > sent; }));
        FinishRequests();
        for (int frame = 0; frame < 30; ++frame) Step();
        EXPECT_EQ(proxy.ErrorCodes("tournament/result/claim").back(), code);
        EXPECT_TRUE(Prefs().HasKey("weekly_leaderboard_pending_claim")) << "kept for the next try";
        EXPECT_EQ(Coins(), coins);
    }

    Restart();
    WaitForText("REWARDS");
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_EQ(proxy.ErrorCodes("tournament/result/claim").back(), 0) << "acknowledged again";
    const auto claims = proxy.Bodies("tournament/result/claim");
    EXPECT_TRUE(std::ranges::all_of(claims, [&](const Json& claim) {
        return claim.at("requestId") == claims[0].at("requestId");
    })) << "one id for every try";
    EXPECT_FALSE(Prefs().HasKey("weekly_leaderboard_pending_claim"));
    Restart();
    WaitForHomeSteps();
    for (int second = 0; second < 3; ++second) WaitReal([] { return false; }, 1);
    EXPECT_EQ(Coins(), coins + 500) << "paid once";
}

}  // namespace
}  // namespace game
