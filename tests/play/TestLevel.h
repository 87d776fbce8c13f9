#pragma once

#include "Prelude.h"
#include "board/level/LevelConfig.h"

namespace game {

/// A level file in a line or two. The first row is the one next to the exits.
///
///     TestLevel level({"RRG",
///                      "G#R",
///                      "G.."}, "R G");
///     level.PassengerAt(0, 1).isFrozen = true;
///     level.CellAt(1, 2).isMovingObstacle = true;
///
/// A cell is '.' (empty), '#' (disabled) or a passenger's colour: Green, Orange, LightBlue, Purple, Red, Blue, pinK,
/// Cyan, Yellow, White. A bus is a colour, then its seats unless there are three, then 'r' and its reserved seats if it
/// has any: "R G2 B4r1".
struct TestLevel : LevelConfig {
    TestLevel(const std::vector<std::string>& rows, std::string_view buses);

    CellConfig& CellAt(int x, int y) { return cellMatrix.at(y).cellArray.at(x); }
    PassengerConfig& PassengerAt(int x, int y) { return CellAt(x, y).passengers.at(0); }
    /// Replaces the cell's passengers, as for a tunnel's queue.
    CellConfig& Queue(int x, int y, std::string_view colors);
};

ColorEnum ColorOfLetter(char letter);
char LetterOfColor(ColorEnum color);
/// The level's cells as the rows that `TestLevel` reads, row 0 first: a passenger's colour, '#' for a cell that is
/// not used and '.' for an empty one.
std::vector<std::string> LetterRows(const LevelConfig& level);

/// A bridge two rows long between a river cell on either side, its four planks carried by the orange passengers; the
/// green passenger behind it can only cross it.
TestLevel RiverLevel();

}  // namespace game
