#include "board/gameplay/Level.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/PassengerVisuals.h"
#include "mechanics/spreading/PassengerSpreading.h"
#include "mechanics/spreading/PassengerSpreadingIvy.h"
#include "play/BoardTest.h"

namespace game {
namespace {

using SpreadingTest = BoardTest;

int IvyTimer(const Ref<Passenger>& passenger) {
    return passenger->As<PassengerSpreadingIvy>()->IvyTimer();
}

TEST_F(SpreadingTest, TheBlastEntanglesItsColourAndEachMoveCracksTheIvyOfThoseWithAWayOut) {
    // The red spreading passenger counts two; the red one behind it is walled in, and the white one stays behind.
    TestLevel level({"RGBYY", "R#YW."}, "G B Y R2 W");
    level.PassengerAt(0, 0).spreadingTimer = 2;
    Play(level);
    const Ref<Passenger> front = PassengerAt(0, 0);
    const Ref<Passenger> back = PassengerAt(0, 1);

    Send({{1, 0}});
    EXPECT_EQ(front->As<PassengerSpreading>()->Counter(), 1);
    TapCell(2, 0);
    Step(2);
    EXPECT_TRUE(front->IsTypeOf(PassengerType::Spreading)) << "the ivy spreads a moment after the blast";
    Settle();
    for (const Ref<Passenger>& passenger : {front, back}) {
        ASSERT_TRUE(passenger->IsTypeOf(PassengerType::SpreadingIvy));
        EXPECT_TRUE(passenger->IsEntangled());
    }
    EXPECT_EQ(Grid(), "r..YY r.Yw.");

    Send({{3, 0}, {4, 0}});
    EXPECT_EQ(IvyTimer(front), 1);
    EXPECT_EQ(IvyTimer(back), 3) << "without a way out it does not crack";
    Send({{2, 1}});
    EXPECT_EQ(IvyTimer(front), 0);
    EXPECT_EQ(Grid(), "R.... r..W.");

    // The undo booster's hook: the passenger freed by the move taken back is entangled again.
    Gameplay()->level->UndoEntangled(PassengerAt(3, 1));
    EXPECT_EQ(IvyTimer(front), 1);
    EXPECT_EQ(IvyTimer(back), 3);
}

TEST_F(SpreadingTest, IvyThatLeavesNobodyFreeIsTornOffAtOnceAndWrapsReservedPassengersToo) {
    // In the first level everybody left is red; in the second a reserved red passenger is among them.
    struct Case {
        std::vector<std::string> rows;
        std::string afterSpread;
    };
    for (const auto& [rows, afterSpread] : {Case{{"RG", "R."}, "R. R."}, Case{{"RG", "RR"}, "R. rR"}}) {
        TestLevel level(rows, "G R3r1");
        level.PassengerAt(0, 0).spreadingTimer = 1;
        if (rows[1] == "RR") level.PassengerAt(1, 1).isReserved = true;
        IsBooted() ? ShutDown() : void();
        Play(level);

        Send({{1, 0}});
        EXPECT_EQ(Grid(), afterSpread) << rows[1];
        EXPECT_TRUE(PassengerAt(0, 0)->IsTypeOf(PassengerType::SpreadingIvy));
        if (rows[1] == "RR") EXPECT_TRUE(PassengerAt(1, 1)->IsTypeOf(PassengerType::SpreadingIvy));
    }
}

TEST_F(SpreadingTest, AReservedPassengerWrappedInIvyStillWaitsForAReservedSeat) {
    TestLevel level({"RGG", "RRR"}, "G2 R2 R2r1");
    level.PassengerAt(0, 0).spreadingTimer = 1;
    level.PassengerAt(2, 1).isReserved = true;
    Play(level);
    const Ref<Passenger> reserved = PassengerAt(2, 1);

    // The second green leaves only ivy on the board, which is torn off at once.
    Send({{1, 0}, {2, 0}});
    EXPECT_TRUE(reserved->IsTypeOf(PassengerType::SpreadingIvy));
    EXPECT_EQ(Grid(), "R.. rRR");
    EXPECT_EQ(reserved->characterVisuals->figure->gloss, 0) << "it still wears its sash";

    // The first red bus keeps no seat for it; the second does.
    Send({{2, 1}});
    EXPECT_EQ(Bench(), "R....");
    Send({{0, 0}, {1, 1}});
    EXPECT_EQ(Bench(), ".....");
    EXPECT_EQ(Buses(), "R1/2");
    Send({{0, 1}});
    EXPECT_EQ(State(), "won");
}

TEST_F(SpreadingTest, IvyDoesNotReachThoseBehindAClosedDoor) {
    // The green row behind the blue door stays shut while the blast goes off after the first blue has left.
    TestLevel level({"GBB", "GGG"}, "B2 G4");
    level.PassengerAt(0, 0).spreadingTimer = 1;
    level.CellAt(0, 1).LockedAreaData = {.Color = ColorEnum::Blue,
                                         .Count = 2,
                                         .Direction = RotationEnum::Up,
                                         .HorizontalLength = 3,
                                         .VerticalLength = 1};
    Play(level);

    Send({{1, 0}});
    EXPECT_TRUE(PassengerAt(0, 0)->IsTypeOf(PassengerType::SpreadingIvy));
    for (int x = 0; x < 3; ++x) EXPECT_FALSE(PassengerAt(x, 1)->IsEntangled()) << "behind the door at " << x;
}

}  // namespace
}  // namespace game
