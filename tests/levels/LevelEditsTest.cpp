/*
 * Checks the operations that edit a level: changing the size of its grid, mirroring and turning
 * it, shifting its colours, and labelling cells and buses. Most tests build a small board from
 * rows of letters, edit it in place and compare the rows or single fields. The first string is row
 * y = 0, and cells are addressed by column, then row.
 */
#include "LevelEdits.h"

#include <gtest/gtest.h>

#include "board/level/LevelFile.h"
#include "play/TestLevel.h"
#include "support/CapturedLog.h"

namespace game {
namespace {

TEST(LevelEditsTest, ResizingTakesAndAddsOnBothSides) {
    TestLevel level({"GOLPRB", "GOLPRB", "GOLPRB", "GOLPRB", "GOLPRB", "GOLPRB", "KKKKKK", "YYYYYY"}, "G");
    level.CellAt(0, 1).SetDisabled(true);
    // The grid goes from 6x8 to 9x5. Of the three new columns one comes on the left and two on the
    // right; of the three lost rows one goes at the start and two at the end. So the disabled cell
    // moves from (0, 1) to (1, 0), and the K and Y rows disappear.
    LevelEdits::ResizeGrid(level, 9, 5);
    EXPECT_EQ(LetterRows(level),
              (std::vector<std::string>{".#OLPRB..", ".GOLPRB..", ".GOLPRB..", ".GOLPRB..", ".GOLPRB.."}));
    EXPECT_EQ(std::pair(level.gridX, level.gridY), std::pair(9, 5));

    // Up adds rows before row 0, so the former first row is found at index 2.
    LevelEdits::Expand(level, RotationEnum::Up, 2);
    EXPECT_EQ(LetterRows(level).at(2), ".#OLPRB..");
    LevelEdits::Shrink(level, RotationEnum::Left, 1);
    EXPECT_EQ(LetterRows(level).at(2), "#OLPRB..");
    EXPECT_EQ(level.gridX, 8);
}

TEST(LevelEditsTest, ImpossibleChangesAreRefused) {
    const CapturedLog log;
    TestLevel level({"GO", "LP"}, "G");
    const std::vector<std::string> before = LetterRows(level);
    LevelEdits::ResizeGrid(level, -1, 2);
    // Taking 3 rows from a board of 2 is refused as a whole, not cut down to what is there. A
    // negative amount gets the same message, hence the count of 2 below.
    LevelEdits::Shrink(level, RotationEnum::Down, 3);
    LevelEdits::Shrink(level, RotationEnum::Left, -1);
    LevelEdits::Expand(level, RotationEnum::None, 1);
    EXPECT_EQ(LetterRows(level), before);
    EXPECT_EQ(std::pair(level.gridX, level.gridY), std::pair(2, 2));
    EXPECT_EQ(log.Count("Invalid Grid Size: -1x2"), 1);
    EXPECT_EQ(log.Count("Invalid Matrix Shrinking Parameters"), 2);
    EXPECT_EQ(log.Count("Invalid Matrix Expansion Parameters: Direction: None, Amount: 1"), 1);
}

TEST(LevelEditsTest, MirroringAndTurningCarryEveryDirection) {
    TestLevel level({"GO.", "LP#"}, "G");
    CellConfig& tunnel = level.CellAt(0, 0);
    tunnel.isTunnel = true;
    tunnel.cellOrientation = RotationEnum::Left;
    // The two passengers of the second row are linked, each pointing at the other, so an edit that
    // moved them without turning their directions would break the pair.
    level.PassengerAt(0, 1).connectionDirections = {RotationEnum::Right};
    level.PassengerAt(1, 1).connectionDirections = {RotationEnum::Left};
    level.CellAt(2, 0).PinObstacleData = {RotationEnum::Up, 3};

    // Both edits work on copies, as each has to start from the same board and the original is
    // needed for the comparison at the end.
    LevelConfig mirrored = level;
    LevelEdits::FlipHorizontal(mirrored);
    EXPECT_EQ(LetterRows(mirrored), (std::vector<std::string>{".OG", "#PL"}));
    // Column x becomes width - 1 - x, so the tunnel goes from 0 to 2 and Left turns into Right.
    EXPECT_EQ(mirrored.GetCellConfig(2, 0)->cellOrientation, RotationEnum::Right);
    EXPECT_EQ(mirrored.GetCellConfig(2, 1)->passengers[0].connectionDirections, std::vector{RotationEnum::Left});
    EXPECT_EQ(mirrored.GetCellConfig(1, 1)->passengers[0].connectionDirections, std::vector{RotationEnum::Right});

    LevelConfig turned = level;
    LevelEdits::FlipClockwise(turned);
    // The left column, read from the bottom up, is the new first row.
    EXPECT_EQ(LetterRows(turned), (std::vector<std::string>{"LG", "PO", "#."}));
    // A cell (x, y) goes to (height - 1 - y, x), with the height before the turn: the tunnel from
    // (0, 0) to (1, 0), the pin from (2, 0) to (1, 2). Directions make the same quarter turn, Left
    // to Up and Up to Right.
    EXPECT_EQ(turned.GetCellConfig(1, 0)->cellOrientation, RotationEnum::Up);
    EXPECT_EQ(turned.GetCellConfig(0, 0)->passengers[0].connectionDirections, std::vector{RotationEnum::Down});
    EXPECT_EQ(turned.GetCellConfig(0, 1)->passengers[0].connectionDirections, std::vector{RotationEnum::Up});
    EXPECT_EQ(turned.GetCellConfig(1, 2)->PinObstacleData.Direction, RotationEnum::Right);

    for (int turn = 0; turn < 3; ++turn) LevelEdits::FlipClockwise(turned);
    // Comparing the written files covers the directions and obstacles they hold, which the rows of
    // letters would not show.
    EXPECT_EQ(WriteLevelFile(turned), WriteLevelFile(level)) << "four turns make the board again";
}

TEST(LevelEditsTest, MirroringMovesTheAnchorsOfWideAreasAndBridgesToTheirFarCorner) {
    // A locked area two cells wide over the front row, and a bridge two cells wide with its river on the right.
    TestLevel level({"GG.", "...", "GGG", "GGG"}, "G G");
    level.CellAt(0, 0).LockedAreaData = {
        .Color = ColorEnum::Green, .Count = 1, .HorizontalLength = 2, .VerticalLength = 1};
    level.CellAt(1, 0).isLockedAreaElement = true;
    level.CellAt(0, 1).BridgeObstacleData = {
        .Color = BridgeObstacleColor::Default, .HorizontalLength = 2, .VerticalLength = 1, .RiverRightLength = 1};
    level.CellAt(1, 1).isBridgeObstacleElement = true;
    level.CellAt(2, 1).isRiverObstacle = true;

    LevelEdits::FlipHorizontal(level);
    // The area covers columns 0 and 1 and afterwards 2 and 1. Its data sits in the leftmost cell,
    // so the anchor goes to 3 - 2 - 0 = 1, the width less the length less the old column, and not
    // to the mirrored cell 2.
    const CellConfig& area = level.CellAt(1, 0);
    EXPECT_TRUE(area.IsLockedArea() && !area.isLockedAreaElement) << "the anchor is the left one of the two";
    EXPECT_TRUE(level.CellAt(2, 0).isLockedAreaElement && !level.CellAt(2, 0).IsLockedArea());
    const CellConfig& bridge = level.CellAt(1, 1);
    ASSERT_TRUE(bridge.IsBridgeObstacle() && !bridge.isBridgeObstacleElement);
    // The river changes sides along with its cell, which moves from column 2 to column 0, so the
    // two lengths swap.
    EXPECT_EQ(bridge.BridgeObstacleData.RiverLeftLength, 1);
    EXPECT_EQ(bridge.BridgeObstacleData.RiverRightLength, 0);
    EXPECT_TRUE(level.CellAt(2, 1).isBridgeObstacleElement && level.CellAt(0, 1).isRiverObstacle);
    LevelEdits::FlipHorizontal(level);
    EXPECT_TRUE(level.CellAt(0, 0).IsLockedArea() && level.CellAt(0, 1).IsBridgeObstacle()) << "and back";
    EXPECT_EQ(level.CellAt(0, 1).BridgeObstacleData.RiverRightLength, 1);
}

TEST(LevelEditsTest, ColoursShiftWithTheirLockedAreas) {
    TestLevel level({"Y.", "GW"}, "Y W");
    level.CellAt(1, 0).LockedAreaData = {.Color = ColorEnum::Yellow, .Count = 1, .HorizontalLength = 1};
    // Passengers, buses and locked areas must shift by the same step, or the area would wait for a
    // colour that no longer matches. Yellow becomes White and Green becomes Orange.
    LevelEdits::ShiftColors(level);
    EXPECT_EQ(LetterRows(level), (std::vector<std::string>{"W.", "OG"}));
    EXPECT_EQ(level.busConfigs[0].color, ColorEnum::White);
    EXPECT_EQ(level.CellAt(1, 0).LockedAreaData.Color, ColorEnum::White);
    // White is the last colour, so the bus wraps around past None to Green.
    LevelEdits::ShiftColors(level);
    EXPECT_EQ(level.busConfigs[0].color, ColorEnum::Green);
}

TEST(LevelEditsTest, CellsTurnAndAreLabelled) {
    CellConfig cell{.cellOrientation = RotationEnum::Left_Up};
    // Rotating leads from Left_Up straight to Up, where plain cycling would stop at None in
    // between.
    LevelEdits::Rotate(cell);
    EXPECT_EQ(cell.cellOrientation, RotationEnum::Up);

    cell.cellOrientation = RotationEnum::Down;
    cell.passengers = {{.color = ColorEnum::Red, .isSecret = true, .isReserved = true}};
    EXPECT_EQ(LevelEdits::GetGUIContentText(&cell), "[↓]\n(?)(R)");
    cell.cellOrientation = RotationEnum::Left;
    // A tunnel shows how many passengers it holds, in place of the marks for a secret or reserved
    // one.
    cell.isTunnel = true;
    cell.passengers.resize(4);
    EXPECT_EQ(LevelEdits::GetGUIContentText(&cell), "[←]\n[4]");
    // The cast picks the overload, since a bare nullptr would fit both pointer types; a null cell
    // gives an empty label.
    EXPECT_EQ(LevelEdits::GetGUIContentText(static_cast<const CellConfig*>(nullptr)), "");

    const BusConfig bus{.passengerCapacity = 3, .reservedCount = 1};
    EXPECT_EQ(LevelEdits::GetGUIContentText(&bus), "[3][R:1]");
    EXPECT_EQ(LevelEdits::GetGUIContentText(static_cast<const BusConfig*>(nullptr)), "");
}

TEST(LevelEditsTest, EnumerationsCycleInUnsignedOrder) {
    // Left_Up is the last value, so the cycle starts over with None.
    EXPECT_EQ(LevelEdits::GetNextEnum(RotationEnum::Left_Up), RotationEnum::None);
    EXPECT_EQ(LevelEdits::GetNextEnum(RotationEnum::None), RotationEnum::Up);
    RotationEnum rotation = RotationEnum::Up;
    LevelEdits::CycleToNextEnum(rotation);
    EXPECT_EQ(rotation, RotationEnum::Right);
    // From White the cycle wraps to None and Green, skips both as ignored and ends at Orange.
    const std::array ignored{ColorEnum::None, ColorEnum::Green};
    EXPECT_EQ(LevelEdits::GetNextEnum<ColorEnum>(ColorEnum::White, ignored), ColorEnum::Orange);
    // This turn has no answer for the diagonal and gives None. The one for bridges goes from Right
    // directly to Left, and the value 12 gets an X in place of an arrow.
    EXPECT_EQ(Clockwise(RotationEnum::Up_Right), RotationEnum::None);
    EXPECT_EQ(LevelEdits::GetRotationClockwiseBridge(RotationEnum::Right), RotationEnum::Left);
    EXPECT_EQ(LevelEdits::ToArrowChar(RotationEnum(12)), "X");
}

}  // namespace
}  // namespace game
