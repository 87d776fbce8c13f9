/*
 * Plays levels with a turning belt and reads the grid as text, where a capital marks a passenger
 * who can go. A tapped move turns the belt one cell along the order of its Cells list, the last
 * cell leading back to the first. If that would leave nobody able to move, the belt goes on until
 * a passenger stands on an exit. Picks, undos and moves for other reasons are raised directly,
 * past the usual tap.
 */
#include "board/buses/BusesManager.h"
#include "board/gameplay/CharactersManager.h"
#include "board/gameplay/Level.h"
#include "board/passengers/Passenger.h"
#include "board/slots/Slot.h"
#include "core/hub/GamePlayActions.h"
#include "mechanics/ObstacleLevels.h"
#include "mechanics/conveyor/ConveyorObstacle.h"
#include "play/BoardTest.h"

namespace game {
namespace {

class ConveyorTest : public BoardTest {
protected:
    Ref<ConveyorObstacle> Belt() const { return Gameplay()->level->Obstacles<ConveyorObstacle>().at(0); }

    /// Sends the passenger straight into a bus, as the pick booster does, and tells the obstacles.
    void Pick(int x, int y) {
        // The cell is emptied first, so the passenger no longer stands on it when the obstacles
        // hear of the pick.
        const Ref<Passenger> picked = std::exchange(SlotAt(x, y)->characterInTop, nullptr);
        const auto bus = GameplayManager::FindBusFor(Gameplay()->busesManager->BusInGame(), picked, true);
        Gameplay()->charactersManager->BoardBus(picked, bus);
        Gameplay()->level->CheckObstaclesPickPassenger(picked);
    }
};

TEST_F(ConveyorTest, QuickTapsQueueOneTurnEachAndTheExitLetsItsPassengerOff) {
    Play(levels::Conveyor());
    EXPECT_EQ(Grid(), "RgC byc ..c") << "only the exit and the front cyan can go";

    // No Settle between the taps, so two turns are still waiting when the grid is first read: the
    // blue has gone from (0, 1) to (0, 0), and reaches (1, 1) only after all three.
    TapCell(2, 0);
    TapCell(2, 1);
    TapCell(2, 2);
    EXPECT_EQ(Grid(), "Br. yg. ...") << "one turn at a time";
    Settle();
    EXPECT_EQ(Grid(), "Gy. rb. ...") << "three turns, one cell each";

    Send({{0, 0}});
    EXPECT_EQ(Grid(), "R.. by. ...");
    EXPECT_EQ(Belt()->GetPassengerSlot(PassengerAt(0, 0)), SlotAt(0, 0));
}

TEST_F(ConveyorTest, WhenOnlyTheBeltCouldMoveItTurnsTheNearestOntoAnExit) {
    struct Case {
        std::string why;
        std::function<void(TestLevel&)> change;
    };
    const Case cases[] = {
        {"plain", [](TestLevel&) {}},
        // Counted among those inside, it must not also count as held elsewhere.
        {"frozen on the belt", [](TestLevel& level) { level.PassengerAt(1, 0).isFrozen = true; }},
    };
    for (const Case& test : cases) {
        TestLevel level({".RR", "R.."}, "R3");
        level.CellAt(0, 0).ConveyorObstacleData = {.Cells = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, .ExitCells = {{0, 0}}};
        test.change(level);
        // Only the first case boots the game; the next hands its level to the running one and
        // starts over.
        if (IsBooted()) {
            Provide({level});
            Restart();
            StartLevel();
            Settle();
        } else {
            Play(level);
        }

        Send({{2, 0}});
        EXPECT_EQ(Grid(), "R.. .r.") << test.why << ": the nearest one cell on";
        Send({{0, 0}});
        // The last red stood on (1, 1), the third of the four cells, so it passes (0, 1) before it
        // reaches the exit at (0, 0).
        EXPECT_EQ(Grid(), "R.. ...") << test.why << ": two cells on, rather than the usual one";
        Send({{0, 0}});
        EXPECT_EQ(State(), "won") << test.why;
    }
}

TEST_F(ConveyorTest, APickAndAnUndoAreFollowedByTheTurnToAnExit) {
    TestLevel level({"R.", ".R"}, "R2");
    level.CellAt(0, 0).ConveyorObstacleData = {.Cells = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, .ExitCells = {{0, 0}}};
    Play(level);

    Pick(0, 0);
    Settle();
    EXPECT_EQ(Grid(), "R. ..") << "one turn for the pick, then on to the exit";

    // Turned back, the red would stand on (0, 1), which is no exit, so it comes on to (0, 0) again
    // and the grid reads as before.
    Belt()->UndoPassenger(nullptr, nullptr);
    Settle();
    EXPECT_EQ(Grid(), "R. ..") << "the turn back would leave nobody to tap";
    Send({{0, 0}});
    EXPECT_EQ(State(), "won");
}

TEST_F(ConveyorTest, AHandHoldersMoveAndAnUndoTickNeverTurnTheBelt) {
    Play(levels::Conveyor());
    // Both are raised with no passenger moving, first a partner's step and then a tap taken back;
    // Settle gives any turn they caused time to show.
    Hub().OnTickMovePassenger.Raise(false, PassengerMoveReason::holding_hands);
    Hub().OnTickMovePassenger.Raise(true, PassengerMoveReason::tap);
    Settle();
    EXPECT_EQ(Grid(), "RgC byc ..c");

    Belt()->SetCanRotate(false);
    Send({{2, 0}});
    EXPECT_EQ(Grid(), "Rg. byC ..c") << "a belt that may not turn stays";
}

}  // namespace
}  // namespace game
