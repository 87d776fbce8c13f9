/*
 * Plays whole levels by tapping cells and follows a tap through to its end. A passenger with a
 * free way walks to a bus of its colour at the stop, or else to the bench; a full bus leaves, and
 * the next one collects from the bench. The level is won when everybody is aboard and lost when
 * the bench is full and nobody can board. Tests use Send for finished moves and TapCell where they
 * must look in the middle of one. Grid, Bench and Buses give the board as text, with R1/3 for one
 * of three seats taken.
 */
#include "board/buses/Bus.h"
#include "board/buses/BusesManager.h"
#include "board/gameplay/CharactersManager.h"
#include "board/gameplay/Level.h"
#include "board/input/PlayerInputDetector.h"
#include "board/passengers/Passenger.h"
#include "board/slots/Slot.h"
#include "board/slots/SlotWaiting.h"
#include "board/slots/SlotsManager.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"
#include "core/wallet/IWalletAPI.h"
#include "mechanics/bomb/PassengerBomb.h"
#include "play/BoardTest.h"

namespace game {
namespace {

using BoardPlayTest = BoardTest;

/// Counts how often an event is raised, for as long as the game runs.
template <class... Args>
std::shared_ptr<int> Count(Event<Args...>& event) {
    // The callback owns the counter together with the caller, so an event raised late still finds
    // it alive.
    const auto count = std::make_shared<int>(0);
    event.Add(Host(), [count](Args...) { ++*count; });
    return count;
}

TEST_F(BoardPlayTest, PassengersBoardOrWaitUntilTheLevelIsWon) {
    Play({{"RGR", "GRG"}, "R G"});
    const auto wins = Count(Gameplay()->OnAllCharactersMovedIntoBus);
    // Lower case marks a passenger whose way out is blocked. Once the two in front have left,
    // those behind them turn to capitals.
    EXPECT_EQ(Grid(), "RGR grg");

    Send({{0, 0}, {1, 0}});
    EXPECT_EQ(Grid(), "..R GRg");
    EXPECT_EQ(Bench(), "G....");
    EXPECT_EQ(Buses(), "R1/3 G0/3");

    // These two reds fill the red bus. The green bus moves up and takes the green off the bench,
    // so it already shows 1/3.
    Send({{2, 0}, {1, 1}});
    EXPECT_EQ(Bench(), ".....");
    EXPECT_EQ(Buses(), "G1/3");
    EXPECT_EQ(State(), "playing");

    Send({{0, 1}, {2, 1}});
    EXPECT_EQ(State(), "won");
    EXPECT_EQ(Buses(), "");
    // Popups after the win stop and resume the board, which must not win it again.
    Gameplay()->StopGameplayInputs();
    Gameplay()->CheckWin();
    Gameplay()->ResumeGameplayInputs();
    Settle();
    EXPECT_EQ(*wins, 1);
}

TEST_F(BoardPlayTest, AFullBenchLosesTheLevelAndTheNextAttemptIsFresh) {
    Play({{"GGGBBB", "RRR..."}, "R G B"});
    Send({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    // The fifth passenger takes the last place while a red bus stands at the stop. Input ends at
    // once, but the loss is declared 0.75 seconds later, so the two moments are awaited
    // separately.
    TapCell(4, 0);
    ASSERT_TRUE(WaitUntil([&] { return Gameplay()->LevelFinished(); }));
    const double frozenAt = Time::Now();
    ASSERT_TRUE(WaitUntil([&] { return State() == "lost"; }));
    EXPECT_NEAR(Time::Now() - frozenAt, 0.75, 0.04);
    EXPECT_EQ(Bench(), "GGGBB");

    Settle();
    StartLevel();
    Settle();
    EXPECT_EQ(State(), "playing");
    EXPECT_EQ(Grid(), "GGGBBB rrr...");
    EXPECT_EQ(Bench(), ".....");
    EXPECT_EQ(Buses(), "R0/3 G0/3 B0/3");
}

// What a scripted player needs to judge a tap: where the buses stand, whether the board is at rest and what covers it.
TEST_F(BoardPlayTest, TheBoardSaysWhatATapWouldMeet) {
    Play({{"RRG"}, "R G B"});
    const Json board = Board();
    EXPECT_TRUE(board["quiet"].AsBool());
    EXPECT_TRUE(board["clock"].IsNull());
    // The list is in queue order: the first bus stands at the stop, the last is still waiting
    // behind it.
    const Json::Array& buses = board["buses"].AsArray();
    EXPECT_TRUE(buses.front()["atStop"].AsBool());
    EXPECT_FALSE(buses.back()["atStop"].AsBool());
    EXPECT_FALSE(board["cells"].AsArray().front()["covered"].AsBool());

    TapCell(0, 0);
    EXPECT_FALSE(Board()["quiet"].AsBool());
    Settle();
    TapButton("GameplaySettingsButton");
    EXPECT_TRUE(Board()["cells"].AsArray().front()["covered"].AsBool());
}

TEST_F(BoardPlayTest, TheBoardFindsAPassengersCellAndWhoWaitsOnTheBench) {
    // Neither bus is green, so the green passenger must go to the bench and stays there.
    Play({{"GRG"}, "R B"});
    const Ref<Passenger> red = PassengerAt(1, 0);
    const Ref<Passenger> green = PassengerAt(0, 0);
    EXPECT_EQ(Gameplay()->level->GetSlotByPassenger(red), SlotAt(1, 0));
    const auto bench = Gameplay()->slotsManager;
    EXPECT_FALSE(bench->HasPassenger(ColorEnum::Green));

    Send({{0, 0}});
    EXPECT_EQ(Bench().front(), 'G');
    EXPECT_TRUE(bench->HasPassenger(ColorEnum::Green));
    EXPECT_FALSE(bench->HasPassenger(ColorEnum::Red));
    EXPECT_FALSE(Gameplay()->level->GetSlotByPassenger(green)) << "it has left the grid";

    // Locks the places by hand first, so that unlocking them has something to change.
    for (const auto& place : bench->Slots()) place->SetUnlockStatus(false);
    bench->UnlockAllCurrentSlots();
    for (const auto& place : bench->Slots()) EXPECT_TRUE(place->Unlocked());
}

TEST_F(BoardPlayTest, APassengerWithoutAPathRefuses) {
    // The # blocks the cell in front of the right passenger, and the left column is occupied, so
    // nobody in the second row can get out.
    Play({{"R#", "RR"}, "R"});
    const auto moves = Count(Hub().OnCharacterMoved);
    const Ref<Object> figure = PassengerAt(1, 1)->model;

    TapCell(1, 1);
    // A few frames in, the refusal is still being played and can be seen in the figure's rotation.
    Step(3);
    EXPECT_NE(figure->LocalRotation(), kNoRotation) << "it shakes its head";
    Settle();
    EXPECT_EQ(*moves, 0);
    EXPECT_EQ(Grid(), "R. rr");

    // The order matters: the left column has to empty from the front before the passenger at the
    // right can leave through it.
    Send({{0, 0}, {0, 1}, {1, 1}});
    EXPECT_EQ(State(), "won");
}

TEST_F(BoardPlayTest, TapsNeedAnOpenBoard) {
    Play({{"RRR"}, "R"});
    const Ref<PlayerInputDetector> input = Gameplay()->playerInputDetector;
    // Each pair shuts the board in one way and opens it again, so every guard is tested alone. The
    // disabled cell has no release: it becomes clickable again by itself, as the last tap of the
    // test on the same cell shows.
    const std::pair<Action, Action> blocks[] = {
        {[&] { input->SetInputBlockers(1); }, [&] { input->SetInputBlockers(0); }},
        {[&] { Gameplay()->SetIsGameplayPaused(true); }, [&] { Gameplay()->SetIsGameplayPaused(false); }},
        {[&] { Gameplay()->StopGameplayInputs(); }, [&] { Gameplay()->ResumeGameplayInputs(); }},
        {[&] { SlotAt(0, 0)->DisableEnableCanClick(); }, [] {}},
        {[] { Hub().OnBlockUnblockGameplayRays.Raise(true); }, [] { Hub().OnBlockUnblockGameplayRays.Raise(false); }},
    };
    for (const auto& [block, release] : blocks) {
        block();
        Send({{0, 0}});
        release();
        EXPECT_EQ(Grid(), "RRR");
    }
    Send({{0, 0}});
    EXPECT_EQ(Grid(), ".RR");
}

TEST_F(BoardPlayTest, EveryCellOfAFullBoardIsReachedByItsOwnTap) {
    std::string buses = "R4";
    // 25 buses with 4 seats match the 100 passengers of the 10 by 10 board.
    for (int i = 1; i < 25; ++i) buses += " R4";
    Play({std::vector<std::string>(10, "RRRRRRRRRR"), buses});
    Ref<Slot> tapped;
    // Replaces the board's own listeners, so a tap reports its cell and moves nobody. The board
    // stays full for all 100 taps; cell 37, for example, is column 7 in row 3.
    Gameplay()->playerInputDetector->OnTapped.Clear();
    Gameplay()->playerInputDetector->OnTapped.Add(Host(), [&](Ref<Slot> slot) { tapped = slot; });

    for (int cell = 0; cell < 100; ++cell) {
        TapCell(cell % 10, cell / 10);
        ASSERT_TRUE(tapped == SlotAt(cell % 10, cell / 10)) << "cell " << cell;
    }
}

TEST_F(BoardPlayTest, TheSecondStageKeepsTheBenchAndDecidesTheWin) {
    PlayStages({{{"RRR"}, "R"}, {{"GBG", "BGB"}, "G B"}});
    Hub().OnBoosterAddSlots.Raise();
    Send({{0, 0}, {1, 0}, {2, 0}});

    EXPECT_EQ(State(), "playing");
    // Stages count from 0. The second one stands at x = 30 and brings its own grid and buses, but
    // the bench still has its 5 + 3 places from the booster used in the first.
    EXPECT_EQ(Board()["stage"].AsInt(), 1);
    EXPECT_EQ(Gameplay()->level->Position().x, 30);
    EXPECT_EQ(Grid(), "GBG bgb");
    EXPECT_EQ(Bench(), "........");
    EXPECT_EQ(Buses(), "G0/3 B0/3");

    // The three blues go to the bench while the greens fill the bus at the stop. The blue bus then
    // collects all three, so the last green decides the level.
    Send({{1, 0}, {0, 0}, {2, 0}, {0, 1}, {2, 1}, {1, 1}});
    EXPECT_EQ(State(), "won");
}

TEST_F(BoardPlayTest, AFullBusLeavesAndTheBenchBoardsOnTime) {
    Play({{"GRRGG"}, "R2 G"});
    Send({{0, 0}, {1, 0}});
    const Ref<Bus> bus = Gameplay()->busesManager->BusInGame().at(0);
    // Taken before the tap, because afterwards the cell no longer leads to its passenger.
    const Ref<Passenger> last = PassengerAt(2, 0);

    TapCell(2, 0);
    // Sitting in the bus means that the passenger's object hangs below the bus's object. Both
    // times are measured from here: 0.3 seconds until the full bus is gone, 0.9 until the bench
    // has boarded the next one.
    ASSERT_TRUE(WaitUntil([&] { return last->SceneObject()->FindInParents<Bus>() == bus; }));
    const double seatedAt = Time::Now();
    ASSERT_TRUE(WaitUntil([&] { return Buses() == "G0/3"; }));
    EXPECT_NEAR(Time::Now() - seatedAt, 0.3, 0.04);
    ASSERT_TRUE(WaitUntil([&] { return Bench() == "....."; }));
    EXPECT_NEAR(Time::Now() - seatedAt, 0.9, 0.04);
}

TEST_F(BoardPlayTest, ATapIsDroppedWhileTheLastPlaceIsSpokenFor) {
    Play({{"GGGB..", "......", "......", "......", "......", "BBRRR."}, "R G B"});
    Send({{0, 0}, {1, 0}, {2, 0}, {3, 0}});

    // Four places are taken. The first blue walks from the back row and claims the fifth, so the
    // second blue is held back while the first is still on its way. The red needs no place, as its
    // bus is at the stop.
    TapCell(0, 5);
    TapCell(1, 5);
    EXPECT_TRUE(PassengerAt(1, 5));
    TapCell(2, 5);
    EXPECT_FALSE(PassengerAt(2, 5)) << "one that can board is never held back";
}

// On its way to its place on the bench a passenger still moves: the level cannot be left then. It already holds that
// place, so the tap guard does not count it again: with the last place taken, another passenger who cannot board stays.
TEST_F(BoardPlayTest, APassengerWalkingToTheBenchStillMovesButNeedsNoOtherPlace) {
    Play({{"GGGGGGR"}, "R G3 G3"});
    Send({{0, 0}, {1, 0}, {2, 0}});
    TapCell(3, 0);
    // The bench shows a passenger as soon as the place is assigned, before the walk ends. That is
    // why four are listed while one still counts as moving.
    ASSERT_TRUE(WaitUntil([&] { return Bench() == "GGGG."; }));
    EXPECT_EQ(Gameplay()->charactersManager->NumberOfMovingCharacters(), 1);
    Gameplay()->HandleExitButtonTapped();
    Step();
    EXPECT_FALSE(Sees("You will lose a life!")) << "not while somebody walks to the bench";
    Settle();
    EXPECT_EQ(Gameplay()->charactersManager->NumberOfMovingCharacters(), 0);

    TapCell(4, 0);
    ASSERT_TRUE(WaitUntil([&] { return Bench() == "GGGGG"; }));
    ASSERT_EQ(Gameplay()->charactersManager->NumberOfMovingCharacters(), 1);
    TapCell(5, 0);
    EXPECT_TRUE(PassengerAt(5, 0)) << "the last place is spoken for";
}

// The last place fills while a popup has shut the board's gate and the red still walks from the back: it is not left
// standing on its way, where it would hold the level for good, but walks on to its bus.
TEST_F(BoardPlayTest, ABenchFilledBehindAShutGateStopsNobodyForGood) {
    Play({{"GGGGG.", "......", "......", "......", "......", "......", "R....."}, "R2 G3 G2"});
    Send({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    TapCell(4, 0);
    // The red starts from the seventh row, so it is still walking when the gate shuts and the
    // bench fills.
    TapCell(0, 6);
    Gameplay()->StopGameplayInputs();
    Settle();
    EXPECT_EQ(Bench(), "GGGGG");
    EXPECT_EQ(Gameplay()->charactersManager->NumberOfMovingCharacters(), 0);
    EXPECT_EQ(Buses(), "R1/2 G0/3 G0/2");
}

TEST_F(BoardPlayTest, WhoeverIsLeftAtTheExitGetsTheNextFreePlace) {
    Config(R"({"new_input_system_active": true})");
    Play({{"GGGBRRBBYYY"}, "R2 G B Y"});
    Send({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});

    // The red bus fills, then the bench, and two more reach the exit. A popup holds the bus at the stop, so there is
    // still no place for them when the queued bus has rescued the level.
    for (const int x : {5, 6, 7, 8}) TapCell(x, 0);
    // The level finishes when the bench fills, and stops being finished once the green bus can
    // take passengers from it. The pause has to fall between the two moments.
    ASSERT_TRUE(WaitUntil([&] { return Gameplay()->LevelFinished(); }));
    Gameplay()->SetIsGameplayPaused(true);
    ASSERT_TRUE(WaitUntil([&] { return !Gameplay()->LevelFinished(); }));
    EXPECT_EQ(Bench(), "GGGBB");
    EXPECT_EQ(Gameplay()->charactersManager->NumberOfWaitingCharacters(), 2);

    // The green bus takes the three greens, the blue one the two blues on the bench and the blue
    // at the exit. The yellow left at the exit then boards the last bus, which gives Y1/3.
    Gameplay()->SetIsGameplayPaused(false);
    Settle();
    EXPECT_EQ(Buses(), "Y1/3");
    Send({{9, 0}, {10, 0}});
    EXPECT_EQ(State(), "won");
}

TEST_F(BoardPlayTest, AWinBehindAPopupIsDecidedWhenItCloses) {
    Play({{"RR"}, "R2"});
    Send({{0, 0}});
    // The last passenger is on its way when the gate shuts. It still boards, but the win is held
    // back until the inputs resume, and then it comes at once, without another frame.
    TapCell(1, 0);
    Gameplay()->StopGameplayInputs();
    Settle();
    EXPECT_EQ(State(), "playing");

    Gameplay()->ResumeGameplayInputs();
    EXPECT_EQ(State(), "won");
}

TEST_F(BoardPlayTest, OfTwoBusesOfOneColourThePassengerTakesTheOneThatAcceptsIt) {
    // R2r2 is a bus with two seats, both reserved. The last two passengers are marked to match
    // them, so the first three have to use the plain bus.
    TestLevel level({"RRRRR"}, "R2r2 R");
    level.PassengerAt(3, 0).isReserved = level.PassengerAt(4, 0).isReserved = true;
    Play(level);
    // Brings the second bus to the stop as well, so that the passenger has two red buses to choose
    // from.
    Hub().OnBoosterDoubleBus.Raise();
    Settle();

    Send({{0, 0}});
    EXPECT_EQ(Buses(), "R0/2 R1/3");
}

TEST_F(BoardPlayTest, ReservedSeatsWaitForTheirPassengers) {
    TestLevel level({"RRRRRR"}, "R3r1 R");
    level.PassengerAt(5, 0).isReserved = true;
    Play(level);

    // R3r1 has two open seats and one reserved. The third red therefore waits on the bench,
    // although its colour is right and a seat is free.
    Send({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(Buses(), "R2/3 R0/3");
    EXPECT_EQ(Bench(), "R....");
    // A scripted player reads who may take the seat left: only a reserved passenger.
    const Json board = Board();
    EXPECT_EQ(board["buses"].AsArray().at(0)["reserved"].AsInt(), 1);
    EXPECT_EQ(board["buses"].AsArray().at(1)["reserved"].AsInt(), 0);
    for (const Json& cell : board["cells"].AsArray())
        EXPECT_EQ(cell["reserved"].AsBool(), cell["x"].AsInt() == 5) << "at " << cell["x"].AsInt();
    // The marked passenger fills the reserved seat, the bus leaves, and the red from the bench
    // boards the next one.
    Send({{5, 0}});
    EXPECT_EQ(Buses(), "R1/3");
    EXPECT_EQ(Board()["buses"].AsArray().at(0)["reserved"].AsInt(), 0);
}

TEST_F(BoardPlayTest, ShortestWalksBreakTiesTheSameWayEveryTime) {
    struct Case {
        std::vector<std::string> rows;
        Vec2Int start;
        // The cells walked, without the start. Their y is one more than the row in the text, and y
        // 0 lies in front of the first row. From {1, 1} in the second case the walk goes left to
        // {0, 2}, forward to {0, 1} and out to {0, 0}. An empty list means that there is no way.
        std::vector<Vec2Int> gridIndices;
    };
    const Case cases[] = {
        {{".R.", "R..", "..R"}, {1, 0}, {{1, 0}}},
        // Left before right.
        {{".R.", ".R.", "..R"}, {1, 1}, {{0, 2}, {0, 1}, {0, 0}}},
        // Forward as far as it goes, and sideways only then.
        {{".R.", "...", ".RR"}, {1, 2}, {{1, 2}, {0, 2}, {0, 1}, {0, 0}}},
        // The shorter way wins over the preferred side.
        {{".#R.", "..R.", "...R"}, {2, 1}, {{3, 2}, {3, 1}, {3, 0}}},
        {{"R#.", "R#.", "..R"}, {0, 1}, {}},
        {{"RR.", "R#.", "..."}, {0, 1}, {{0, 3}, {1, 3}, {2, 3}, {2, 2}, {2, 1}, {2, 0}}},
    };
    Play({{"RRR"}, "R"});
    for (const Case& test : cases) {
        // Swaps the board inside the running game, so the cases share one boot.
        Gameplay()->StartLevel({TestLevel(test.rows, "R").Clone()}, levelNumber);
        std::vector<Vec2Int> walked;
        for (const auto& cell : Gameplay()->level->FoundShortPath(SlotAt(test.start.x, test.start.y))) {
            walked.push_back(cell->GridIndex());
        }
        EXPECT_EQ(walked, test.gridIndices) << fmt::to_string(fmt::join(test.rows, " "));
        // The passenger's own flag must agree with the path search.
        EXPECT_EQ(PassengerAt(test.start.x, test.start.y)->hasOpenPath, !walked.empty());
    }
}

TEST_F(BoardPlayTest, QuittingCountsAsAFailure) {
    Play({{"RRR"}, "R"});
    Service<IStorageAPI>()->SetInt("game_total_win_count", 3);
    Service<IStorageAPI>()->SetInt("game_total_fail_count", 1);
    float winRate = 0;
    Hub().OnUpdateProfileStat.Add(Host(), [&](ProfileStatType, float value) { winRate = value; });
    const auto exits = Count(Gameplay()->OnExitGameplayRequested);

    TapCell(0, 0);
    // A request to leave is ignored while the tapped passenger is walking, so the test has to
    // settle before it tries the buttons.
    Gameplay()->HandleExitButtonTapped();
    EXPECT_EQ(*exits, 0) << "not while somebody walks";
    Settle();
    TapButton("GameplaySettingsButton");
    TapButton("ExitGameButton");
    WaitForText("You will lose a life!");
    // Backing out of the warning must cost nothing: the level goes on and the lives stay at 5.
    TapButton("KeepPlayingButton");
    Settle();
    EXPECT_EQ(State(), "playing");
    EXPECT_EQ(Get("Lives"), 5);

    TapButton("GameplaySettingsButton");
    TapButton("ExitGameButton");
    TapButton("LeaveButton");
    EXPECT_EQ(*exits, 1);
    EXPECT_EQ(Get("Lives"), 4);
    // Starting from 3 wins and 1 failure, leaving adds a failure: 3 of 5 is 60 percent.
    EXPECT_FLOAT_EQ(winRate, 60);
    EXPECT_EQ(EventsNamed("level_give_up").size(), 1u);
}

TEST_F(BoardPlayTest, ABombIsUndoneOnlyWhenThatIsPaidFor) {
    Config(R"({"starting_coin": 50})");
    TestLevel level({"RRR"}, "R");
    // With a timer of 1, the move of another passenger is enough to set off the bomb.
    level.PassengerAt(0, 0).bombTimer = 1;
    Play(level);
    const auto revivals = Count(Hub().OnRevive);
    TapCell(1, 0);
    // A second reason to lose arrives while the first is being dealt with; it must not report
    // another failure.
    Gameplay()->HandleTimeIsUp();
    Settle();
    EXPECT_EQ(EventsNamed("level_failed").size(), 1u) << "only the first loss counts";

    // Too few coins open the shop and leave the popup up for another try.
    WaitForText("Boom!");
    TapButton("UndoButton");
    Wait(0.5);
    EXPECT_EQ(State(), "lost");
    TapButton("CloseButton");
    Wait(0.5);
    // 50 + 40 = 90 coins. The balance of 0 afterwards shows that the undo took the whole price,
    // and that the earlier try with 50 took nothing.
    Service<IWalletAPI>()->Earn(Currency::Coins, 40, WalletUpdateReason::cheat);
    TapButton("UndoButton");
    Settle();
    EXPECT_EQ(State(), "playing");
    EXPECT_EQ(*revivals, 1);
    EXPECT_EQ(Get("KX_MONEY"), 0);
}

TEST_F(PlayTest, TheLevelNumberChoosesTheFile) {
    for (const auto& [level, id] : {std::pair{8, 61}, {9, 501}, {12, 600}}) {
        // Has to be set before the game starts, which is why later rounds restart it instead of
        // just starting another level.
        options.preferences["LEVEL"] = level;
        IsBooted() ? Restart() : Boot();
        StartLevel();
        EXPECT_EQ(Board()["id"].AsInt(), id);
    }
}

}  // namespace
}  // namespace game
