/*
 * Checks that generated levels seat everyone: passengers are placed on the board bus by bus, from
 * the shallowest row to the deepest, in the colours of the buses' seats. The tests compare the
 * colours found in a row with the seats of the buses expected to fill it, and count free cells
 * exactly, so that one seat more has to end in LevelGenerationError. Random is seeded in each
 * case, which makes a failing seed repeatable.
 */
#include "devtools/levels/LevelGenerator.h"

#include <gmock/gmock.h>

#include "play/TestLevel.h"

namespace game {
namespace {

// A multiset keeps duplicates and ignores order, so a row can be compared with a bus's seats
// wherever the passengers ended up within it.
std::multiset<ColorEnum> ColorsOfRow(const LevelConfig& level, int y) {
    std::multiset<ColorEnum> colors;
    for (const CellConfig& cell : level.cellMatrix.at(y).cellArray) {
        for (const PassengerConfig& passenger : cell.passengers) colors.insert(passenger.color);
    }
    return colors;
}

// Lists one colour per seat for the buses from first to first + count - 1, so a green bus with
// three seats gives three greens.
std::multiset<ColorEnum> SeatsOf(const LevelConfig& level, int first, int count) {
    std::multiset<ColorEnum> colors;
    for (int i = first; i < first + count; ++i) {
        for (int seat = 0; seat < level.busConfigs.at(i).passengerCapacity; ++seat) {
            colors.insert(level.busConfigs[i].color);
        }
    }
    return colors;
}

// Keeps the buses that the base already has and only places their passengers. A new Random per
// call means that equal arguments start from the same sequence.
LevelConfig Fill(const LevelConfig& base, int layerVariance, int maxNeighbors, uint64_t seed,
                 int tunnelPassengerCount = 0) {
    Random random(seed);
    const LevelGenerationInstructions instructions{.levelBase = base,
                                                   .metaData = LevelMetaData(base),
                                                   .layerVariance = layerVariance,
                                                   .maxNeighbors = maxNeighbors,
                                                   .tunnelPassengerCount = tunnelPassengerCount};
    return CustomLevelGenerator::GenerateLevel(instructions, layerVariance, random);
}

TEST(LevelGeneratorTest, FillsEveryCellOfAnEmptyBoardBusByBus) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        Random random(seed);
        LevelGenerationInstructions instructions{.levelBase = TestLevel({"RRRRRR", "......", "GGGGGG"}, "R")};
        instructions.metaData = LevelMetaData(instructions.levelBase);
        const LevelConfig level = LevelGenerator::GenerateLevel(instructions, random);
        // The board has 18 cells, and six buses fill them with one passenger each, so two buses
        // take up a row of six. The base's own red and green rows do not survive: buses next to
        // each other differ in colour, so no row can be all one colour.
        ASSERT_EQ(level.busConfigs.size(), 6u);
        EXPECT_EQ(instructions.levelBase.busConfigs.size(), 6u) << "the base is given the queue too";
        EXPECT_TRUE(LevelMetaData(level).IsWinnable());
        for (int y = 0; y < 3; ++y) {
            // The shallowest row takes the first two buses, and so on.
            EXPECT_EQ(ColorsOfRow(level, y), SeatsOf(level, 2 * y, 2)) << "seed " << seed << ", row " << y;
            for (const CellConfig& cell : level.cellMatrix[y].cellArray) EXPECT_EQ(cell.PassengerCount(), 1);
        }
        for (size_t i = 1; i < level.busConfigs.size(); ++i) {
            EXPECT_NE(level.busConfigs[i].color, level.busConfigs[i - 1].color);
        }
    }
}

TEST(LevelGeneratorTest, SeparatedBusesUseEveryColourBeforeRepeating) {
    Random random(7);
    const TestLevel layout({"..........", "..........", ".........."}, "G");
    const std::vector<BusConfig> buses = BusGenerator::GenerateNew(LevelMetaData(layout), true, 0, random);
    // Thirty cells make ten buses, and ten different colours among them mean that none was used
    // twice.
    ASSERT_EQ(buses.size(), 10u);
    std::set<ColorEnum> colors;
    for (const BusConfig& bus : buses) colors.insert(bus.color);
    EXPECT_EQ(colors.size(), 10u);
}

TEST(LevelGeneratorTest, KeepsSameColoursApartWhileItCan) {
    TestLevel layout({"....."}, "G2 O2");
    // Two greens and three of the other colour fill the five cells exactly, and an arrangement
    // with the greens apart exists.
    layout.busConfigs[1].passengerCapacity = 3;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        const LevelConfig level = Fill(layout, 1, 1, seed);
        std::vector<int> greens;
        for (int x = 0; x < 5; ++x) {
            if (level.GetCellConfig(x, 0)->passengers.at(0).color == ColorEnum::Green) greens.push_back(x);
        }
        ASSERT_EQ(greens.size(), 2u);
        // Greens at 0 and 2 differ by 2 and pass; at 0 and 1 they would be side by side.
        EXPECT_GT(greens[1] - greens[0], 1) << "seed " << seed;
    }
}

TEST(LevelGeneratorTest, TunnelsTakeTheirShareAndKeepTheirExitFree) {
    // Seven seats for seven places: of the eight cells one is the tunnel, one is disabled and one
    // is the tunnel's exit, which leaves five, and the tunnel holds two more.
    TestLevel layout({"..", "..", "..", ".."}, "G3 O3 R1");
    CellConfig& tunnel = layout.CellAt(0, 3);
    tunnel.isTunnel = true;
    layout.CellAt(1, 1).SetDisabled(true);
    const LevelConfig level = Fill(layout, 10, 0, 3, 2);
    EXPECT_EQ(level.GetCellConfig(0, 3)->PassengerCount(), 2);
    EXPECT_FALSE(level.GetCellConfig(0, 2)->HasPassengers()) << "the tunnel comes out here";

    // A full tunnel takes nobody else, so one seat more finds no cell.
    TestLevel crowded = layout;
    crowded.busConfigs.back().passengerCapacity = 2;
    EXPECT_THROW(Fill(crowded, 10, 0, 3, 2), LevelGenerationError);

    // A tunnel that nobody can reach stays empty.
    TestLevel walledIn = layout;
    // Closing both cells beside the tunnel also cuts off (1, 2), whose other neighbour is already
    // disabled. Only three cells can still be reached, so a bus of three fits and a bus of four
    // does not.
    walledIn.CellAt(1, 3).SetDisabled(true);
    walledIn.CellAt(0, 2).SetDisabled(true);
    walledIn.busConfigs = {{.color = ColorEnum::Green, .passengerCapacity = 3}};
    EXPECT_EQ(Fill(walledIn, 10, 0, 3, 2).GetCellConfig(0, 3)->PassengerCount(), 0);
    walledIn.busConfigs[0].passengerCapacity = 4;
    EXPECT_THROW(Fill(walledIn, 10, 0, 3, 2), LevelGenerationError);

    layout.CellAt(0, 3).cellOrientation = RotationEnum::Up_Right;
    EXPECT_THROW(Fill(layout, 10, 0, 3, 2), std::out_of_range);
}

TEST(LevelGeneratorTest, SkipsDepthsThatOnlyObstaclesHold) {
    TestLevel layout({"...", "...", "..."}, "G O");
    // Obstacles take up the whole middle row, so the second bus has to go on to the last row
    // instead of stopping at a depth without a free cell.
    for (int x = 0; x < 3; ++x) layout.CellAt(x, 1).PinObstacleData = {RotationEnum::Right, 3};
    const LevelConfig level = Fill(layout, 1, 0, 5);
    EXPECT_EQ(ColorsOfRow(level, 1).size(), 0u);
    EXPECT_EQ(ColorsOfRow(level, 2), SeatsOf(level, 1, 1));

    // With no cell left, nobody is piled onto a cell that is already taken.
    layout.AddBus({.color = ColorEnum::Red});
    EXPECT_THROW(Fill(layout, 1, 0, 5), LevelGenerationError);
}

}  // namespace
}  // namespace game
