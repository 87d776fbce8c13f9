/*
 * Works the developers' cheat panel by taps and typing and checks that each cheat reaches the
 * running game, through the stored preferences, the wallet, the state of the board and the panel's
 * own texts. The fixture opens the gate before a test body runs; tests that need other config set
 * it again before they start the game. Level files with known ids are written first, so the id on
 * the board tells which list or file a cheat picked. Expected level lists are worked out from the
 * shipped files themselves.
 */
#include "art/Kit.h"
#include "board/level/LevelFile.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/OrvantheCore.h"
#include "core/wallet/IWalletAPI.h"
#include "devtools/cheats/CheatLevelLoader.h"
#include "devtools/cheats/CheatLevelSelectionByFeatureController.h"
#include "devtools/cheats/CheatManager.h"
#include "devtools/cheats/CheatWidgets.h"
#include "engine/assets/Assets.h"
#include "engine/ui/TextField.h"
#include "play/BoardTest.h"

namespace game {

namespace {

constexpr const char* kOpenGate = R"({"ENABLE_DEV_TOOLS": true})";

/// The developers' cheat panel over the board, with the developer gate open unless a test shuts it.
class CheatsTest : public BoardTest {
protected:
    // Runs before the test body, so a test can still replace the config or take the gate out of it
    // before it starts the game.
    CheatsTest() { Config(kOpenGate); }

    // Waits for the title and one more frame, so that callers can tap the panel's controls
    // straight away.
    void OpenPanel() {
        TapButton("CheatButton");
        WaitForText("Cheats");
        Step();
    }
    /// Opens the dropdown and taps its option.
    void Choose(std::string_view dropdown, std::string_view option) {
        TapButton(dropdown);
        TapButton(option);
    }
    /// Types the text in place of what the field holds, then presses Enter.
    void Enter(std::string_view field, std::string_view text) {
        TapName(field);
        if (const size_t held = Field(field)->GetText().size()) PressKey(Keystroke::Kind::Backspace, int(held));
        if (!text.empty()) Type(text);
        PressKey(Keystroke::Kind::Enter);
    }
    // Searches under the panel only, so an object of the same name elsewhere in the scene cannot
    // be picked up.
    Ref<ui::TextField> Field(std::string_view name) const {
        return FindNamed(*Service<CheatManager>()->cheatPanelGroup->SceneObject(), name)->Find<ui::TextField>();
    }
    int Coins() const { return Service<IWalletAPI>()->GetBalance(Currency::Coins); }
    // -999 stands for a key that is not stored, which keeps a missing entry apart from a stored 0.
    int Stored(std::string_view key) const { return Get(key).IsNull() ? -999 : Get(key).AsInt(); }
    Ref<kit::Dropdown> Dropdown(std::string_view name) const {
        return FindNamed(*Service<CheatManager>()->cheatPanelGroup->SceneObject(), name)->Find<kit::Dropdown>();
    }
    // Counts the places of the bench, taken or free, so unlocked slots show up as a longer array.
    int BenchPlaces() const { return int(Board()["bench"].AsArray().size()); }
};

/// The ids of the shipped level files whose passengers pass every test.
std::vector<std::string> ShippedLevelsWith(const std::vector<std::function<bool(const Json&)>>& tests) {
    std::vector<int> ids;
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Path("Levels"))) {
        const Json level = Json::Parse(*ReadFile(entry.path()));
        const bool all = std::ranges::all_of(tests, [&](const auto& test) {
            for (const Json& row : level["cellMatrix"].AsArray()) {
                for (const Json& cell : row["cellArray"].AsArray()) {
                    // Not every cell carries a list of passengers; those without one are passed
                    // over.
                    if (!cell["passengers"].IsArray()) continue;
                    for (const Json& passenger : cell["passengers"].AsArray()) {
                        if (test(passenger)) return true;
                    }
                }
            }
            return false;
        });
        // The file name without its ending has to begin with a number, since stoi throws
        // otherwise.
        if (all) ids.push_back(std::stoi(entry.path().stem().string()));
    }
    // Directory order is unspecified, and sorting the labels as text would put "10" before "2", so
    // the ids are sorted as numbers first.
    std::ranges::sort(ids);
    std::vector<std::string> labels;
    for (const int id : ids) labels.push_back(std::to_string(id));
    return labels;
}

TEST_F(CheatsTest, WithTheGateShutNothingShowsAndTheStoredSlotsUnlockNothing) {
    // Takes out the key that the constructor set, so this covers a config that does not mention
    // the gate at all.
    options.remote.erase("ENABLE_DEV_TOOLS");
    options.preferences["UNLOCKED_SLOT_COUNT"] = 2;
    Play({{"RR"}, "R2"});
    EXPECT_FALSE(CanTap("CheatButton"));
    EXPECT_FALSE(Service<CheatManager>()->cheatButton->SceneObject()->IsActiveSelf());
    EXPECT_FALSE(Service<CheatManager>()->cheatButton->IsEnabled());
    EXPECT_FALSE(Service<CheatManager>()->cheatButton->IsInteractable());
    // Two unlocked slots are stored, but with the gate shut the bench keeps its five places. The
    // same preference gives seven once the gate is open.
    EXPECT_EQ(BenchPlaces(), 5);
    EXPECT_TRUE(LevelDictionary::LevelConfigs().empty());

    // Open, the button shows over the board but not over the home screen, where the cheats would act unseen.
    ShutDown();
    Config(kOpenGate);
    options.preferences["UNLOCKED_SLOT_COUNT"] = 2;
    Provide({TestLevel({"RR"}, "R2")});
    Boot();
    ASSERT_TRUE(WaitUntil([&] { return CanTap("PlayButton"); })) << Screen();
    EXPECT_FALSE(CanTap("CheatButton"));
    StartLevel();
    Settle();
    EXPECT_TRUE(CanTap("CheatButton"));
    EXPECT_EQ(BenchPlaces(), 7);

    // A new player's first level starts without the home screen.
    ShutDown();
    // An empty data folder stands for a player with no progress, so play begins without a tap on
    // "PlayButton".
    options.dataFolder = folder / "new-player";
    Boot();
    EXPECT_TRUE(WaitUntil([&] { return State() == "playing" && CanTap("CheatButton"); })) << Screen();
}

TEST_F(CheatsTest, TheProgressionDropdownSwapsInATestProgression) {
    levelNumber = 6;
    // The shipped files skip 8.
    for (const int id : {6, 7, 8}) WriteLevel(id, WriteLevelFile(TestLevel({"GG"}, "G2")));
    Play({{"RR"}, "R2"});
    OpenPanel();
    TapButton("ProgressionDropdown");
    for (const char* name : {"Default", "CHEAT_1", "CHEAT_2"}) EXPECT_TRUE(Sees(name)) << name;
    EXPECT_EQ(Dropdown("ProgressionDropdown")->Options(), (std::vector<std::string>{"Default", "CHEAT_1", "CHEAT_2"}));

    // "Default" names no progression, so the level is left as it was.
    TapButton("Default");
    // 9001 is the id of the level given to Play, so seeing it still there means that nothing was
    // loaded.
    EXPECT_EQ(Board()["id"].AsInt(), 9001);
    Choose("ProgressionDropdown", "CHEAT_2");
    Settle();
    std::vector<int> ids;
    for (const auto& stage : Service<ILevelBasedGameplayAPI>()->CurrentBaseLevelConfig()) ids.push_back(stage->ID);
    EXPECT_EQ(ids, (std::vector{6, 7, 8}));
    EXPECT_EQ(Board()["id"].AsInt(), 6);
    EXPECT_EQ(State(), "playing");
}

TEST_F(CheatsTest, InTheEndGameANameChoosesFromTheEndGameList) {
    WriteLevel(9101, WriteLevelFile(TestLevel({"GG"}, "G2")));
    Provide({TestLevel({"RR"}, "R2")});
    // Repeats the id levelNumber + 1 times, so every position from 0 up to the player's level
    // gives the same board. A levelNumber of 3 would make "9001,9001,9001,9001".
    const std::string order = fmt::format("{}", fmt::join(std::vector(levelNumber + 1, std::string("9001")), ","));
    Config(fmt::format(R"({{"ENDGAME_LEVEL_PROGRESSION": {{"BaseProgressionConfigEndGame": {{"IsActive": true,
                            "Order": "{0}"}}}}}})",
                       order));
    Boot();
    StartLevel();
    Settle();
    OpenPanel();
    // The built-in names have no end-game progression.
    Choose("ProgressionDropdown", "CHEAT_1");
    EXPECT_EQ(Board()["id"].AsInt(), 9001);
    EXPECT_EQ(Service<ILevelBasedGameplayAPI>()->CustomProgressionConfigEndGame, nullptr);

    ShutDown();
    Provide({TestLevel({"RR"}, "R2")});
    // "Short" stands in both lists with different levels, 1 in the ordinary one and 9101 in the
    // end-game one, so the id on the board shows which list was used. A configured list also
    // replaces the built-in names.
    Config(fmt::format(R"({{"ENDGAME_LEVEL_PROGRESSION": {{"BaseProgressionConfigEndGame": {{"IsActive": true,
                            "Order": "{0}"}}}},
                            "CHEAT_PROGRESS_CONFIG": {{"progressions": [{{"name": "Short", "progression": {{"Order": "1"}}}}],
                            "endGameProgressions": [{{"name": "Short", "progression": {{"Order": "{1}"}}}}]}}}})",
                       order, fmt::join(std::vector(levelNumber + 1, std::string("9101")), ",")));
    Boot();
    StartLevel();
    Settle();
    OpenPanel();
    TapButton("ProgressionDropdown");
    EXPECT_FALSE(Sees("CHEAT_1"));
    TapButton("Short");
    Settle();
    EXPECT_EQ(Board()["id"].AsInt(), 9101);
    EXPECT_EQ(Grid(), "GG");
}

TEST_F(CheatsTest, SettingTheLevelMovesTheEndGameCounterPastTheOrderedLevels) {
    // 800 ordered levels and one new one, counted from 0, put the start of the end game at 801.
    // Setting level 805 therefore leaves the end-game counter at 805 - 801 = 4.
    const std::vector ordered(800, std::string("1"));
    Config(fmt::format(R"({{"ENDGAME_LEVEL_PROGRESSION": {{"BaseProgressionConfigEndGame": {{"IsActive": true,
                            "Order": "{}", "NewLevelOrder": "2", "EndGameLoopOrder": "3"}}}}}})",
                       fmt::join(ordered, ",")));
    options.preferences["LEVEL"] = 10;
    for (int booster = 0; booster < 4; ++booster) options.preferences[fmt::format("TUTORIAL_BOOSTER_{}", booster)] = 1;
    Boot();
    StartLevel();
    Settle();
    OpenPanel();
    EXPECT_EQ(Field("LevelField")->GetText(), "10");
    Enter("LevelField", "805");
    EXPECT_EQ(Stored("LEVEL"), 805);
    EXPECT_EQ(Stored("ENDGAME_LEVEL"), 4);
    // Text that is not a whole number, or too large for one, changes nothing.
    for (const char* text : {"12x", "", "99999999999", "-"}) {
        Enter("LevelField", text);
        EXPECT_EQ(Stored("LEVEL"), 805) << text;
    }

    // From 801 to 810 adds 9, back to 10 adds nothing, and a step down of 5 from 3 stops both at 0.
    const auto loader = Service<CheatManager>()->cheatLevelLoader;
    struct Move {
        int from, to, endGameAfter;
    };
    for (const Move move : {Move{801, 810, 13}, Move{805, 10, 13}}) {
        // Sets the starting level without touching the end-game counter, so the counter carries
        // over: 4 + 9 = 13 after the first move, and still 13 after the second.
        CheatLevelLoader::SetLevel(move.from);
        loader->HandleLevelSetRequest(move.to);
        EXPECT_EQ(Stored("LEVEL"), move.to);
        EXPECT_EQ(Stored("ENDGAME_LEVEL"), move.endGameAfter) << move.from << " to " << move.to;
    }
    CheatLevelLoader::SetLevel(3);
    CheatLevelLoader::SetEndGameLevel(2);
    // A step moves both numbers together: 3 and 2 become 2 and 1. The change of -5 that follows
    // would make them negative, so both stop at 0.
    TapButton("LevelDown");
    EXPECT_EQ(Stored("LEVEL"), 2);
    EXPECT_EQ(Stored("ENDGAME_LEVEL"), 1);
    loader->HandleChangeLevel(-5);
    EXPECT_EQ(Stored("LEVEL"), 0);
    EXPECT_EQ(Stored("ENDGAME_LEVEL"), 0);
    // The request is cut down to a fixed upper limit, so even the largest int is stored as ten
    // million.
    loader->HandleLevelSetRequest(std::numeric_limits<int>::max());
    EXPECT_EQ(Stored("LEVEL"), 10'000'000);

    // Entering the end game goes to the first level past the ordered and the new ones.
    CheatLevelLoader::SetLevel(10);
    CheatLevelLoader::SetEndGameLevel(0);
    Service<CheatManager>()->EnterEndGame();
    EXPECT_EQ(Stored("LEVEL"), 801);
    EXPECT_EQ(Stored("ENDGAME_LEVEL"), 0);
}

TEST_F(CheatsTest, PickingMechanicsListsTheLevelsThatHaveThemAll) {
    folder.Write("levels/notes.json", "{}");
    // Cut off in the middle, so it cannot be parsed, while notes.json has no number for a name.
    // Both must be logged once and left out without spoiling the rest of the list.
    WriteLevel(77, "{\"gridX\": ");
    Play({{"RR"}, "R2"});
    OpenPanel();
    EXPECT_EQ(Logged("notes.json is left out"), 1);
    EXPECT_EQ(Logged("77.json is left out"), 1);
    const auto levels = Dropdown("LevelsDropdown");
    const size_t everyLevel = levels->Options().size();
    // The one extra entry is the level that Play supplied; the two bad files add nothing.
    EXPECT_EQ(everyLevel, ShippedLevelsWith({}).size() + 1);

    Choose("FeaturesDropdown", "Bomb");
    Step(5);
    TapButton("Ice");
    Step(5);
    // The type is checked before the value is read, so a passenger without a timer, or with one at
    // 0, does not count as a bomb.
    const auto hasBomb = [](const Json& passenger) {
        return passenger["bombTimer"].IsInteger() && passenger["bombTimer"].AsInt() > 0;
    };
    const auto isFrozen = [](const Json& passenger) {
        return passenger["isFrozen"].IsBool() && passenger["isFrozen"].AsBool();
    };
    const std::vector<std::string> both = ShippedLevelsWith({hasBomb, isFrozen});
    // At least two matches are needed, because the second one is picked below.
    ASSERT_GE(both.size(), 2);
    EXPECT_EQ(levels->Options(), both);
    // A strictly shorter list proves that the second mechanic narrowed the choice and was not
    // ignored or added as an alternative.
    EXPECT_LT(both.size(), ShippedLevelsWith({hasBomb}).size());
    EXPECT_EQ(Dropdown("FeaturesDropdown")->caption->GetText(), "Bomb, Ice");

    // The list stays open for more; tapping beside it closes it, and a listed level plays at once.
    Tap({270, 40});
    Choose("LevelsDropdown", both[1]);
    Settle();
    EXPECT_EQ(Board()["id"].AsInt(), std::stoi(both[1]));
    EXPECT_EQ(Service<CheatManager>()->levelSelection->levelIndex, std::stoi(both[1]));

    // Tapping a chosen mechanic again takes it out; with none left the caption and the full list
    // return.
    Choose("FeaturesDropdown", "Bomb");
    Step(5);
    TapButton("Ice");
    EXPECT_EQ(Dropdown("FeaturesDropdown")->caption->GetText(), "All Features");
    EXPECT_EQ(levels->Options().size(), everyLevel);
}

TEST_F(CheatsTest, EveryCheatActsOnTheLiveGame) {
    WriteLevel(9101, WriteLevelFile(TestLevel({"RR"}, "R2")));
    // Leaves a gap after 9001 and puts two files side by side, so that stepping by file id can be
    // tried both with and without a file to load.
    WriteLevel(9102, WriteLevelFile(TestLevel({"GGG"}, "G")));
    Play({{"RRR", "GGG"}, "R G"});
    const int coins = Coins();
    OpenPanel();

    TapButton("AddCoins");
    EXPECT_EQ(Coins(), coins + 1000);
    // The first tap takes back the 1000 just added, and the second asks for more than is left. The
    // balance must then stay as it was and not go below zero.
    TapButton("RemoveCoins");
    TapButton("RemoveCoins");
    EXPECT_EQ(Coins(), coins) << "a spend beyond the balance is refused";
    const int tickets = Service<IWalletAPI>()->GetBalance(Currency::Tickets);
    TapButton("AddTickets");
    EXPECT_EQ(Service<IWalletAPI>()->GetBalance(Currency::Tickets), tickets + 10);

    TapButton("WinStreakUp");
    TapButton("WinStreakUp");
    EXPECT_EQ(Stored("win_streak_v2_current_tier"), 2);
    TapButton("WinStreakReset");
    EXPECT_EQ(Stored("win_streak_v2_current_tier"), 0);

    Choose("BusSkinDropdown", "Truck");
    EXPECT_EQ(Stored("SELECTED_SKIN"), 5);

    const auto slotCount = [&] {
        const Ref<Object> box = FindNamed(*Service<CheatManager>()->cheatPanelGroup->SceneObject(), "SlotCount");
        return box->Child(0)->Find<ui::Text>()->GetText();
    };
    EXPECT_EQ(slotCount(), "-1") << "no count chosen yet";
    // The first tap goes from "no choice" straight to 1, not to 0. Of the two further taps only
    // one counts, as the count stops at 2 and the bench at 7.
    TapButton("SlotsMore");
    EXPECT_EQ(slotCount(), "1");
    EXPECT_EQ(BenchPlaces(), 6);
    TapButton("SlotsMore");
    TapButton("SlotsMore");
    EXPECT_EQ(Stored("UNLOCKED_SLOT_COUNT"), 2);
    EXPECT_EQ(BenchPlaces(), 7);

    const auto selection = Service<CheatManager>()->levelSelection;
    TapButton("LevelFileNext");
    Settle();
    EXPECT_EQ(selection->levelIndex, 9002);
    EXPECT_EQ(Board()["id"].AsInt(), 9001) << "no such file: the id moves, the board stays";
    Enter("LevelFileField", "9102");
    Settle();
    EXPECT_EQ(Board()["id"].AsInt(), 9102);
    EXPECT_EQ(Grid(), "GGG");
    // Steps back from 9102 to 9101, which has a file, so this time the board follows the id.
    TapButton("LevelFilePrevious");
    Settle();
    EXPECT_EQ(Board()["id"].AsInt(), 9101);
    EXPECT_EQ(BenchPlaces(), 7) << "the unlock is applied again at every start";

    TapButton("LevelUp");
    Settle();
    EXPECT_EQ(Stored("LEVEL"), 3);
    // Changing the player's level goes back to the progression, so the board leaves the file
    // picked by hand and shows 9001 again.
    EXPECT_EQ(Board()["id"].AsInt(), 9001);
    TapButton("WinLevel");
    // The field already shows the next level while the win is still playing out, so the state is
    // waited for separately.
    EXPECT_EQ(Field("LevelField")->GetText(), "4");
    WaitUntil([&] { return State() == "won"; });
    EXPECT_EQ(State(), "won");
    WaitForText("Continue");
    EXPECT_EQ(Stored("LEVEL"), 4);

    ShutDown();
    options.preferences["UNLOCKED_SLOT_COUNT"] = 2;
    Play({{"RR"}, "R2"});
    OpenPanel();
    // The panel shows the device id that the core holds, so the expected text is read from there.
    EXPECT_TRUE(Sees(OrvantheCore::Instance()->idfv));
    TapButton("SlotsLess");
    EXPECT_EQ(BenchPlaces(), 6);
    TapButton("SlotsLess");
    EXPECT_EQ(BenchPlaces(), 5);
    // Going back to none stores a 0 and does not remove the entry, unlike the full wipe below.
    EXPECT_EQ(Stored("UNLOCKED_SLOT_COUNT"), 0);

    TapButton("RemoveAllPrefs");
    // Wiping the preferences also shuts the game down, so it has to be booted again before the
    // stored values can be read.
    EXPECT_FALSE(IsBooted());
    Boot();
    EXPECT_EQ(Stored("UNLOCKED_SLOT_COUNT"), -999);
    EXPECT_EQ(Stored("LEVEL"), -999);
}

}  // namespace

}  // namespace game
