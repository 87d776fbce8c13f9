/*
 * Fills board layouts with passengers and checks the result against the queue of buses. Two
 * generators are driven: LevelGenerator, which also makes the buses, and CustomLevelGenerator,
 * which is reached through Fill and works with the buses that the layout brings. Both draw from a
 * seeded Random, so a failing seed can be run again. The helpers turn a row of cells and a stretch
 * of the bus queue into multisets of colours, and comparing the two shows that passengers are laid
 * down in the order in which the buses come.
 */
#include "LevelGenerator.h"

#include <gmock/gmock.h>

#include "Checks.h"
#include "board/level/LevelFile.h"
#include "devtools/levels/Rules.h"
#include "engine/assets/Assets.h"
#include "play/TestLevel.h"

namespace game {
namespace {

// Colours are gathered with their repeats but without their place in the row, so two rows match
// when they hold the same number of each colour. A row that holds nobody gives an empty set, and a
// row off the board throws from at().
std::multiset<ColorEnum> ColorsOfRow(const LevelConfig& level, int y) {
    std::multiset<ColorEnum> colors;
    for (const CellConfig& cell : level.cellMatrix.at(y).cellArray) {
        for (const PassengerConfig& passenger : cell.passengers) colors.insert(passenger.color);
    }
    return colors;
}

// Gives one entry per seat, not per bus, which makes it comparable with ColorsOfRow.
// SeatsOf(level, 2, 2) covers buses 2 and 3, so a red and a green bus of three seats give three
// reds and three greens.
std::multiset<ColorEnum> SeatsOf(const LevelConfig& level, int first, int count) {
    std::multiset<ColorEnum> colors;
    for (int i = first; i < first + count; ++i) {
        for (int seat = 0; seat < level.busConfigs.at(i).passengerCapacity; ++seat) {
            colors.insert(level.busConfigs[i].color);
        }
    }
    return colors;
}

// Each call starts its own Random from the seed, so equal arguments give equal boards. The
// variance goes in twice, inside the instructions and as an argument of its own, and the two must
// agree.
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
        // Three rows of six cells are 18 places, so the single bus handed in grows to a queue of
        // six with three seats each.
        Random random(seed);
        LevelGenerationInstructions instructions{.levelBase = TestLevel({"RRRRRR", "......", "GGGGGG"}, "R")};
        // The meta data is worked out from the base already stored in the instructions, so it has
        // to follow their construction.
        instructions.metaData = LevelMetaData(instructions.levelBase);
        const LevelConfig level = LevelGenerator::GenerateLevel(instructions, random);
        ASSERT_EQ(level.busConfigs.size(), 6u);
        EXPECT_EQ(instructions.levelBase.busConfigs.size(), 6u) << "the base is given the queue too";
        EXPECT_TRUE(LevelMetaData(level).IsWinnable());
        for (int y = 0; y < 3; ++y) {
            // The shallowest row takes the first two buses, and so on.
            EXPECT_EQ(ColorsOfRow(level, y), SeatsOf(level, 2 * y, 2)) << "seed " << seed << ", row " << y;
            for (const CellConfig& cell : level.cellMatrix[y].cellArray) EXPECT_EQ(cell.PassengerCount(), 1);
        }
        // Starts at 1 because each bus is compared with the one before it: no two in a row may
        // share a colour.
        for (size_t i = 1; i < level.busConfigs.size(); ++i) {
            EXPECT_NE(level.busConfigs[i].color, level.busConfigs[i - 1].color);
        }
    }
}

TEST(LevelGeneratorTest, SeparatedBusesUseEveryColourBeforeRepeating) {
    Random random(7);
    const TestLevel layout({"..........", "..........", ".........."}, "G");
    // Thirty cells fill ten buses of three. Ten different colours among ten buses mean that no
    // colour came back before the others were used.
    const std::vector<BusConfig> buses =
        BusGenerator::GenerateNew(LevelGenerator::PassengerPlaces(layout, 0), true, random);
    ASSERT_EQ(buses.size(), 10u);
    std::set<ColorEnum> colors;
    for (const BusConfig& bus : buses) colors.insert(bus.color);
    EXPECT_EQ(colors.size(), 10u);
}

TEST(LevelGeneratorTest, KeepsSameColoursApartWhileItCan) {
    TestLevel layout({"....."}, "G2 O2");
    // Two green seats and three orange ones match the five cells exactly, so each cell is filled
    // and at(0) below finds a passenger.
    layout.busConfigs[1].passengerCapacity = 3;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        const LevelConfig level = Fill(layout, 1, 1, seed);
        std::vector<int> greens;
        for (int x = 0; x < 5; ++x) {
            if (level.GetCellConfig(x, 0)->passengers.at(0).color == ColorEnum::Green) greens.push_back(x);
        }
        ASSERT_EQ(greens.size(), 2u);
        // Cells are scanned from left to right, so the difference is positive. Greens at 1 and 3
        // give 2 and pass; greens at 1 and 2 give 1 and fail.
        EXPECT_GT(greens[1] - greens[0], 1) << "seed " << seed;
    }
}

TEST(LevelGeneratorTest, TunnelsTakeTheirShareAndKeepTheirExitFree) {
    TestLevel layout({"..", "..", "..", ".."}, "G3 O3 R1");
    CellConfig& tunnel = layout.CellAt(0, 3);
    tunnel.isTunnel = true;
    layout.CellAt(1, 1).SetDisabled(true);
    // Of the eight cells one is the tunnel, one is disabled and one is the tunnel's exit, which
    // leaves five. With two in the tunnel that makes seven places, just enough for the 3 + 3 + 1
    // seats.
    const LevelConfig level = Fill(layout, 10, 0, 3, 2);
    EXPECT_EQ(level.GetCellConfig(0, 3)->PassengerCount(), 2);
    EXPECT_FALSE(level.GetCellConfig(0, 2)->HasPassengers()) << "the tunnel comes out here";

    // A full tunnel takes nobody else, so one seat more finds no cell.
    TestLevel crowded = layout;
    crowded.busConfigs.back().passengerCapacity = 2;
    EXPECT_THROW(Fill(crowded, 10, 0, 3, 2), LevelGenerationError);

    // A tunnel that nobody can reach stays empty.
    TestLevel walledIn = layout;
    walledIn.CellAt(1, 3).SetDisabled(true);
    walledIn.CellAt(0, 2).SetDisabled(true);
    // Two more disabled cells cut off the tunnel and also the cell at (1, 2), whose neighbours are
    // now all disabled. Only (0, 0), (1, 0) and (0, 1) can be filled, so three seats fit and a
    // fourth throws.
    walledIn.busConfigs = {{.color = ColorEnum::Green, .passengerCapacity = 3}};
    EXPECT_EQ(Fill(walledIn, 10, 0, 3, 2).GetCellConfig(0, 3)->PassengerCount(), 0);
    walledIn.busConfigs[0].passengerCapacity = 4;
    EXPECT_THROW(Fill(walledIn, 10, 0, 3, 2), LevelGenerationError);

    // A tunnel cannot face diagonally. This shows up as out_of_range, not as the
    // LevelGenerationError that a lack of room gives.
    layout.CellAt(0, 3).cellOrientation = RotationEnum::Up_Right;
    EXPECT_THROW(Fill(layout, 10, 0, 3, 2), std::out_of_range);
}

TEST(LevelGeneratorTest, SkipsDepthsThatOnlyObstaclesHold) {
    TestLevel layout({"...", "...", "..."}, "G O");
    for (int x = 0; x < 3; ++x) layout.CellAt(x, 1).PinObstacleData = {RotationEnum::Right, 3};
    const LevelConfig level = Fill(layout, 1, 0, 5);
    EXPECT_EQ(ColorsOfRow(level, 1).size(), 0u);
    // The rods leave the middle row empty, so the second bus of the queue, at index 1, goes
    // straight to the last row.
    EXPECT_EQ(ColorsOfRow(level, 2), SeatsOf(level, 1, 1));

    // With no cell left, nobody is piled onto a cell that is already taken.
    layout.AddBus({.color = ColorEnum::Red});
    EXPECT_THROW(Fill(layout, 1, 0, 5), LevelGenerationError);
}

// The shipped tunnel layouts, one of them listing a mechanic that it does not hold: every fill is a file that the level
// tool finds sound, whose queue of buses seats exactly the passengers placed, and that its player can win.
TEST(LevelGeneratorTest, TheShippedTunnelLayoutsFillIntoSoundLevelsThatCanBeWon) {
    constexpr int kBench = 5;
    for (const int id : {1018, 1019, 1021, 1022}) {
        const LevelConfig base = ParseLevelFile(*engine::Assets::ReadText(fmt::format("Levels/{}.json", id)));
        for (const int queued : {0, 2}) {
            for (uint64_t seed = 1; seed <= 4; ++seed) {
                SCOPED_TRACE(fmt::format("layout {}, {} in each tunnel, seed {}", id, queued, seed));
                Random random(seed);
                LevelGenerationInstructions instructions{.levelBase = base, .tunnelPassengerCount = queued};
                // With four layouts, two tunnel settings and four seeds this runs 32 times, and
                // each run takes its meta data from its own base.
                instructions.metaData = LevelMetaData(instructions.levelBase);
                LevelConfig level;
                try {
                    level = LevelGenerator::GenerateLevel(instructions, random);
                } catch (const LevelGenerationError& error) {
                    // The error is recorded and the loop goes on, so one failed fill does not hide
                    // the results of the other seeds.
                    ADD_FAILURE() << error.what();
                    continue;
                }
                // The level is checked as written text, so writing it out is tested along with the
                // filling.
                EXPECT_THAT(levels::CheckFile(WriteLevelFile(level), id, nullptr, nullptr).faults, testing::IsEmpty());
                EXPECT_TRUE(levels::FindWinningTaps(level, kBench).has_value());
            }
        }
    }
}

}  // namespace
}  // namespace game
