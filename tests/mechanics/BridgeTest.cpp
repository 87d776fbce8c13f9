/*
 * Sends plank carriers on a river board and checks when the bridge opens and which cells it makes
 * walkable. Count follows the planks laid; at TotalCount the blocked slots join the level's slots,
 * while the river slots stay out.
 */
#include "board/gameplay/Level.h"
#include "board/passengers/Passenger.h"
#include "mechanics/bridge/Bridge.h"
#include "play/BoardTest.h"

namespace game {
namespace {

using BridgeTest = BoardTest;

// A slot counts as walkable here if the level lists it among its Slots.
bool IsWalkable(const Ref<Level>& level, const Ref<Slot>& slot) {
    return std::ranges::find(level->Slots(), slot) != level->Slots().end();
}

TEST_F(BridgeTest, TheFourthPlankOpensABridgeOfTwoRowsButNeverItsRiver) {
    Play(RiverLevel());
    const Ref<Level> level = Gameplay()->level;
    const Ref<Bridge> bridge = level->GetBridgeObstacleWithColor(BridgeObstacleColor::Dark);
    ASSERT_TRUE(bridge);
    EXPECT_EQ(bridge->TotalCount(), 4);
    EXPECT_EQ(bridge->BlockedSlots(), (std::vector{SlotAt(1, 1), SlotAt(1, 0)}));
    EXPECT_EQ(bridge->RiverSlots(), (std::vector{SlotAt(0, 1), SlotAt(0, 0), SlotAt(2, 1), SlotAt(2, 0)}));

    Send({{3, 0}, {4, 0}, {3, 1}});
    EXPECT_EQ(bridge->Count(), 3);
    // Three of four planks are not enough: the small g at (1, 2) is still shut in.
    EXPECT_EQ(Grid(), "..... ....O .g...");

    TapCell(4, 1);
    const double sentAt = Time::Now();
    ASSERT_TRUE(WaitUntil([&] { return PassengerAt(1, 2)->CanMove(); }));
    EXPECT_NEAR(Time::Now() - sentAt, 1.1, 0.05) << "lands after 0.6 s, opens 0.5 s later";
    EXPECT_EQ(bridge->Count(), 4);
    for (const Ref<Slot>& slot : bridge->BlockedSlots()) EXPECT_TRUE(IsWalkable(level, slot));
    for (const Ref<Slot>& slot : bridge->RiverSlots()) EXPECT_FALSE(IsWalkable(level, slot));

    Settle();
    Send({{1, 2}});
    EXPECT_EQ(State(), "won");
}

TEST_F(BridgeTest, PlanksSentTogetherAreLaidOneAfterTheOther) {
    Play(RiverLevel());
    const Ref<Bridge> bridge = Gameplay()->level->GetBridgeObstacleWithColor(BridgeObstacleColor::Dark);
    TapCell(3, 0);
    // The second carrier is tapped three steps later without waiting for the board to settle, so a
    // final count of 2 shows that neither plank was lost.
    Step(3);
    TapCell(4, 0);
    Settle();
    EXPECT_EQ(bridge->Count(), 2);
    EXPECT_EQ(Grid(), "..... ...OO .g...");
}

}  // namespace
}  // namespace game
