/*
 * Drives the devtools panel inside a running game and checks both what the screen shows and what
 * reaches storage, the wallet and the game's clock. Each test stores its config first and opens
 * the home screen after, because the panel's gate is read from that config. Some tests then go
 * through taps on the panel, found by the text on a row; others skip the screen and work on the
 * registry's rows or the page service, which lead to the same values. Tests that restart the game
 * check what is read back from storage at launch.
 */
#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"
#include "core/time/TamsikTime.h"
#include "core/wallet/IWalletAPI.h"
#include "devtools/CheatOptions.h"
#include "devtools/panel/DebugPanel.h"
#include "devtools/panel/OptionsRegistry.h"
#include "engine/ui/Overlay.h"
#include "events/dynamic_quest/DynamicQuestManager.h"
#include "events/lucky_slot/LuckySlotManager.h"
#include "play/BoardTest.h"

namespace game {
namespace {

// Has to be given to Config before OpenHome, since the panel is started, or not, while the game
// launches.
constexpr const char* kDevTools = R"({"ENABLE_DEV_TOOLS": true})";
/// The slot machines open a day and an hour after the tests' clock starts, at noon on 26 December 2026.
constexpr const char* kSlotTomorrow = R"({"events_config_v3": {"Events": [{"EventType": "LuckySlot", "IsActive": true,
    "TimeType": "Date", "StartDate": "27/12/2026 13:00:00", "EndDate": "31/12/2026 00:00:00", "StartLevel": 2}]}})";

/// The game with its debug panel, played through taps on the panel's rows.
class DebugPanelTest : public BoardTest {
protected:
    // The toggle key flips the panel, so this helper expects it to be hidden. Waiting for the
    // first category's header makes sure that the rows are laid out before a test looks for them.
    void ShowPanel() {
        PressWindowKey(DebugPanel::kToggleKey);
        WaitForText("_GAME");
    }

    /// The label on the same line as the row's name: the row's "+" or "-", or the value that it shows.
    std::optional<Rect> OnRow(std::string_view row, std::string_view label) const {
        // A row is matched by height alone: a label belongs to it if the middle of the row's name
        // falls between the label's top and bottom. The first such label in VisibleTexts wins, and
        // a missing name gives the same empty result as a missing label.
        const std::optional<Rect> name = FindText(row);
        if (!name) return std::nullopt;
        for (const ui::SeenText& seen : ui::VisibleTexts()) {
            if (seen.text == label && seen.rect.min.y <= name->Center().y && name->Center().y <= seen.rect.max.y) {
                return seen.rect;
            }
        }
        return std::nullopt;
    }

    // Looks the label up once and taps that same point each time, so a label that changes its text
    // after the first tap, such as a value, can still be tapped again. The assertion ends this
    // helper only; the calling test goes on.
    void TapOnRow(std::string_view row, std::string_view label, int times = 1) {
        const std::optional<Rect> rect = OnRow(row, label);
        ASSERT_TRUE(rect) << row << " has no " << label << Screen();
        for (int i = 0; i < times; ++i) Tap(rect->Center());
    }

    // Throws on an unknown name, so a renamed row fails the test with its name instead of
    // dereferencing null.
    static Option& Row(std::string_view name) {
        Option* option = OptionsRegistry::Current().Find(name);
        if (!option) throw std::logic_error(fmt::format("no row is named {}", name));
        return *option;
    }

    static Ref<CheatOptions> Page() { return Service<CheatOptions>(); }
};

// The shift is 1 day, 2 hours and 3 minutes: 1440 + 120 + 3 = 1563 minutes. The machines open 1500
// minutes after the clock's start, so the shifted clock stands about an hour past their opening
// and well before their end.
TEST_F(DebugPanelTest, TheClockCheatShiftsTheNextLaunchOfTheLiveEvents) {
    Config(kDevTools);
    Config(kSlotTomorrow);
    OpenHome(5);
    EXPECT_FALSE(Service<LuckySlotManager>()->IsActive()) << "the machines open tomorrow";

    ShowPanel();
    TapOnRow("Time_Day", "+");
    TapOnRow("Time_Hour", "+", 2);
    TapOnRow("Time_Minute", "+", 3);
    EXPECT_TRUE(OnRow("Time_Minute", "3")) << "the field shows what the steps made" << Screen();
    TapText("AddTime");

    EXPECT_EQ(Get("sr_options_extra_time"), 1563);
    EXPECT_EQ(Logged("MINUTED ADDED: 1563 - TOTAL: 1563 - CURRENT LOCAL TIME: "), 1);
    // AddTime empties its three fields once they are used, so a second tap would not add the same
    // shift again.
    for (const char* row : {"Time_Day", "Time_Hour", "Time_Minute"}) {
        EXPECT_TRUE(OnRow(row, "0")) << row << " is cleared" << Screen();
    }
    EXPECT_FALSE(Service<LuckySlotManager>()->IsActive()) << "the clock moves only at the next time fetch";

    // The new launch reads the stored shift and fetches the time anew, which is when the shift
    // takes effect.
    Restart();
    WaitForText("LUCKY SLOT");
    EXPECT_EQ(Logged("NOW TIME EXTRA MINUTE: 1563"), 1);
    // Comparing the game's time with the device's clock isolates the shift from the date itself; a
    // minute either way is tolerated.
    const TimeSpan ahead = TamsikTime::Instance()->NowTime(false) - Device::Current().Clock().UtcNow();
    EXPECT_NEAR(ahead.TotalMinutes(), 1563, 1);
    EXPECT_TRUE(Service<LuckySlotManager>()->IsActive()) << "the events run on the shifted clock";
}

TEST_F(DebugPanelTest, ThePanelTakesTheTapsOverItAndTheKeyShowsAndHidesIt) {
    Config(kDevTools);
    OpenHome(5);
    EXPECT_TRUE(DebugPanel::IsStarted());
    EXPECT_FALSE(Sees("_GAME")) << "started hidden";
    const int coins = Service<IWalletAPI>()->GetBalance(Currency::Coins);
    // The home screen must be ready to take taps first, or the list of buttons under the panel
    // could be gathered too early and come out empty.
    ASSERT_TRUE(WaitUntil([&] { return CanTap("SettingsButton"); })) << Screen();

    ShowPanel();
    // A game button under the panel's rows is not pressed by a tap on them.
    const std::optional<Rect> add = FindText("AddMoney");
    ASSERT_TRUE(add);
    // Gathers buttons whose centre lies in the upper 45% of the screen, a little less than the
    // panel's half, so that none at its lower edge is counted by mistake.
    std::vector<std::string> under;
    for (const ui::SeenButton& button : ui::ReachableButtons()) {
        // The page takes the top half of the screen.
        if (button.rect.Center().y < engine::Screen::Size().y * 0.45f) under.push_back(button.name);
    }
    // Without at least one covered button the taps below would hit nothing and the test would pass
    // without proving anything.
    ASSERT_FALSE(under.empty()) << "the panel lies over the home screen's buttons" << Screen();
    TapOnRow("MoneyAmount", "+", 5);
    TapText("AddMoney");
    EXPECT_EQ(Service<IWalletAPI>()->GetBalance(Currency::Coins), coins + 5);
    // Lists the names of the buttons that can be reached now, in order. A popup or another screen
    // opened by a stray tap would change this list, so comparing it before and after reveals a tap
    // that got through.
    const auto reachable = [] {
        std::vector<std::string> names;
        for (const ui::SeenButton& button : ui::ReachableButtons()) names.push_back(button.name);
        return names;
    };
    const std::vector<std::string> before = reachable();
    for (const std::string& name : under) TapName(name);
    // Gives a screen that a tap might have opened a second to appear before the lists are
    // compared.
    Wait(1);
    EXPECT_EQ(reachable(), before) << "the taps fell on the panel, not on the screens under it" << Screen();

    TapText("ShowSessionStartPopups");
    EXPECT_EQ(Get("show_session_start_popups_sr"), 0) << "the flag is stored as it is cleared";
    EXPECT_FALSE(Page()->ShowSessionStartPopups());

    PressWindowKey(DebugPanel::kToggleKey);
    Step();
    EXPECT_FALSE(Sees("_GAME"));
    // The point was recorded while the panel was up, so it is known to have lain on one of its
    // rows.
    EXPECT_FALSE(Overlay::Current()->ClaimsPointer(add->Center())) << "a hidden panel takes no taps";
}

TEST_F(DebugPanelTest, WithTheGateClosedNothingOfThePanelStarts) {
    // An absent key must count as closed, just like an explicit false.
    for (const char* config : {"{}", R"({"ENABLE_DEV_TOOLS": false})"}) {
        Config(config);
        OpenHome(5);
        PressWindowKey(DebugPanel::kToggleKey);
        Step();
        EXPECT_FALSE(DebugPanel::IsStarted()) << config;
        EXPECT_EQ(Overlay::Current(), nullptr);
        EXPECT_FALSE(Sees("_GAME"));
        // Ends this run so that the next config is read by a fresh launch.
        ShutDown();
    }
}

TEST_F(DebugPanelTest, ThePageListsEveryCategoryInOrderAndSetsWithoutRaising) {
    Config(kDevTools);
    OpenHome(5);
    std::vector<std::string> categories;
    // Adds a category only where it differs from the one before, so a category whose rows were
    // split by another would appear twice and fail the comparison.
    for (const Option* option : OptionsRegistry::Current().Rows()) {
        if (categories.empty() || categories.back() != option->category) categories.push_back(option->category);
    }
    EXPECT_THAT(categories, testing::ElementsAre("_GAME", "Battle Pass", "Dynamic Quest", "Ladder Offer", "LeaderBoard",
                                                 "Life", "Lucky Slot", "Profile Stats", "Shark Chase", "Task Event",
                                                 "Win Streak", "Wonder Wheel"));
    std::vector<std::string> game;
    for (const Option* option : OptionsRegistry::Current().Rows()) {
        if (option->category == "_GAME") game.push_back(option->name);
    }
    EXPECT_THAT(
        game, testing::ElementsAre("ResetStorage", "SkipTutorials", "MoneyAmount", "AddMoney", "Time_Day", "Time_Hour",
                                   "Time_Minute", "AddTime", "ResetTime", "Segment", "ChangeSegment", "ResetSegment",
                                   "ShowSessionStartPopups", "EnterEndGame", "RemoveNoAds"));

    std::vector<std::string> changed;
    // Records the name of each property that the page raises from here on. The list is captured by
    // reference and keeps growing through the test, so the last check covers the taps as well.
    Page()->OnPropertyChanged.Add(Page().Get(), [&](const std::string& name) { changed.push_back(name); });
    Row("WinStreak").SetQuietly(4);
    Row("ProfileStatsStatType").SetQuietly(int(ProfileStatType::WinRate));
    // The value 8 matches no choice of this row, so WinRate, set just before, has to survive it.
    Row("ProfileStatsStatType").SetQuietly(8);
    EXPECT_EQ(Page()->Number("WinStreak"), 4);
    EXPECT_EQ(Page()->ProfileStatsStatType, ProfileStatType::WinRate) << "a choice that is not there is refused";
    EXPECT_TRUE(changed.empty()) << "code that sets a row raises nothing";
    // Change is the raising counterpart of SetQuietly: it notifies the page's listeners, and the
    // list gets exactly one name.
    Row("StickmanCount").Change(2);
    EXPECT_THAT(changed, testing::ElementsAre("StickmanCount"));

    ShowPanel();
    EXPECT_FALSE(Sees("ProfileStatsStatType")) << "a closed category shows no rows";
    // The _GAME category is open when the panel first shows, so tapping its header folds it and
    // makes its rows disappear.
    TapText("_GAME");
    EXPECT_FALSE(Sees("ResetStorage"));
    TapText("Profile Stats");
    // A tap on the shown value opens the list of choices; the choice can be tapped only after its
    // text has appeared.
    TapOnRow("ProfileStatsStatType", "WinRate");
    WaitForText("FirstTryWin");
    TapText("FirstTryWin");
    EXPECT_EQ(Page()->ProfileStatsStatType, ProfileStatType::FirstTryWin) << "the dropdown sets the row";
    EXPECT_THAT(changed, testing::ElementsAre("StickmanCount", "ProfileStatsStatType"));
}

TEST_F(DebugPanelTest, ASliderRowIsDraggedAcrossItsRange) {
    Config(kDevTools);
    OpenHome(5);
    int seats = 3;
    float share = 0.5f;
    int changes = 0;
    // The rows are bound to the local variables, so a drag on the panel writes straight into seats
    // and share. Their address also serves as the container's key for adding and removing.
    OptionRows rows("Alpha");
    rows.Int(0, "Seats", seats).range = {{0, 10}};
    rows.Float(1, "Share", share).range = {{0, 1}};
    std::vector<std::unique_ptr<Option>> options = rows.Take();
    for (const auto& option : options) option->onChanged.Add(Page().Get(), [&] { ++changes; });
    OptionsRegistry::Current().AddContainer(&seats, std::move(options));

    ShowPanel();
    TapText("_GAME");
    TapText("Alpha");
    const std::optional<Rect> slider = OnRow("Seats", "3");
    ASSERT_TRUE(slider) << Screen();
    // The drag ends 40 units beyond the right edge, where an unclamped value would exceed 10. The
    // second drag does the same past the left edge, toward 0.
    Drag(slider->Center(), {slider->max.x + 40, slider->Center().y});
    EXPECT_EQ(seats, 10) << "dragged past its end, a slider stops there";
    EXPECT_TRUE(OnRow("Seats", "10")) << Screen();
    // A float row shows two decimals, so 0.5 has to be looked up as "0.50".
    const std::optional<Rect> other = OnRow("Share", "0.50");
    ASSERT_TRUE(other) << Screen();
    Drag(other->Center(), {other->min.x - 40, other->Center().y});
    EXPECT_EQ(share, 0);
    // How often a drag notifies is left open; it only has to notify at all.
    EXPECT_GT(changes, 0);
    // The rows point at this function's variables, so they leave the registry before those go out
    // of scope.
    OptionsRegistry::Current().RemoveContainer(&seats);
}

TEST_F(DebugPanelTest, ATextRowIsTypedInAndLeavesTheKeysToTheGameAfter) {
    Config(kDevTools);
    OpenHome(5);
    // The row is found by its value below, so the test must wait until "None" is there to be
    // tapped.
    ASSERT_TRUE(WaitUntil([] { return Page()->Segment == "None"; })) << "the player's own segment, once known";
    ShowPanel();
    TapOnRow("Segment", "None");
    EXPECT_TRUE(Input::WantsTextInput()) << "the window takes typed text for the field";
    // Four presses delete the four letters of "None"; fewer would leave a remainder in front of
    // the new text.
    PressKey(Keystroke::Kind::Backspace, 4);
    Type("Whale");
    PressKey(Keystroke::Kind::Enter);
    EXPECT_EQ(Page()->Segment, "Whale");
    EXPECT_TRUE(OnRow("Segment", "Whale")) << Screen();
    EXPECT_FALSE(Input::WantsTextInput()) << "Enter ends the editing";
    EXPECT_THROW(Type("more"), std::runtime_error) << "nothing has the focus";
}

TEST_F(DebugPanelTest, CheatsOfAnIdleEventDoNothing) {
    Config(kDevTools);
    OpenHome(5);
    const auto storage = Service<IStorageAPI>();
    // Fills in the inputs first, then runs the buttons that use them, with no event configured.
    // The cheats must neither change a quest's count, nor fail a step, nor write a total.
    Row("TaskIndex").SetQuietly(3);
    Row("TaskProgress").SetQuietly(50);
    Row("TaskEventProgressTask").Run();
    Row("TaskEventCompleteTask").Run();
    Row("StickmanCount").SetQuietly(10);
    Row("AddStickman").Run();
    EXPECT_EQ(Service<DynamicQuestManager>()->InLevelQuestCollectable(), 0);
    EXPECT_EQ(FailedSteps(), 0);
    EXPECT_FALSE(storage->HasKey("task_event_total_collectible_"));
}

TEST_F(DebugPanelTest, TypedNumbersNeverOverflow) {
    Config(kDevTools);
    OpenHome(5);
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const auto storage = Service<IStorageAPI>();
    const auto page = Page();

    // The clock's shift stays within what a date can be moved by, either way, at once and at the next launch.
    page->Time_Day = kMax;
    page->Time_Hour = kMax;
    page->AddTime();
    EXPECT_EQ(Get("sr_options_extra_time"), TamsikTime::kLongestShiftMinutes);
    // One minute more on a total already at the limit must leave it there.
    page->Time_Minute = 1;
    page->AddTime();
    EXPECT_EQ(Get("sr_options_extra_time"), TamsikTime::kLongestShiftMinutes);
    page->ResetTime();
    page->Time_Day = kMin;
    page->AddTime();
    EXPECT_EQ(Get("sr_options_extra_time"), -TamsikTime::kLongestShiftMinutes);

    const int coins = Service<IWalletAPI>()->GetBalance(Currency::Coins);
    // A negative amount is a spend, and this one has no positive counterpart in an int: negating
    // it would overflow.
    page->MoneyAmount = kMin;
    page->AddMoney();
    EXPECT_EQ(Service<IWalletAPI>()->GetBalance(Currency::Coins), coins) << "a spend beyond the balance is refused";

    // The first run reaches the cap and the second adds the largest int on top of it, so the sum
    // must be limited as well as the input. The negative case then stops at 0.
    Row("WinStreak").SetQuietly(kMax);
    Row("AddWinStreak").Run();
    Row("AddWinStreak").Run();
    EXPECT_EQ(Get("win_streak_v2_current_tier"), IStorageAPI::kHighestCount);
    Row("WinStreak").SetQuietly(kMin);
    Row("AddWinStreak").Run();
    EXPECT_EQ(Get("win_streak_v2_current_tier"), 0);

    // A statistic is truncated toward zero and stops at the ends of an int; a win rate is kept within 0 to 100.
    const std::tuple<ProfileStatType, float, const char*, Json> stats[] = {
        {ProfileStatType::PassengerSeated, 1e30f, "passenger_seated_stat", kMax},
        {ProfileStatType::PassengerSeated, -1e30f, "passenger_seated_stat", kMin},
        {ProfileStatType::FirstTryWin, -7.9f, "first_try_win_stat", -7},
        {ProfileStatType::FirstTryWin, std::nanf(""), "first_try_win_stat", 0},
        {ProfileStatType::WinRate, 62.5f, "game_total_win_count", 62},
        {ProfileStatType::WinRate, 62.5f, "game_total_fail_count", 38},
        {ProfileStatType::WinRate, 150, "game_total_win_count", 100},
        {ProfileStatType::WinRate, 150, "game_total_fail_count", 0},
        {ProfileStatType::WinRate, 150, "win_rate_stat", 100.0f},
        {ProfileStatType::WinRate, std::nanf(""), "game_total_fail_count", 100},
    };
    // For a win rate, the value becomes wins out of 100 and the rest become losses: 62.5 gives 62
    // wins and 38 losses, 150 is cut to 100 and 0, and NaN counts as 0, leaving 100 losses.
    for (const auto& [type, value, key, stored] : stats) {
        page->ProfileStatsStatType = type;
        page->ProfileStatsStatValue = value;
        page->ProfileStatsSetStatValue();
        EXPECT_EQ(Get(key), stored) << key << " after " << value;
    }
    // The loss count of 100 from the last case remains, so this call does not erase it; what goes
    // back is the page's choice of statistic, here to WonderWheelSpin.
    page->ResetProfileStats();
    EXPECT_EQ(Get("game_total_fail_count"), 100);
    EXPECT_EQ(page->ProfileStatsStatType, ProfileStatType::WonderWheelSpin);

    // A shift stored out of bounds still gives a date at the next launch.
    Prefs().SetInt("sr_options_extra_time", kMin);
    // The limit is applied when the stored shift is read too, not just when AddTime writes it.
    Restart();
    WaitForHomeSteps();
    EXPECT_EQ(Logged(fmt::format("NOW TIME EXTRA MINUTE: {}", -TamsikTime::kLongestShiftMinutes)), 1);
}

}  // namespace
}  // namespace game
