/*
 * Plays levels from the home screen and checks the statistics the profile tab then shows, or what
 * its button opens when the tab is off. Win and Lose both start at home and wait there at the end,
 * so a test can chain them. Shown reads rows of the open panel, so ProfileButton must be tapped
 * first. Tests with other settings call Config before OpenHome.
 */
#include "core/registry/ServiceLocator.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "play/BoardTest.h"
#include "social/profile/ProfileTabManager.h"

namespace game {
namespace {

class ProfileTabTest : public BoardTest {
protected:
    ProfileTabTest() { Config(R"({"profile_is_active": true, "profile_tab_config": {"IsActive": true}})"); }

    void StartPlaying() {
        TapButton("PlayButton");
        ASSERT_TRUE(WaitUntil([&] { return State() == "playing" && CanTap("GameplaySettingsButton"); }));
        Settle();
    }

    /// Wins the level of the home road, which seats two passengers, and comes back home.
    void Win() {
        StartPlaying();
        Send({{0, 0}, {1, 0}});
        // Ends once the launchpad is active and the state has left "playing"; popups met on the
        // way are tapped away. The limit of 1800 turns keeps a stuck scene from hanging the test.
        for (int frame = 0; frame < 1800 && !(Service<LaunchpadMediator>()->IsActive() && State() != "playing");
             ++frame) {
            if (CanTap("Continue")) {
                TapText("Continue");
            } else if (Sees("Rate the game")) {
                TapName("CloseButton");
            } else {
                Step();
            }
        }
        WaitForHomeSteps();
    }

    /// Seats one passenger, then leaves the level.
    void Lose() {
        StartPlaying();
        // Only one of the two passengers is seated, so the level is still unwon when the exit
        // button is tapped.
        Send({{0, 0}});
        TapButton("GameplaySettingsButton");
        TapButton("ExitGameButton");
        WaitForText("You will lose a life!");
        TapButton("LeaveButton");
        WaitForHomeSteps();
    }

    /// The value shown on the tab's row of that statistic.
    std::string Shown(ProfileStatType type) const {
        const Ref<Object> row = FindNamed(*Service<ProfileTabManager>()->panel, NameOf(type));
        EXPECT_TRUE(row) << NameOf(type);
        // EXPECT_TRUE does not stop the method, so a missing row must return here before it is
        // dereferenced.
        if (!row) return {};
        std::string value;
        // Each text overwrites the one before, so the row's last text is the value.
        for (const Ref<ui::Text>& text : row->FindAll<ui::Text>()) value = text->GetText();
        return value;
    }
};

TEST_F(ProfileTabTest, TheTabShowsTheWinRateTheBestStreakAndTheSeatedPassengersOfWonLevelsOnly) {
    // Two wins seat 2 + 2 passengers: 12341 + 4 = 12345, shown as "12.3K". The one seated in the
    // lost level would make it 12346.
    options.preferences["passenger_seated_stat"] = 12341;
    OpenHome(5);
    Win();
    Win();
    Lose();
    EXPECT_EQ(Get("passenger_seated_stat"), 12345) << "the left level's passenger does not count";

    TapButton("ProfileButton");
    WaitForText("Win rate");
    // Two wins in three levels give 66.7, and the loss leaves the best streak at 2.
    EXPECT_EQ(Shown(ProfileStatType::WinRate), "66.7");
    EXPECT_EQ(Shown(ProfileStatType::BestWinStreak), "2");
    EXPECT_EQ(Shown(ProfileStatType::PassengerSeated), "12.3K");
    EXPECT_EQ(Shown(ProfileStatType::FirstTryWin), "2");
    EXPECT_EQ(Shown(ProfileStatType::SharkChaseWon), "0");
    EXPECT_TRUE(Sees("6")) << "the current level";
    TapButton("CloseButton");
    EXPECT_FALSE(Sees("Win rate"));
}

TEST_F(ProfileTabTest, TheTabShowsTheConfiguredRowsInTheirOrderAndSkipsUnknownNames) {
    Config(R"({"profile_tab_config": {"IsActive": true, "ActiveStats": ["WinRate", "Unknown", "SharkChaseWon"]}})");
    OpenHome(5);
    TapButton("ProfileButton");
    WaitForText("Win rate");
    std::vector<std::string> rows;
    for (const Ref<Object>& row : Service<ProfileTabManager>()->rows->Children()) rows.push_back(row->Name());
    EXPECT_THAT(rows, testing::ElementsAre("WinRate", "SharkChaseWon"));
}

TEST_F(ProfileTabTest, WithTheTabOffTheStatisticsStillCountAndTheButtonOpensTheEditPanel) {
    Config(R"({"profile_tab_config": {"IsActive": false}})");
    OpenHome(5);
    Win();
    EXPECT_EQ(Get("best_win_streak_stat"), 1);
    EXPECT_EQ(Get("passenger_seated_stat"), 2);
    TapButton("ProfileButton");
    WaitForText("Edit Profile");
    EXPECT_FALSE(Sees("Win rate"));
}

TEST_F(ProfileTabTest, WithTheProfileOffNoButtonShows) {
    Config(R"({"profile_is_active": false})");
    OpenHome(5);
    Win();
    EXPECT_FALSE(CanTap("ProfileButton"));
}

TEST_F(ProfileTabTest, TheTabsEditButtonOpensTheEditPanelInItsPlace) {
    OpenHome(5);
    TapButton("ProfileButton");
    TapButton("EditProfileButton");
    WaitForText("Edit Profile");
    EXPECT_FALSE(Sees("Win rate")) << "no popup stands over another";
}

}  // namespace
}  // namespace game
