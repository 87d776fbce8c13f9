/*
 * Checks a pin that lies over a row of cells and closes them until the passenger at its head
 * leaves or is picked up. Letting go takes effect in the same frame: the cells become slots and
 * passengers behind them can move, while the pin's object disappears later. The last two cases
 * combine the pin with a glass tunnel as its holder and with ice that it shuts in.
 */
#include "board/gameplay/Level.h"
#include "board/passengers/Passenger.h"
#include "board/slots/Slot.h"
#include "mechanics/ObstacleLevels.h"
#include "mechanics/frozen/PassengerFrozen.h"
#include "mechanics/pin/PinObstacle.h"
#include "play/BoardTest.h"

namespace game {
namespace {

using PinTest = BoardTest;

TEST_F(PinTest, ThePinGoesWithItsHolderAndItsCellsJoinTheBoardAtOnce) {
    Play(levels::Pin());
    const Ref<PinObstacle> pin = Gameplay()->level->Obstacles<PinObstacle>().at(0);
    EXPECT_EQ(Grid(), "B... .rrb");
    EXPECT_FALSE(Gameplay()->level->GetSlotByGridIndex({2, 1}));

    // No settling here, because the checks below are about the very frame of the tap.
    TapCell(0, 0);
    EXPECT_TRUE(pin->IsRemoved());
    EXPECT_TRUE(Gameplay()->level->GetSlotByGridIndex({2, 1})) << "in the frame of the holder's move";
    EXPECT_EQ(Grid(), ".... .RRB");

    Settle();
    EXPECT_FALSE(pin->IsActive());
    Send({{1, 1}, {2, 1}, {3, 1}});
    EXPECT_EQ(State(), "won");
}

TEST_F(PinTest, OnlyItsHolderLetsGoAndALiftedOneDoesAsWell) {
    Play(levels::Pin());
    const Ref<PinObstacle> pin = Gameplay()->level->Obstacles<PinObstacle>().at(0);

    pin->CheckPassengerMoved(PassengerAt(2, 1));
    EXPECT_FALSE(pin->IsRemoved());
    pin->OnPassengerPicked(PassengerAt(0, 0));
    EXPECT_TRUE(pin->IsRemoved());
    // The blue is still on its cell, since it was only reported as picked; the pin reacts to that
    // call and not to an emptied cell.
    EXPECT_EQ(Grid(), "B... .RRB");
}

TEST_F(PinTest, AGlassTunnelHoldsItUntilItsLastPassengerLeaves) {
    TestLevel level({"....", "....", "..B."}, "R2 B");
    CellConfig& tube = level.Queue(0, 2, "RR");
    tube.isGlassTunnel = true;
    tube.glassTunnelLength = 1;
    // The pin's head is at (0, 1), the tube's mouth. When the first red leaves, the second steps
    // into that cell, so the holder's place is still taken and the blue stays shut in until both
    // are out.
    level.CellAt(1, 1).PinObstacleData = {.Direction = RotationEnum::Right, .Length = 3};
    Play(level);
    EXPECT_EQ(Grid(), ".... R... r.b.");

    Send({{0, 1}});
    EXPECT_FALSE(Gameplay()->level->Obstacles<PinObstacle>().at(0)->IsRemoved()) << "one is still in the tube";
    EXPECT_EQ(Grid(), ".... R... ..b.");
    Send({{0, 1}});
    EXPECT_EQ(Grid(), ".... .... ..B.");
    Send({{2, 2}});
    EXPECT_EQ(State(), "won");
}

TEST_F(PinTest, IceThatThePinBoxedInCracksFromTheMoveAfterItsPull) {
    // The frozen red's only way out lies under the pin, which the blue at its head holds.
    TestLevel level({"B...Y", "G#R##"}, "B G R Y");
    level.CellAt(1, 0).PinObstacleData = {.Direction = RotationEnum::Right, .Length = 3};
    level.PassengerAt(2, 1).isFrozen = true;
    Play(level);
    const auto ice = PassengerAt(2, 1)->As<PassengerFrozen>();
    ASSERT_TRUE(ice);

    Send({{0, 0}});
    // The ice counts down only on moves that begin with a way out. The blue's own move opens (2,
    // 0), so the timer still shows 4, and the green's move is the first to count.
    EXPECT_EQ(ice->IceTimer(), 4) << "it had no way out when the move began";
    Send({{0, 1}});
    EXPECT_EQ(ice->IceTimer(), 3);
}

}  // namespace
}  // namespace game
