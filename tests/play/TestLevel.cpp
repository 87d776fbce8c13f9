/*
 * Turns short strings into level configs for tests and turns configs back into strings. The
 * constructor sizes the grid from the rows, fills each cell from its letter and then adds the
 * buses in the order written. Letters and colours are converted through one shared table, so what
 * is read in and what is printed agree.
 */
#include "play/TestLevel.h"

#include "board/stage/StagePlan.h"
#include "core/util/Text.h"

namespace game {
namespace {

// A letter's position is its ColorEnum value, G being 0 and R 4, so the order must follow the
// enum.
constexpr std::string_view kLetters = "GOLPRBKCYW";

// Reads a colour, an optional capacity and an optional reserved count after an r: "R4r2" gives 4
// and 2, while "G" keeps both defaults.
BusConfig ParseBus(std::string_view text) {
    BusConfig bus{.color = ColorOfLetter(text.at(0))};
    const std::vector<std::string> counts = Split(text.substr(1), 'r');
    if (!counts[0].empty()) bus.passengerCapacity = std::stoi(counts[0]);
    if (counts.size() > 1) bus.reservedCount = std::stoi(counts[1]);
    return bus;
}

}  // namespace

ColorEnum ColorOfLetter(char letter) {
    const size_t index = kLetters.find(letter);
    if (index == kLetters.npos) throw std::invalid_argument(fmt::format("'{}' is no colour", letter));
    return ColorEnum(index);
}

char LetterOfColor(ColorEnum color) {
    return kLetters.at(size_t(color));
}

std::vector<std::string> LetterRows(const LevelConfig& level) {
    std::vector<std::string> rows;
    for (const CellArrayConfig& row : level.cellMatrix) {
        std::string letters;
        for (const CellConfig& cell : row.cellArray) {
            // Only the first passenger of a queue is shown, and a disabled cell hides whatever it
            // holds.
            letters += cell.IsCellDisabled()  ? '#'
                       : cell.HasPassengers() ? LetterOfColor(cell.passengers[0].color)
                                              : '.';
        }
        rows.push_back(letters);
    }
    return rows;
}

TestLevel::TestLevel(const std::vector<std::string>& rows, std::string_view buses)
    : LevelConfig(EmptyConfig(int(rows.at(0).size()), int(rows.size()))) {
    cameraPreset = stage::FrameGrid(gridX, gridY);
    for (int y = 0; y < gridY; ++y) {
        for (int x = 0; x < gridX; ++x) {
            // The first row sets the width; at() throws if a later row is shorter.
            const char letter = rows[y].at(x);
            if (letter == '#') {
                CellAt(x, y).SetDisabled(true);
            } else if (letter != '.') {
                Queue(x, y, {&letter, 1});
            }
        }
    }
    for (const std::string& bus : Split(buses, ' ')) AddBus(ParseBus(bus));
}

// Replaces the cell's passengers; the first letter becomes the front of the queue.
CellConfig& TestLevel::Queue(int x, int y, std::string_view colors) {
    CellConfig& cell = CellAt(x, y);
    cell.passengers.clear();
    for (const char letter : colors) cell.AddPassenger({.color = ColorOfLetter(letter)});
    return cell;
}

TestLevel RiverLevel() {
    TestLevel level({"...OO", "...OO", "#G###"}, "O4 G1");
    level.CellAt(1, 1).BridgeObstacleData = {.Color = BridgeObstacleColor::Dark,
                                             .Direction = BridgeRotationEnum::Up,
                                             .HorizontalLength = 1,
                                             .VerticalLength = 2,
                                             .RiverLeftLength = 1,
                                             .RiverRightLength = 1};
    // The four orange passengers get wood in the bridge's colour.
    for (const auto [x, y] : {std::pair{3, 0}, {4, 0}, {3, 1}, {4, 1}}) {
        level.PassengerAt(x, y).BridgeWoodData.Color = BridgeObstacleColor::Dark;
    }
    return level;
}

}  // namespace game
