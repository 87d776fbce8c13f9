/*
 * Checks the tallies that LevelMetaData takes from a level: seats against passengers by colour,
 * cells, tunnels and mechanics. IsWinnable is judged from such counts without playing a move. Most
 * tests build a small board, change one thing and construct LevelMetaData again, because an
 * instance describes the level as it was when it was built.
 */
#include "LevelMetaData.h"

#include <gtest/gtest.h>

#include "play/TestLevel.h"

namespace game {
namespace {

TEST(LevelMetaDataTest, CountsDecideWhetherALevelCanBeWon) {
    TestLevel level({"GGG", "GGG"}, "G G");
    EXPECT_TRUE(LevelMetaData(level).IsWinnable());

    level.Queue(0, 0, "GG");
    const LevelMetaData extra(level);
    // Empty seats are seats less passengers, by colour. The queue of two replaces the single
    // passenger at (0, 0), so seven greens face six seats and the result is -1.
    EXPECT_EQ(extra.EmptySeats()[int(ColorEnum::Green)], -1);
    EXPECT_TRUE(extra.NeedsMoreSeats());
    EXPECT_FALSE(extra.HasEmptySeats());
    EXPECT_FALSE(extra.IsWinnable());

    // A reserved passenger needs a reserved seat of its colour.
    level.Queue(0, 0, "G");
    level.PassengerAt(0, 0).isReserved = true;
    EXPECT_TRUE(LevelMetaData(level).NeedsMoreReservations());
    EXPECT_FALSE(LevelMetaData(level).IsWinnable());
    // This sets aside one of the seats that the bus already has and adds none: six passengers
    // still meet six seats.
    level.busConfigs[0].reservedCount = 1;
    EXPECT_TRUE(LevelMetaData(level).IsWinnable());
    EXPECT_EQ(LevelMetaData(level).ObstacleTypes(), std::vector{ObstacleType::Reserve});
}

TEST(LevelMetaDataTest, ChainsNeedKeysAndLockedAreasTheirColour) {
    TestLevel level({"BBB", "BBB", "..."}, "B B");
    for (int x : {0, 1}) level.CellAt(x, 2).ChainObstacleData = {ChainObstacleColor::Gold, RotationEnum::Up, 3};
    level.PassengerAt(0, 0).keyData.Color = ChainObstacleColor::Gold;
    EXPECT_FALSE(LevelMetaData(level).IsWinnable()) << "two chains, one key";
    level.PassengerAt(1, 0).keyData.Color = ChainObstacleColor::Blue;
    EXPECT_TRUE(LevelMetaData(level).IsWinnable()) << "a gold key for each gold chain";

    // The board holds six blues, so an area that waits for seven could never open, while a count
    // of exactly six is still within reach.
    level.CellAt(2, 2).LockedAreaData = {.Color = ColorEnum::Blue, .Count = 7, .HorizontalLength = 1};
    EXPECT_FALSE(LevelMetaData(level).IsWinnable());
    level.CellAt(2, 2).LockedAreaData.Count = 6;
    EXPECT_TRUE(LevelMetaData(level).IsWinnable());
}

TEST(LevelMetaDataTest, CellsAreCountedByWhatTheyHold) {
    TestLevel level({"#RR#R", "RR.RR", "RRRRR", "RRRRR", "RRRRR", "#RRR#"}, "R");
    for (int x : {1, 3}) level.Queue(x, 5, "RRRR").isTunnel = true;
    level.CellAt(2, 1).passengers.push_back({.color = ColorEnum::None});
    const LevelMetaData meta(level);
    // Thirty cells less four disabled corners and two tunnels leave 24. The tunnels are counted
    // apart and their queues do not fill cells.
    EXPECT_EQ(meta.availableCellCount, 24);
    EXPECT_EQ(meta.tunnelCount, 2);
    EXPECT_EQ(meta.unfilledCellCount, 0) << "a passenger of no colour still fills its cell";
    // The 24 cells hold 23 reds and the one passenger without a colour; two queues of four add the
    // other eight.
    EXPECT_EQ(meta.passengerCounts[int(ColorEnum::Red)], 23 + 8);
    EXPECT_FALSE(meta.InsufficientCells()) << "tunnels hold any number";
}

TEST(LevelMetaDataTest, ABusOfNoColourOffersNoSeats) {
    TestLevel level({"GGG"}, "G");
    level.busConfigs.push_back({.color = ColorEnum::None, .passengerCapacity = 3});
    const LevelMetaData meta(level);
    // Only the green bus counts, so the capacity is 3 although the two buses have six seats
    // between them.
    EXPECT_EQ(meta.TotalBusCapacity(), 3);
    EXPECT_TRUE(meta.IsWinnable());
}

TEST(LevelMetaDataTest, MechanicsAreCountedPerPassenger) {
    TestLevel level({"RRR", "RRR"}, "R R");
    level.PassengerAt(0, 0).isSecret = true;
    level.PassengerAt(1, 0).isFrozen = true;
    level.PassengerAt(1, 0).connectionDirections = {RotationEnum::Right};
    // Held hands count without any other mark too.
    level.PassengerAt(2, 0).connectionDirections = {RotationEnum::Left};
    level.PassengerAt(0, 1).bombTimer = 5;
    level.PassengerAt(1, 1).curtainState = CurtainState::Closed;
    const LevelMetaData meta(level);
    // The passenger at (1, 0) counts under both Ice and HandHolding, and a held pair counts as
    // two. The maps are compared whole, so an extra entry, even one with a count of zero, would
    // fail.
    EXPECT_EQ(meta.obstacleCounts, (std::map<ObstacleType, int>{{ObstacleType::Secret, 1},
                                                                {ObstacleType::Cloak, 1},
                                                                {ObstacleType::Bomb, 1},
                                                                {ObstacleType::Ice, 1},
                                                                {ObstacleType::HandHolding, 2}}));
}

}  // namespace
}  // namespace game
