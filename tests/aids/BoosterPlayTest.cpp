#include "aids/boosters/BoostersManager.h"
#include "board/buses/BusesManager.h"
#include "board/gameplay/Level.h"
#include "board/passengers/Passenger.h"
#include "board/slots/Slot.h"
#include "core/hub/GamePlayActions.h"
#include "mechanics/moving_obstacle/MovingObstacle.h"
#include "mechanics/spreading/PassengerSpreadingIvy.h"
#include "mechanics/stanchion/PassengerStanchion.h"
#include "mechanics/stanchion/Stanchion.h"
#include "mechanics/tunnel/Tunnel.h"
#include "play/BoardTest.h"

namespace game {
namespace {

/// Where a sliding block stands, in the level file's cells; they count in the order of the rows.
std::string CellOfBlock(const GameplayManager& gameplay, size_t which) {
    const Vec2Int cell = gameplay.level->Obstacles<MovingObstacle>().at(which)->CurrentPosition() - Vec2Int(0, 1);
    return fmt::format("{},{}", cell.x, cell.y);
}

/// Where the first sliding block stands.
std::string BlockCell(const GameplayManager& gameplay) {
    return CellOfBlock(gameplay, 0);
}

class BoosterPlayTest : public BoardTest {
protected:
    BoosterPlayTest() { introduceBoosters = true; }

    /// Closes the booster introduction that a level start may show.
    void ClaimIntroduction() {
        if (CanTap("ClaimBoosterButton")) TapButton("ClaimBoosterButton");
        Settle();
    }
    void Use(std::string_view booster) {
        TapButton(fmt::format("{}BoosterButton", booster));
        Settle();
    }
};

TEST_F(BoosterPlayTest, TheBuiltInBarUnlocksUndoAtFiveThenIntroducesIt) {
    levelNumber = 4;
    Play({{"GGRR"}, "R2 G2"});
    EXPECT_TRUE(Sees("Level 5"));
    EXPECT_TRUE(Sees("Level 12"));
    EXPECT_TRUE(Sees("Level 16"));
    EXPECT_FALSE(CanTap("DoubleBusBoosterButton"));
    EXPECT_FALSE(Sees("UNDO BOOSTER"));

    ShutDown();
    levelNumber = 5;
    Play({{"GGRR"}, "R2 G2"});
    WaitForText("UNDO BOOSTER");
    TapButton("ClaimBoosterButton");
    EXPECT_EQ(Get("TUTORIAL_BOOSTER_0"), 1);
    EXPECT_EQ(Service<BoostersManager>()->Count(BoosterType::Undo), 1);
    EXPECT_FALSE(Sees("Level 5"));
}

TEST_F(BoosterPlayTest, ALevelStartIntroducesOnlyTheFirstBoosterNeverUsed) {
    struct Case {
        int level;
        const char* storedKey;
        const char* introduced;
    };
    const Case cases[] = {
        {12, nullptr, "UNDO BOOSTER"},
        {12, "TIMES_TAPPED_UNDO_BOOSTER", "EXTRA TILES BOOSTER"},
        {12, "TUTORIAL_BOOSTER_0", "EXTRA TILES BOOSTER"},
        {4, nullptr, nullptr},
    };
    for (const Case& test : cases) {
        if (IsBooted()) ShutDown();
        levelNumber = test.level;
        if (test.storedKey) options.preferences[test.storedKey] = 1;
        Play({{"GGRR"}, "R2 G2"});
        for (const char* title : {"UNDO BOOSTER", "EXTRA TILES BOOSTER", "PICK BOOSTER"}) {
            EXPECT_EQ(Sees(title), test.introduced && std::string_view(title) == test.introduced)
                << title << " at level " << test.level;
        }
    }
    // Claiming stores the introduction and gives nothing: the stock is the one a new player already has.
    ShutDown();
    levelNumber = 12;
    options.preferences["TUTORIAL_BOOSTER_0"] = 1;
    Play({{"GGRR"}, "R2 G2"});
    TapButton("ClaimBoosterButton");
    EXPECT_EQ(Get("TUTORIAL_BOOSTER_1"), 1);
    EXPECT_EQ(Service<BoostersManager>()->Count(BoosterType::AddSlots), 1);
}

TEST_F(BoosterPlayTest, ASingleExtraTileIsSaidAndDrawnAsOne) {
    Config(R"({"single_use_booster_extratile_count": 1})");
    levelNumber = 12;
    options.preferences["TUTORIAL_BOOSTER_0"] = 1;
    Play({{"GGRR"}, "R2 G2"});
    EXPECT_TRUE(Sees("EXTRA TILE BOOSTER"));
    EXPECT_TRUE(Sees("Tap EXTRA TILE to add 1 more waiting tile"));
    const Ref<BoosterButtonView> button = Service<BoostersManager>()->buttons.at(size_t(BoosterType::AddSlots));
    EXPECT_EQ(button->image->sprite, "powerup_slot");

    ClaimIntroduction();
    Use("AddSlots");
    EXPECT_EQ(Bench(), "......");
}

TEST_F(BoosterPlayTest, UndoWalksTheLastWaitingPassengerBackAndSpendsOne) {
    levelNumber = 5;
    Play({{"GBRR", "GB.."}, "R2 G2 B2"});
    ClaimIntroduction();
    Send({{0, 0}, {1, 0}});
    EXPECT_EQ(Bench(), "GB...");

    Use("Undo");
    EXPECT_EQ(Grid(), ".BRR Gb..");
    EXPECT_EQ(Bench(), "G....");
    EXPECT_EQ(Get("COUNTER_UNDO_BOOSTER"), 0);
    EXPECT_EQ(Get("TIMES_TAPPED_UNDO_BOOSTER"), 1);
    const Json::Array used = EventsNamed("booster_used");
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0]["params"]["booster_id"], "booster_used_undo");

    // With the stock spent the button sells more instead, and nothing moves.
    Use("Undo");
    EXPECT_TRUE(Sees("x3"));
    EXPECT_EQ(Bench(), "G....");
    TapButton("CloseButton");
    Settle();
    Send({{2, 0}, {3, 0}, {0, 1}, {1, 0}, {1, 1}});
    EXPECT_EQ(State(), "won");
}

// Two quick taps: the red boards, and in the next frames the blue in front of the lower block walks to the bench,
// before the block has looked ahead after the red's move. It slides once, into the blue's cell, for both moves, up to
// the block at the edge that never moves; the undo of the blue takes that slide back with it, where the blue came back
// onto the block's cell and stood there for good, never free, the level never ending.
TEST_F(BoosterPlayTest, AnUndoOfOneOfTwoQuickMovesTakesBackTheBlockThatBothLetSlide) {
    levelNumber = 5;
    TestLevel level({"GR.", "R.B", "BG."}, "R2 G2 B2");
    level.CellAt(2, 0).isMovingObstacle = true;
    level.CellAt(2, 0).MovingObstacleData.Direction = RotationEnum::Right;
    level.CellAt(2, 2).isMovingObstacle = true;
    Play(level);
    ClaimIntroduction();
    TapCell(1, 0);
    TapCell(2, 1);
    Settle();
    ASSERT_EQ(CellOfBlock(*Gameplay(), 1), "2,1");
    ASSERT_EQ(Bench(), "B....");

    Use("Undo");
    EXPECT_EQ(CellOfBlock(*Gameplay(), 1), "2,2");
    EXPECT_EQ(Grid(), "G.. R.B bG.");
    EXPECT_EQ(Bench(), ".....");
    Send({{0, 1}, {0, 0}, {1, 2}, {2, 1}, {0, 2}});
    EXPECT_EQ(CellOfBlock(*Gameplay(), 0), "2,0");
    EXPECT_EQ(State(), "won") << Grid() << " " << Bench() << " " << Buses();
}

// The last blue walks to the last place while the player opens the undo's offer, with none left, and from its coin
// counter the shop, which closes both. The bench fills behind them; the red can never leave, nobody on the bench can
// board, and a tap on the yellow finds no place: once the board is open again the full bench is decided.
TEST_F(BoosterPlayTest, ABenchFilledBehindTheShopIsDecidedWhenItCloses) {
    levelNumber = 5;
    options.preferences["TUTORIAL_BOOSTER_0"] = 1;
    options.preferences["COUNTER_UNDO_BOOSTER"] = 0;
    Play({{"GGGBB#", "Y####R"}, "R2 Y2 B G"});
    Send({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    TapCell(4, 0);
    TapButton("UndoBoosterButton");
    TapButton("MoneyHUD");
    Wait(1);
    EXPECT_EQ(Bench(), "GGGBB");
    EXPECT_EQ(State(), "playing") << "the shop covers the board";

    TapButton("CloseButton");
    WaitForText("Out of space!", 3);
    EXPECT_EQ(State(), "lost");
}

// Each row plays a level up to a booster, uses it, and checks the board against what the booster promises; the
// level must still be won afterwards. Rows for the mechanics' own cells join this table as the mechanics arrive.
struct BoosterCase {
    const char* name;
    std::vector<std::string> rows;
    const char* buses;
    std::vector<Vec2Int> before;
    const char* booster;
    const char* grid;
    const char* bench;
    const char* busesAfter;
    std::vector<Vec2Int> toWin;
    /// Puts a mechanic on the level.
    std::function<void(TestLevel&)> setUp = {};
    /// Reads what the board's letters cannot show of the mechanic, before the booster and after it.
    std::function<std::string(const GameplayManager&)> probe = {};
    const char* probedBefore = "";
    const char* probedAfter = "";
};

/// Whether the first tape's holder still holds it, and whether the cells under it can be walked.
std::string FirstTape(const GameplayManager& gameplay) {
    const Ref<Slot> holderSlot = gameplay.level->Obstacles<Stanchion>().at(0)->SlotsToPlaceCharacters().at(0);
    const Ref<Passenger> holder = holderSlot->characterInTop;
    const std::string_view hand = !holder ? "gone" : holder->As<PassengerStanchion>()->IsHolding() ? "holds" : "let go";
    const auto& walkable = gameplay.level->Slots();
    const bool open = std::ranges::all_of(holderSlot->slotStanchionData->slots, [&](const Ref<Slot>& slot) {
        return std::ranges::count(walkable, slot) == 1;
    });
    return fmt::format("{}, {}", hand, open ? "open" : "closed");
}

/// The ivy left on each passenger of the level's first column, front first; '-' for one that wears none.
std::string IvyOfFirstColumn(const GameplayManager& gameplay) {
    std::vector<std::string> timers;
    for (int y = 1; const Ref<Slot> slot = gameplay.level->GetSlotByGridIndex({0, y}); ++y) {
        const Ref<Passenger>& passenger = slot->characterInTop;
        const auto ivy = passenger ? passenger->As<PassengerSpreadingIvy>() : nullptr;
        timers.push_back(ivy ? std::to_string(ivy->IvyTimer()) : "-");
    }
    return fmt::to_string(fmt::join(timers, " "));
}

/// Two hand-holders side by side on the row, each holding the other.
void HoldHands(TestLevel& level, int x, int y) {
    level.PassengerAt(x, y).connectionDirections = {RotationEnum::Right};
    level.PassengerAt(x + 1, y).connectionDirections = {RotationEnum::Left};
}

const BoosterCase kBoosterCases[] = {
    {"UndoOfAPlainPassenger",
     {"GGRR"},
     "R2 G2",
     {{0, 0}},
     "Undo",
     "GGRR",
     ".....",
     "R0/2 G0/2",
     {{2, 0}, {3, 0}, {0, 0}, {1, 0}}},
    // The one that waited longest boards, and its record goes with it: the undo takes the other one back.
    {"UndoAfterAnEarlierOneBoarded",
     {"GBRRYY", "GB...."},
     "R2 G2 Y2 B2",
     {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
     "Undo",
     ".B..YY GB....",
     ".....",
     "G1/2 Y0/2 B0/2",
     {{0, 1}, {4, 0}, {5, 0}, {1, 0}, {1, 1}}},
    // The red behind the greens is picked, although the free one at the front stands nearer the bus.
    {"PickPrefersTheBlocked",
     {"RGG", "G.R"},
     "R2 G",
     {},
     "PickPassenger",
     "RGG g..",
     ".....",
     "R1/2 G0/3",
     {{0, 0}, {1, 0}, {2, 0}, {0, 1}}},
    {"AddSlotsOpensThreePlaces",
     {"GGRR"},
     "R2 G2",
     {{0, 0}},
     "AddSlots",
     ".GRR",
     "G.......",
     "R0/2 G0/2",
     {{2, 0}, {3, 0}, {1, 0}}},
    // The tunnel has put its next passenger out on the freed cell; it takes that one back in first.
    {"UndoOfATunnelsPassenger",
     {".G", ".G"},
     "R2 G",
     {{0, 0}},
     "Undo",
     "GG .g",
     ".....",
     "R0/2 G0/3",
     {{0, 0}, {0, 0}, {0, 0}, {1, 0}, {1, 1}},
     [](TestLevel& level) { level.Queue(0, 1, "GRR").isTunnel = true; }},
    // The line in the tube steps back down to make room at the mouth again.
    {"UndoOfAGlassTunnelsPassenger",
     {"..", "..", ".."},
     "R2 G2 B2",
     {{0, 0}},
     "Undo",
     "G. r. r.",
     ".....",
     "R0/2 G0/2 B0/2",
     {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
     [](TestLevel& level) {
         CellConfig& anchor = level.Queue(0, 2, "GRRGBB");
         anchor.isGlassTunnel = true;
         anchor.glassTunnelLength = 2;
     }},
    // The red boxed in behind the pin is lifted out; the pin stays until its holder leaves.
    {"PickFromBehindAPin",
     {"B...", "#RRB"},
     "R2 B2",
     {},
     "PickPassenger",
     "B... ..rb",
     ".....",
     "R1/2 B0/2",
     {{0, 0}, {2, 1}, {3, 1}},
     [](TestLevel& level) { level.CellAt(1, 0).PinObstacleData = {.Direction = RotationEnum::Right, .Length = 3}; }},
    // The neighbour taken back binds the chained passenger with its second ring again.
    {"UndoChainsThePassengerAgain",
     {"GRR", "RGR"},
     "G2 R2 R2",
     {{1, 0}},
     "Undo",
     "GRR rgr",
     ".....",
     "G0/2 R0/2 R0/2",
     {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}},
     [](TestLevel& level) { level.PassengerAt(1, 1).isChained = true; }},
    // The move taken back beside the ice leaves it frozen, and the level can still be won.
    {"UndoRefreezesTheIce",
     {"GRRG", "R..R"},
     "G2 R4",
     {{1, 0}},
     "Undo",
     "gRRG r..r",
     ".....",
     "G0/2 R0/4",
     {{3, 0}, {1, 0}, {2, 0}, {3, 1}, {0, 0}, {0, 1}},
     [](TestLevel& level) { level.PassengerAt(0, 0).isFrozen = true; }},
    // The curtain that the move shut opens again with its undo.
    {"UndoFlipsTheCurtainBack",
     {"GRRG"},
     "G2 R2",
     {{1, 0}},
     "Undo",
     "GRRG",
     ".....",
     "G0/2 R0/2",
     {{0, 0}, {3, 0}, {1, 0}, {2, 0}},
     [](TestLevel& level) { level.PassengerAt(2, 0).curtainState = CurtainState::Open; }},
    // The block slid up to the green with the move; the undo slides it back to the cell it started from.
    {"UndoSlidesTheBlockBack",
     {"GRG", "R..", "..."},
     "G2 R2",
     {{1, 0}},
     "Undo",
     "GRG r.. ...",
     ".....",
     "G0/2 R0/2",
     {{0, 0}, {2, 0}, {1, 0}, {0, 1}},
     [](TestLevel& level) {
         level.CellAt(2, 2).isMovingObstacle = true;
         level.CellAt(2, 2).MovingObstacleData.Direction = RotationEnum::Up;
     },
     BlockCell,
     "2,1",
     "2,2"},
    // The holder walled in by its own tape is preferred to the free blue and lifted out, and the tape's cell lets the
    // greens out.
    {"PickLetsGoOfAStanchionsTape",
     {"#.B", "...", ".GG"},
     "B2 G2",
     {},
     "PickPassenger",
     "..B ... .GG",
     ".....",
     "B1/2 G0/2",
     {{2, 0}, {1, 2}, {2, 2}},
     [](TestLevel& level) {
         CellConfig& post = level.Queue(0, 1, "B");
         post.isStanchion = true;
         post.passengers[0].stanchionData = {.stanchionDirection = RotationEnum::Right, .stanchionLength = 2};
     },
     FirstTape,
     "holds, closed",
     "gone, open"},
    // A holder walked back to its cell does not take the tape up again: the green under it stays free.
    {"UndoLeavesAStanchionsTapeLetGo",
     {"R..", "GGB"},
     "G2 B2",
     {{2, 0}},
     "Undo",
     "..B gGb",
     ".....",
     "G0/2 B0/2",
     {{1, 1}, {0, 1}, {2, 0}, {2, 1}},
     [](TestLevel& level) {
         CellConfig& post = level.Queue(0, 0, "B");
         post.isStanchion = true;
         post.passengers[0].stanchionData = {.stanchionDirection = RotationEnum::Right, .stanchionLength = 2};
     },
     FirstTape,
     "gone, open",
     "let go, open"},
    // The ring turned a green onto the exit as the red left it; the undo turns it back and the red returns there.
    {"UndoTurnsTheConveyorBack",
     {"RGC", "GRC"},
     "G2 R2 C2",
     {{0, 0}},
     "Undo",
     "RgC grc",
     ".....",
     "G0/2 R0/2 C0/2",
     {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {2, 0}, {2, 1}},
     [](TestLevel& level) {
         level.CellAt(0, 0).ConveyorObstacleData = {.Cells = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, .ExitCells = {{0, 0}}};
     }},
    // The pair went together; the undo brings back the last of them only, and no longer as one of a moving group,
    // so the red behind it is shut in again.
    {"UndoBringsBackOneOfAHandHoldingPair",
     {"GG", "RR"},
     "R2 G2",
     {{0, 0}},
     "Undo",
     ".G Rr",
     "G....",
     "R0/2 G0/2",
     {{0, 1}, {1, 1}, {1, 0}},
     [](TestLevel& level) { HoldHands(level, 0, 0); }},
    // So too a plain neighbour that a holder took along.
    {"UndoBringsBackAPlainPartnerOfAHolder",
     {"GG", "RR"},
     "R2 G2",
     {{0, 0}},
     "Undo",
     ".G Rr",
     "G....",
     "R0/2 G0/2",
     {{0, 1}, {1, 1}, {1, 0}},
     [](TestLevel& level) { level.PassengerAt(0, 0).connectionDirections = {RotationEnum::Right}; }},
    // The pick takes one of the pair and leaves the other where it stands, instead of pulling it along.
    {"PickTakesOneOfAHandHoldingPair",
     {"R.", "GG", "R."},
     "G2 R2",
     {},
     "PickPassenger",
     "R. .G r.",
     ".....",
     "G1/2 R0/2",
     {{1, 1}, {0, 0}, {0, 2}},
     [](TestLevel& level) { HoldHands(level, 0, 1); }},
    // The yellow's move freed the red at the front from its ivy; the undo entangles it again, and the red behind,
    // which has had no way out, keeps all of its ivy.
    {"UndoEntanglesAgainTheOneItsMoveFreed",
     {"RGGBY", "R#.BY"},
     "G2 B2 R2 Y2",
     {{1, 0}, {2, 0}, {3, 0}, {4, 0}},
     "Undo",
     "r...Y r..By",
     ".....",
     "B1/2 R0/2 Y0/2",
     {{4, 0}, {3, 1}, {0, 0}, {4, 1}, {0, 1}},
     [](TestLevel& level) { level.PassengerAt(0, 0).spreadingTimer = 1; },
     IvyOfFirstColumn,
     "0 3",
     "1 3"},
    // The pick tears the ivy off the one it lifts; the other keeps its own.
    {"PickTearsTheIvyOff",
     {"RGGB", "R#.B"},
     "G2 R2 B2",
     {{1, 0}, {2, 0}},
     "PickPassenger",
     "...B r..B",
     ".....",
     "R1/2 B0/2",
     {{3, 0}, {3, 1}, {0, 1}},
     [](TestLevel& level) { level.PassengerAt(0, 0).spreadingTimer = 1; },
     [](const GameplayManager& gameplay) {
         const auto picked = gameplay.lastBusCharacter->As<PassengerSpreadingIvy>();
         return fmt::format("{} | {}", IvyOfFirstColumn(gameplay), picked ? std::to_string(picked->IvyTimer()) : "-");
     },
     "2 3 | -",
     "- 3 | 0"},
    // The undone move winds the bomb back, so it survives the next move too.
    {"UndoWindsABombBack",
     {"RGGR"},
     "R2 G2",
     {{1, 0}},
     "Undo",
     "RGGR",
     ".....",
     "R0/2 G0/2",
     {{3, 0}, {0, 0}, {1, 0}, {2, 0}},
     [](TestLevel& level) { level.PassengerAt(0, 0).bombTimer = 2; }},
    // A red leaving counts the door down; the undo counts it up again, so the door stays shut until three have gone.
    {"UndoOfAPassengerThatCountedADoorDown",
     {"RRR", "GGG"},
     "G R",
     {{0, 0}},
     "Undo",
     "RRR ggg",
     ".....",
     "G0/3 R0/3",
     {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}},
     [](TestLevel& level) {
         level.CellAt(0, 1).LockedAreaData = {.Color = ColorEnum::Red,
                                              .Count = 3,
                                              .Direction = RotationEnum::Up,
                                              .HorizontalLength = 3,
                                              .VerticalLength = 1};
     }},
};

class BoosterCaseTest : public BoosterPlayTest, public testing::WithParamInterface<BoosterCase> {};

TEST_P(BoosterCaseTest, LeavesTheBoardAsPromisedAndWinnable) {
    const BoosterCase& test = GetParam();
    levelNumber = 16;
    TestLevel level(test.rows, test.buses);
    if (test.setUp) test.setUp(level);
    Play(level);
    ClaimIntroduction();
    Send(test.before);
    if (test.probe) EXPECT_EQ(test.probe(*Gameplay()), test.probedBefore) << "before the booster";
    Use(test.booster);
    if (test.probe) EXPECT_EQ(test.probe(*Gameplay()), test.probedAfter) << "after the booster";
    EXPECT_EQ(Grid(), test.grid);
    EXPECT_EQ(Bench(), test.bench);
    EXPECT_EQ(Buses(), test.busesAfter);
    Send(test.toWin);
    EXPECT_EQ(State(), "won") << Grid() << " | " << Bench() << " | " << Buses();
}

INSTANTIATE_TEST_SUITE_P(Booster, BoosterCaseTest, testing::ValuesIn(kBoosterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The second blue leaves the tunnel's front for good, by its own tap or lifted by the pick, and leaves no undo behind.
// Two undos then take back the yellow and the red that the tunnel put out in turn, and each goes back into the queue
// as itself: nobody is lost, nobody comes out twice, and the level is still won.
TEST_F(BoosterPlayTest, UndosThroughATunnelsFrontPutBackWhoeverStandsThere) {
    for (const std::string_view blueLeaves : {"tapped", "picked"}) {
        if (IsBooted()) ShutDown();
        levelNumber = 16;
        options.preferences["COUNTER_UNDO_BOOSTER"] = 2;
        TestLevel level({".BGRY", "....."}, "B2 Y2 G2 R2");
        level.Queue(0, 1, "GRBY").isTunnel = true;
        Play(level);
        ClaimIntroduction();
        Send({{1, 0}, {0, 0}, {0, 0}});
        if (blueLeaves == "tapped") {
            Send({{0, 0}});
        } else {
            Use("PickPassenger");
        }
        ASSERT_EQ(Buses(), "Y0/2 G0/2 R0/2") << blueLeaves;
        ASSERT_EQ(Bench(), "GR...") << blueLeaves;

        Use("Undo");
        // The bar takes the next booster half a second after an undo.
        Wait(0.5);
        Use("Undo");
        std::string queued;
        for (const PassengerConfig& record : Gameplay()->level->Obstacles<Tunnel>().at(0)->QueuedPassengers()) {
            queued += LetterOfColor(record.color);
        }
        EXPECT_EQ(queued, "RY") << blueLeaves;
        EXPECT_EQ(Grid(), "G.GRY .....") << blueLeaves;
        EXPECT_EQ(Bench(), ".....") << blueLeaves;
        Send({{4, 0}, {0, 0}, {0, 0}, {0, 0}, {2, 0}, {3, 0}});
        EXPECT_EQ(State(), "won") << blueLeaves << ": " << Grid() << " | " << Bench() << " | " << Buses();
    }
}

// The first purple has just left the tunnel's front, and the tunnel has put the second in its place. Undone as soon as
// it reaches the exit, the first stands where the second stood, and the second is back inside: the cells, the bench and
// the buses read as they did before the undo, and only the queue tells the two boards apart.
TEST_F(BoosterPlayTest, AnUndoAtATunnelsFrontShowsInItsQueue) {
    levelNumber = 16;
    TestLevel level({".G", ".."}, "G2 P2");
    level.Queue(0, 1, "PPG").isTunnel = true;
    Play(level);
    ClaimIntroduction();
    TapCell(0, 0);
    // Where each passenger stands, and who: what a look at the grid tells.
    const auto standing = [this] {
        const Json board = Board();
        std::string seen;
        for (const Json& cell : board["cells"].AsArray()) {
            for (const char* field : {"x", "y", "color", "kind"}) seen += cell[field].Dump() + ",";
        }
        return seen + board["bench"].Dump() + board["buses"].Dump();
    };
    ASSERT_TRUE(WaitUntil([&] { return Grid() == "pG .." && Bench() == "....."; }));
    const std::string seenBefore = standing();
    const Json before = Board();
    ASSERT_TRUE(WaitUntil([&] { return Bench() == "P...."; }));
    Use("Undo");

    const Json after = Board();
    EXPECT_EQ(standing(), seenBefore);
    EXPECT_EQ(before["queued"].Dump(), fmt::format("[[{}]]", int(ColorEnum::Green)));
    EXPECT_EQ(after["queued"].Dump(), fmt::format("[[{},{}]]", int(ColorEnum::Purple), int(ColorEnum::Green)));
    Send({{1, 0}, {0, 0}, {0, 0}, {0, 0}});
    EXPECT_EQ(State(), "won");
}

// The board was paused while the green walked to the bench, and it arrived there stopped. Taken back by an undo and
// tapped again, it walks as any other.
TEST_F(BoosterPlayTest, APassengerStoppedOnItsWayToTheBenchWalksAgainAfterAnUndo) {
    levelNumber = 16;
    Play({{"GRR"}, "R2 G"});
    ClaimIntroduction();
    TapCell(0, 0);
    ASSERT_TRUE(WaitUntil([&] { return Bench() == "G...."; }));
    Gameplay()->SetIsGameplayPaused(true);
    Settle();
    Gameplay()->SetIsGameplayPaused(false);
    Use("Undo");
    ASSERT_EQ(Grid(), "GRR");

    Send({{0, 0}});
    EXPECT_EQ(Grid(), ".RR");
    EXPECT_EQ(Bench(), "G....");
    Send({{1, 0}, {2, 0}});
    EXPECT_EQ(State(), "won");
}

// The green's tap left only the ring's red to move, so the ring turned two cells at once to bring it to the exit. The
// undo turns the ring one cell back, which leaves the green and the red inside the belt: the board then turns it on
// to its exit again, rather than leave nobody who could move.
TEST_F(BoosterPlayTest, AnUndoAfterTheRingTurnedToItsExitLeavesSomebodyFree) {
    levelNumber = 16;
    TestLevel level({".G", "R."}, "R2 G2");
    level.CellAt(0, 0).ConveyorObstacleData = {.Cells = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, .ExitCells = {{1, 0}}};
    Play(level);
    ClaimIntroduction();
    ASSERT_EQ(Grid(), ".G r.");
    Send({{1, 0}});
    ASSERT_EQ(Grid(), ".R ..");

    Use("Undo");
    EXPECT_EQ(Grid(), ".R g.");
    EXPECT_EQ(Bench(), ".....");
}

TEST_F(BoosterPlayTest, AnotherBoosterWaitsHalfASecondAfterAnUndo) {
    levelNumber = 16;
    Play({{"GGRR"}, "R2 G2"});
    ClaimIntroduction();
    Send({{0, 0}});
    TapButton("UndoBoosterButton");
    TapButton("AddSlotsBoosterButton");
    EXPECT_EQ(Service<BoostersManager>()->Count(BoosterType::AddSlots), 1);
    Settle();
    EXPECT_EQ(Grid(), "GGRR");
}

TEST_F(BoosterPlayTest, ABoosterTappedWhileAFullBenchIsDecidedSpendsNothingAndDoesNothing) {
    struct Case {
        const char* booster;
        BoosterType type;
    };
    const Case cases[] = {{"Undo", BoosterType::Undo},
                          {"AddSlots", BoosterType::AddSlots},
                          {"PickPassenger", BoosterType::PickPassenger}};
    for (const auto& [booster, type] : cases) {
        if (IsBooted()) ShutDown();
        levelNumber = 16;
        // The greens fill the bench while the red bus waits for the red passenger at the end of the row.
        Play({{"GGGGGGGR"}, "R G3"});
        ClaimIntroduction();
        Send({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
        TapCell(4, 0);
        ASSERT_TRUE(WaitUntil([&] { return Gameplay()->LevelFinished(); })) << booster;
        TapButton(fmt::format("{}BoosterButton", booster));
        Settle();
        EXPECT_EQ(State(), "lost") << booster;
        EXPECT_EQ(Bench(), "GGGGG") << booster;
        EXPECT_EQ(Grid(), ".....GGR") << booster;
        EXPECT_EQ(Service<BoostersManager>()->Count(type), 1) << booster;
    }
}

TEST_F(BoosterPlayTest, APickThatCouldLiftNobodySpendsNothing) {
    levelNumber = 16;
    // The red bus's last seat is held for the reserved red inside the tunnel, whose way out the plain red blocks:
    // there is a red to see, but none that the pick could seat.
    TestLevel level({"RR", ".R"}, "R3r1 R");
    CellConfig& tunnel = level.Queue(0, 1, "R");
    tunnel.isTunnel = true;
    tunnel.passengers.at(0).isReserved = true;
    Play(level);
    ClaimIntroduction();
    Send({{1, 0}, {1, 1}});
    Settle();
    ASSERT_EQ(Grid(), "R. ..");
    const int before = Service<BoostersManager>()->Count(BoosterType::PickPassenger);
    TapButton("PickPassengerBoosterButton");
    Settle();
    EXPECT_EQ(Grid(), "R. ..");
    EXPECT_EQ(Service<BoostersManager>()->Count(BoosterType::PickPassenger), before);
}

TEST_F(BoosterPlayTest, AWinThatLandsWhileTheLevelIsBeingLeftStandsAndCostsNoLife) {
    levelNumber = 16;
    Play({{"RRR"}, "R3"});
    ClaimIntroduction();
    Send({{0, 0}, {1, 0}});
    const Json lives = Get("Lives");
    // A pick's flight is no walk, so the level may be left while the last passenger flies to the bus.
    TapButton("PickPassengerBoosterButton");
    TapButton("GameplaySettingsButton");
    TapButton("ExitGameButton");
    WaitForText("You will lose a life!");
    ASSERT_TRUE(WaitUntil([&] { return State() == "won"; }));
    // The win answers the question, and its screen is not left under it; a leave that still came would cost the
    // won level a life and its run of wins.
    EXPECT_FALSE(CanTap("LeaveButton"));
    if (CanTap("LeaveButton")) TapButton("LeaveButton");
    WaitForText("Level Complete!");
    EXPECT_FALSE(Sees("You will lose a life!"));
    EXPECT_EQ(State(), "won");
    EXPECT_EQ(Get("Lives"), lives);
    EXPECT_EQ(Get("current_win_streak_"), 1);
}

TEST_F(BoosterPlayTest, ARemoteListThatIsTooShortKeepsTheBuiltInRest) {
    struct Case {
        const char* config;
        bool doubleBus;
        const char* pickLock;
        const char* doubleBusLock;
    };
    const Case cases[] = {
        {R"({"BOOSTERS_3.8": {"configs": [{"isEnabled": true, "levelUnlock": 2}]}})", false, "Level 16", "Level 3"},
        {R"({"BOOSTERS_3.8": {"configs": [{"isEnabled": true, "levelUnlock": 2}, {"isEnabled": true},
             {"isEnabled": true, "levelUnlock": 30}, {"isEnabled": true, "levelUnlock": 3}]}})",
         true, "Level 30", "Level 3"},
    };
    for (const Case& test : cases) {
        if (IsBooted()) ShutDown();
        Config(test.config);
        Play({{"GGRR"}, "R2 G2"});
        EXPECT_EQ(BoostersManager::DoubleBusBoosterIsEnabled(), test.doubleBus) << test.config;
        EXPECT_EQ(Sees(test.doubleBusLock), test.doubleBus) << test.config;
        EXPECT_TRUE(Sees(test.pickLock)) << test.config;
    }
}

TEST_F(BoosterPlayTest, DoubleBusBringsTheQueuedBusUpBesideTheFirst) {
    Config(
        R"({"BOOSTERS_3.8": {"configs": [{"isEnabled": true, "levelUnlock": 5}, {"isEnabled": true, "levelUnlock": 12},
        {"isEnabled": true, "levelUnlock": 16}, {"isEnabled": true, "levelUnlock": 2}]}})");
    Play({{"GGRR"}, "R2 G2"});
    ClaimIntroduction();
    Use("DoubleBus");
    EXPECT_EQ(Gameplay()->busesManager->BusInGame().size(), 2u);
    EXPECT_EQ(Get("multiple_bus_shown"), 1);
    // A green now boards at once instead of waiting.
    Send({{0, 0}});
    EXPECT_EQ(Bench(), ".....");
    Send({{1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(State(), "won");
}

}  // namespace
}  // namespace game
