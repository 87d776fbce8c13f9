/*
 * Turns hand-written levels into level files, progression settings and stored preferences, boots
 * the game on them and drives it by taps. `Provide` reads `levelNumber` and has to run before the
 * boot that is to use its levels. The home helpers follow progress through the scene's state and
 * the number of completed home steps in the log. The readers condense the board's JSON report into
 * short strings, while the slot lookups go to the live level objects.
 */
#include "play/BoardTest.h"

#include "board/gameplay/Level.h"
#include "board/level/LevelFile.h"
#include "board/slots/Slot.h"
#include "core/registry/ServiceLocator.h"
#include "flow/launchpad/LaunchpadMediator.h"

namespace game {
namespace {

constexpr int kFirstStageID = 9001;

char LetterOf(const Json& color) {
    return color.IsNull() ? '.' : LetterOfColor(ColorEnum(color.AsInt()));
}

}  // namespace

void BoardTest::PlayStages(const std::vector<TestLevel>& stages) {
    Provide(stages);
    Boot();
    StartLevel();
    Settle();
}

void BoardTest::Provide(const std::vector<TestLevel>& stages) {
    std::vector<int> ids;
    for (const TestLevel& stage : stages) {
        // The size is read before the push, so two stages get 9001 and 9002 and share the order
        // entry "9001+9002". With `levelNumber` 2 that entry stands three times.
        ids.push_back(kFirstStageID + int(ids.size()));
        WriteLevel(ids.back(), WriteLevelFile(stage));
    }
    // Every level is this one, up to the one after it, so that none counts as a replay.
    const std::vector order(levelNumber + 1, fmt::to_string(fmt::join(ids, "+")));
    Config(fmt::format(R"({{"PROGRESSION_3.8": {{"BaseProgressionConfig": {{"Order": "{}", "LoopFrom": 1}}}},
                            "NEW_LEVEL_PROGRESSION": {{"BaseProgressionConfigNew": {{"IsActive": false}}}},
                            "STAGE_LEVEL_PROGRESSION": {{"BaseStageProgressionConfig": {{"IsActive": false}}}},
                            "ENDGAME_LEVEL_PROGRESSION": {{"BaseProgressionConfigEndGame": {{"IsActive": false}}}}}})",
                       fmt::join(order, ",")));
    options.preferences["LEVEL"] = levelNumber;
    for (int booster = 0; booster < 4 && !introduceBoosters; ++booster) {
        options.preferences[fmt::format("TUTORIAL_BOOSTER_{}", booster)] = 1;
    }
}

void BoardTest::BootAt(int level, int ahead) {
    // Raised so that `Provide` writes an order long enough for the levels ahead: `BootAt(5)` makes
    // it 7, which gives eight entries. The stored level goes back to 5 below, but `levelNumber`
    // stays at 7.
    levelNumber = level + ahead;
    Provide({TestLevel({"RR"}, "R2")});
    options.preferences["LEVEL"] = level;
    Boot();
}

void BoardTest::Send(const std::vector<Vec2Int>& cells) {
    for (const Vec2Int cell : cells) {
        TapCell(cell.x, cell.y);
        Settle();
    }
}

void BoardTest::Leave() {
    TapButton("GameplaySettingsButton");
    TapButton("ExitGameButton");
    TapButton("LeaveButton");
    Settle();
    // A world streak at stake asks once more.
    if (CanTap("WinStreakGiveUpButton")) {
        TapButton("WinStreakGiveUpButton");
        Settle();
    }
}

void BoardTest::WinOnHomeRoad() {
    PlayHomeRoadLevel();
    WaitForHomeSteps();
}

void BoardTest::PlayHomeRoadLevel() {
    TapButton("PlayButton");
    ASSERT_TRUE(WaitUntil([&] { return State() == "playing" && CanTap("GameplaySettingsButton"); }));
    Settle();
    Send({{0, 0}, {1, 0}});
    const auto home = [&] { return Service<LaunchpadMediator>()->IsActive() && State() != "playing"; };
    // Bounded, so that a popup that never leads home ends in the assertion below, with the
    // screen's content, instead of hanging. That assertion ends this helper alone; the caller runs
    // on.
    for (int frame = 0; frame < 3600 && !home(); ++frame) {
        if (CanTap("Continue")) {
            TapText("Continue");
        } else {
            Step();
        }
    }
    ASSERT_TRUE(home()) << Screen();
}

void BoardTest::OpenHome(int level, int ahead) {
    BootAt(level, ahead);
    WaitForHomeSteps();
}

void BoardTest::WaitForHomeStepsPastTheirScreens() {
    WaitForHomeSteps([&] {
        if (CanTap("TapToContinue")) TapButton("TapToContinue");
        if (CanTap("WorldCloseButton")) TapButton("WorldCloseButton");
        // Several screens name their button "CloseButton", so the visible title decides whether
        // this is one to close.
        if (Sees("LUCKY SLOT") && CanTap("CloseButton")) TapButton("CloseButton");
        if ((Sees("Treasure Ladder") || Sees("Weekend Deal")) && CanTap("CloseButton")) TapButton("CloseButton");
        if (CanTap("TaskEventClose")) TapName("TaskEventClose");
        if (Sees("Shark Alert!") && CanTap("CloseButton")) TapButton("CloseButton");
    });
}

void BoardTest::ClaimUntilHome() {
    // The log keeps earlier completions, so the wait is for a count above the present one.
    const int before = Logged("launchpad steps completed");
    for (int frame = 0; frame < 3600 && Logged("launchpad steps completed") == before; ++frame) {
        if (CanTap("ClaimButton")) TapName("ClaimButton");
        Step();
    }
    ASSERT_GT(Logged("launchpad steps completed"), before) << Screen();
}

std::string BoardTest::Grid() const {
    const LevelConfig& config = Gameplay()->level->CurrentLevelConfig();
    // Starts with '.' everywhere, so a cell that the report leaves out reads as empty. The y
    // coordinate picks the string and x the letter in it.
    std::vector rows(config.gridY, std::string(config.gridX, '.'));
    const Json board = Board();
    for (const Json& cell : board["cells"].AsArray()) {
        const char letter = LetterOf(cell["color"]);
        // An empty cell stays '.' even when it is not free, since `tolower` leaves punctuation
        // alone. A cell outside the configured grid throws from `at`.
        rows.at(cell["y"].AsInt()).at(cell["x"].AsInt()) = cell["free"].AsBool() ? letter : char(std::tolower(letter));
    }
    return fmt::to_string(fmt::join(rows, " "));
}

std::string BoardTest::Bench() const {
    std::string places;
    const Json board = Board();
    for (const Json& place : board["bench"].AsArray()) places += LetterOf(place);
    return places;
}

std::string BoardTest::Buses() const {
    std::vector<std::string> buses;
    const Json board = Board();
    for (const Json& bus : board["buses"].AsArray()) {
        buses.push_back(fmt::format("{}{}/{}", LetterOf(bus["color"]), bus["taken"].AsInt(), bus["seats"].AsInt()));
    }
    return fmt::to_string(fmt::join(buses, " "));
}

Ref<GameplayManager> BoardTest::Gameplay() const {
    return Service<GameplayManager>();
}

Ref<Slot> BoardTest::SlotAt(int x, int y) const {
    for (const Ref<Slot>& slot : Gameplay()->level->AllSlots()) {
        // The level's grid lies one row further than the file's: the file's cell (0, 0) is the
        // slot with index (0, 1).
        if (slot->GridIndex() == Vec2Int(x, y + 1)) return slot;
    }
    return {};
}

// Needs a cell that has a slot, as the result of `SlotAt` is used without a check.
Ref<Passenger> BoardTest::PassengerAt(int x, int y) const {
    return SlotAt(x, y)->characterInTop;
}

}  // namespace game
