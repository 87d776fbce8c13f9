/*
 * Edits a level in place: resizing, mirroring, turning, recolouring, and short texts for showing
 * cells and buses. The two flips move the cells and pass each through TurnCell, which changes the
 * directions and coordinates stored inside it. The mirror image then needs MoveWideAnchors as
 * well, because reversing a row does not change which cell of a wide element is its anchor.
 * Resizing goes through Shrink and Expand, which keep gridX and gridY in step with the matrix.
 * ShiftColors and Rotate step through enumeration values with GetNextEnum.
 */
#include "LevelEdits.h"

#include "board/passengers/ColorPicker.h"

namespace game {
namespace {

// Lists the values from `first` to `last` in the order in which GetNextEnum walks them: 0, 1 and
// so on up to `last`, and -1 at the end.
template <class T>
std::vector<T> ValuesInCycleOrder(int first, int last) {
    std::vector<T> values;
    for (int value = first; value <= last; ++value) values.push_back(T(value));
    // In unsigned order a negative value is the largest.
    std::ranges::sort(values, std::less<>(), [](T value) { return unsigned(value); });
    return values;
}

// Declared without a body, so only the enumerations specialised below can be used. Each list is
// built on first use and then kept.
template <class T>
const std::vector<T>& AllValues();
template <>
const std::vector<ColorEnum>& AllValues() {
    static const auto values = ValuesInCycleOrder<ColorEnum>(-1, kColorCount - 1);
    return values;
}
template <>
const std::vector<RotationEnum>& AllValues() {
    // The list ends at Left_Up; a direction with a higher number would not take part in the cycle.
    static const auto values = ValuesInCycleOrder<RotationEnum>(-1, int(RotationEnum::Left_Up));
    return values;
}

// A range test that rests on the numbering: a diagonal placed between Up and Left would pass as
// straight.
bool IsStraight(RotationEnum direction) {
    return direction >= RotationEnum::Up && direction <= RotationEnum::Left;
}

// Swaps left and right, in diagonals too. Up, Down and None stay as they are, and mirroring twice
// gives the first direction back.
RotationEnum Mirrored(RotationEnum direction) {
    switch (direction) {
        case RotationEnum::Left: return RotationEnum::Right;
        case RotationEnum::Right: return RotationEnum::Left;
        case RotationEnum::Up_Right: return RotationEnum::Left_Up;
        case RotationEnum::Left_Up: return RotationEnum::Up_Right;
        case RotationEnum::Right_Down: return RotationEnum::Down_Left;
        case RotationEnum::Down_Left: return RotationEnum::Right_Down;
        default: return direction;
    }
}

/// A held hand may point along a diagonal, which turns as well.
RotationEnum TurnedClockwise(RotationEnum direction) {
    switch (direction) {
        case RotationEnum::Up_Right: return RotationEnum::Right_Down;
        case RotationEnum::Right_Down: return RotationEnum::Down_Left;
        case RotationEnum::Down_Left: return RotationEnum::Left_Up;
        case RotationEnum::Left_Up: return RotationEnum::Up_Right;
        default: return Clockwise(direction);
    }
}

BridgeRotationEnum MirroredBridge(BridgeRotationEnum direction) {
    switch (direction) {
        case BridgeRotationEnum::Left: return BridgeRotationEnum::Right;
        case BridgeRotationEnum::Right: return BridgeRotationEnum::Left;
        default: return direction;
    }
}

/// The side to which a bridge's rows run from its anchor.
RotationEnum BridgeAcross(BridgeRotationEnum direction) {
    switch (direction) {
        case BridgeRotationEnum::Right: return RotationEnum::Down;
        case BridgeRotationEnum::Left: return RotationEnum::Up;
        case BridgeRotationEnum::Down: return RotationEnum::Left;
        default: return RotationEnum::Right;
    }
}

/// A locked area or a bridge spreads from its anchor to one side; in the mirror image that side is the other one, so
/// the anchor moves to the far corner, and a bridge's river parts change sides.
void MoveWideAnchors(LevelConfig& config) {
    struct Move {
        Vec2Int from, to;
        CellConfig data;
    };
    std::vector<Move> moves;
    for (int y = 0; y < config.gridY; ++y) {
        for (int x = 0; x < config.gridX; ++x) {
            const CellConfig& cell = *config.GetCellConfig(x, y);
            // Steps from the anchor to the far side; an area one cell wide gives 0 and stays where
            // it is.
            const int area = cell.IsLockedArea() ? cell.LockedAreaData.HorizontalLength - 1 : 0;
            const int bridge = cell.IsBridgeObstacle() ? cell.BridgeObstacleData.HorizontalLength - 1 : 0;
            if (area > 0) {
                const Vec2Int across = GridStep(Clockwise(cell.LockedAreaData.Direction));
                moves.push_back({{x, y}, Vec2Int{x, y} - across * area, cell});
            }
            // Collected even at a length of one, where the anchor stays but the river parts still
            // have to be swapped.
            if (cell.IsBridgeObstacle()) {
                Move move{
                    {x, y}, Vec2Int{x, y} - GridStep(BridgeAcross(cell.BridgeObstacleData.Direction)) * bridge, cell};
                std::swap(move.data.BridgeObstacleData.RiverLeftLength, move.data.BridgeObstacleData.RiverRightLength);
                moves.push_back(std::move(move));
            }
        }
    }
    // The anchor and the element that it moves onto change places.
    for (const Move& move : moves) {
        // An anchor that would land outside the grid is left where it is; the last pass skips it
        // too.
        if (move.to == move.from || !config.GetCellConfig(move.to.x, move.to.y)) continue;
        CellConfig& from = *config.GetCellConfig(move.from.x, move.from.y);
        if (move.data.IsLockedArea()) {
            from.LockedAreaData = {};
            from.isLockedAreaElement = true;
        } else {
            from.BridgeObstacleData = {};
            from.isBridgeObstacleElement = true;
        }
    }
    // Runs after all the clearing, so that an anchor written here cannot be wiped when its cell
    // was also the old place of another.
    for (const Move& move : moves) {
        CellConfig* to = config.GetCellConfig(move.to.x, move.to.y);
        if (!to) continue;
        if (move.data.IsLockedArea()) {
            to->LockedAreaData = move.data.LockedAreaData;
            to->isLockedAreaElement = false;
        } else {
            to->BridgeObstacleData = move.data.BridgeObstacleData;
            to->isBridgeObstacleElement = false;
        }
    }
}

/// Applies one change of direction to everything in a cell that points somewhere.
template <class Turn, class TurnBridge, class Move>
void TurnCell(CellConfig& cell, Turn turn, TurnBridge turnBridge, Move move) {
    cell.cellOrientation = turn(cell.cellOrientation);
    if (cell.IsChainObstacle()) cell.ChainObstacleData.Direction = turn(cell.ChainObstacleData.Direction);
    if (cell.IsPinObstacle()) cell.PinObstacleData.Direction = turn(cell.PinObstacleData.Direction);
    if (cell.IsLockedArea()) cell.LockedAreaData.Direction = turn(cell.LockedAreaData.Direction);
    if (cell.IsBridgeObstacle()) cell.BridgeObstacleData.Direction = turnBridge(cell.BridgeObstacleData.Direction);
    if (cell.isMovingObstacle) cell.MovingObstacleData.Direction = turn(cell.MovingObstacleData.Direction);
    // Conveyors store positions on the board, not directions, so they follow the cells to their
    // new places.
    for (Vec2Int& at : cell.ConveyorObstacleData.Cells) at = move(at);
    for (Vec2Int& at : cell.ConveyorObstacleData.ExitCells) at = move(at);
    for (PassengerConfig& passenger : cell.passengers) {
        for (RotationEnum& hand : passenger.connectionDirections) hand = turn(hand);
        if (passenger.stanchionData.stanchionLength > 0) {
            passenger.stanchionData.stanchionDirection = turn(passenger.stanchionData.stanchionDirection);
        }
    }
}

// An amount of zero is valid and changes nothing.
bool IsValidChange(RotationEnum direction, int amount) {
    return direction != RotationEnum::None && amount >= 0;
}

CellArrayConfig FreshRow(int gridX) {
    return CellArrayConfig{std::vector<CellConfig>(std::max(0, gridX))};
}

}  // namespace

// Walks the cycle from the current value and returns the first one that is not ignored. With -1
// ignored, the last value is followed by 0. A value missing from the list counts as the first, so
// the search starts at the second. The loop takes as many steps as there are values, so it comes
// round to the current one last; if all are ignored, that is returned unchanged.
template <class T>
T LevelEdits::GetNextEnum(T currentEnum, std::span<const T> ignoredEnums) {
    const std::vector<T>& values = AllValues<T>();
    auto at = std::ranges::find(values, currentEnum);
    if (at == values.end()) at = values.begin();
    for (size_t step = 0; step < values.size(); ++step) {
        at = std::next(at) == values.end() ? values.begin() : std::next(at);
        if (std::ranges::find(ignoredEnums, *at) == ignoredEnums.end()) return *at;
    }
    return currentEnum;
}

// The template's body is in this file, so other files can link only to the types instantiated
// here.
template ColorEnum LevelEdits::GetNextEnum(ColorEnum, std::span<const ColorEnum>);
template RotationEnum LevelEdits::GetNextEnum(RotationEnum, std::span<const RotationEnum>);

using LevelChange = void (*)(LevelConfig&, RotationEnum, int);

// Splits the difference between two opposite sides, with the odd row or column going to the bottom
// or right. From 5 rows to 8, one is added at the top and two at the bottom. A negative size is
// refused before anything changes.
void LevelEdits::ResizeGrid(LevelConfig& config, int newGridX, int newGridY) {
    if (newGridX < 0 || newGridY < 0) {
        Log::Error("Invalid Grid Size: {}x{}", newGridX, newGridY);
        return;
    }
    if (const int rows = std::abs(newGridY - config.gridY); rows > 0) {
        const int top = rows / 2;
        // The cast picks the overload for a whole level; the one for a single row has the same
        // name.
        const LevelChange change = newGridY < config.gridY ? LevelChange(&Shrink) : LevelChange(&Expand);
        change(config, RotationEnum::Up, top);
        change(config, RotationEnum::Down, rows - top);
    }
    if (const int columns = std::abs(newGridX - config.gridX); columns > 0) {
        const int left = columns / 2;
        const LevelChange change = newGridX < config.gridX ? LevelChange(&Shrink) : LevelChange(&Expand);
        change(config, RotationEnum::Left, left);
        change(config, RotationEnum::Right, columns - left);
    }
}

// Up removes from the start of the matrix and Down from its end. Diagonals and amounts above the
// present size are logged and leave the level as it was; an amount equal to the size empties it.
void LevelEdits::Shrink(LevelConfig& config, RotationEnum direction, int amount) {
    const bool isVertical = direction == RotationEnum::Up || direction == RotationEnum::Down;
    const int size = isVertical ? config.gridY : config.gridX;
    if (!IsValidChange(direction, amount) || !IsStraight(direction) || amount > size) {
        Log::Error("Invalid Matrix Shrinking Parameters: Direction: {}, Amount: {}", ToString(direction), amount);
        return;
    }
    if (amount == 0) return;
    auto& rows = config.cellMatrix;
    if (isVertical) {
        const auto first = direction == RotationEnum::Up ? rows.begin() : rows.end() - amount;
        rows.erase(first, first + amount);
        config.gridY -= amount;
    } else {
        // The row is moved out and the result moved back, so its cells are not copied. The row
        // function also checks the amount against that row's own length.
        for (CellArrayConfig& row : rows) row = Shrink(std::move(row), direction, amount);
        config.gridX -= amount;
    }
}

void LevelEdits::Expand(LevelConfig& config, RotationEnum direction, int amount) {
    if (!IsValidChange(direction, amount) || !IsStraight(direction)) {
        Log::Error("Invalid Matrix Expansion Parameters: Direction: {}, Amount: {}", ToString(direction), amount);
        return;
    }
    if (amount == 0) return;
    auto& rows = config.cellMatrix;
    if (direction == RotationEnum::Up || direction == RotationEnum::Down) {
        const auto at = direction == RotationEnum::Up ? rows.begin() : rows.end();
        // New rows take the present gridX, so the matrix stays rectangular whichever of rows and
        // columns is changed first.
        rows.insert(at, amount, FreshRow(config.gridX));
        config.gridY += amount;
    } else {
        for (CellArrayConfig& row : rows) row = Expand(std::move(row), direction, amount);
        config.gridX += amount;
    }
}

CellArrayConfig LevelEdits::Shrink(CellArrayConfig row, RotationEnum direction, int amount) {
    auto& cells = row.cellArray;
    if (!IsValidChange(direction, amount) || amount > std::ssize(cells)) {
        Log::Error("Invalid Array Expansion Parameters: Direction: {}, Amount: {}", ToString(direction), amount);
        return row;
    }
    // Any direction but Left and Right returns the row unchanged.
    if (direction == RotationEnum::Left) cells.erase(cells.begin(), cells.begin() + amount);
    if (direction == RotationEnum::Right) cells.erase(cells.end() - amount, cells.end());
    return row;
}

CellArrayConfig LevelEdits::Expand(CellArrayConfig row, RotationEnum direction, int amount) {
    auto& cells = row.cellArray;
    if (!IsValidChange(direction, amount)) {
        Log::Error("Invalid Array Expansion Parameters: Direction: {}, Amount: {}", ToString(direction), amount);
        return row;
    }
    if (direction == RotationEnum::Left) cells.insert(cells.begin(), amount, CellConfig{});
    if (direction == RotationEnum::Right) cells.insert(cells.end(), amount, CellConfig{});
    return row;
}

// Cuts or adds at the right end only, unlike ResizeGrid; a negative size gives an empty row.
CellArrayConfig LevelEdits::Resize(CellArrayConfig row, int newGridX) {
    row.cellArray.resize(std::max(0, newGridX));
    return row;
}

void LevelEdits::FlipHorizontal(LevelConfig& config) {
    const int width = config.gridX;
    for (CellArrayConfig& row : config.cellMatrix) {
        std::ranges::reverse(row.cellArray);
        for (CellConfig& cell : row.cellArray) {
            TurnCell(cell, Mirrored, MirroredBridge, [&](Vec2Int at) { return Vec2Int{width - 1 - at.x, at.y}; });
        }
    }
    // Has to come last: it works from the reversed positions and the mirrored directions.
    MoveWideAnchors(config);
}

// Builds the turned level beside the old one, since each new cell is read from a place that
// writing in place could already have overwritten. With 3 old rows, the cell at x 0, y 0 goes to x
// 2, y 0, and the one at x 0, y 2 goes to x 0, y 0. Anchors need no move of their own, because a
// turn, unlike a mirror image, keeps the side to which a wide element spreads.
void LevelEdits::FlipClockwise(LevelConfig& config) {
    const int oldRows = config.gridY;
    LevelConfig turned = config;
    std::swap(turned.gridX, turned.gridY);
    turned.cellMatrix.assign(turned.gridY, FreshRow(turned.gridX));
    for (int k = 0; k < turned.gridY; ++k) {
        for (int m = 0; m < turned.gridX; ++m) {
            // Row k of the new matrix is column k of the old one, read from the bottom up. The
            // checked access throws when the matrix is smaller than gridX and gridY say, and
            // `config` is then still unchanged.
            CellConfig cell = config.cellMatrix.at(oldRows - 1 - m).cellArray.at(k);
            // The same mapping as for the cells, written from the old position to the new.
            const auto move = [&](Vec2Int at) { return Vec2Int{oldRows - 1 - at.y, at.x}; };
            // The bridge's table is written over the numbers of the other enumeration.
            const auto turnBridge = [](BridgeRotationEnum direction) {
                return BridgeRotationEnum(int(GetRotationClockwiseBridge(RotationEnum(int(direction)))));
            };
            TurnCell(cell, TurnedClockwise, turnBridge, move);
            if (cell.gridCoordinates) cell.gridCoordinates = Vec2Int{k, m};
            turned.cellMatrix[k].cellArray[m] = std::move(cell);
        }
    }
    config = std::move(turned);
}

// Buses, locked areas and passengers all take the same step, so whatever matched in colour before
// still matches. A passenger without a colour stays without one.
void LevelEdits::ShiftColors(LevelConfig& config) {
    constexpr std::array kIgnored{ColorEnum::None};
    const auto next = [&](ColorEnum color) { return GetNextEnum<ColorEnum>(color, kIgnored); };
    for (BusConfig& bus : config.busConfigs) bus.color = next(bus.color);
    for (CellArrayConfig& row : config.cellMatrix) {
        for (CellConfig& cell : row.cellArray) {
            // The colour that opens an area moves with the passengers who open it.
            if (cell.IsLockedArea()) cell.LockedAreaData.Color = next(cell.LockedAreaData.Color);
            // Skips the passengers only; the area's colour is changed before this, as an area may
            // be anchored in an empty cell.
            if (cell.IsEmpty()) continue;
            for (PassengerConfig& passenger : cell.passengers) {
                if (passenger.color != ColorEnum::None) passenger.color = next(passenger.color);
            }
        }
    }
}

// Goes to the next direction by number, diagonals included, which is not the same as a quarter
// turn.
void LevelEdits::Rotate(CellConfig& cell) {
    constexpr std::array kIgnored{RotationEnum::None};
    cell.cellOrientation = GetNextEnum<RotationEnum>(cell.cellOrientation, kIgnored);
}

// The arrow stands on the first line and the details on the second. A tunnel facing right with 4
// passengers gives "[→]" and then "[4]"; other cells show the marks of their top passenger,
// "(?)(R)" when both apply. No cell, or one without passengers, gives an empty text.
std::string LevelEdits::GetGUIContentText(const CellConfig* config) {
    if (!config || !config->HasPassengers()) return "";
    std::string text = "[" + ToArrowChar(config->cellOrientation) + "]\n";
    if (config->IsTunnel() || config->IsGlassTunnel()) return text + fmt::format("[{}]", config->PassengerCount());
    const PassengerConfig& top = *config->TopPassengerInfo();
    if (top.isSecret) text += "(?)";
    if (top.isReserved) text += "(R)";
    return text;
}

// Three seats with one reserved give "[3][R:1]"; the second part is left out when none is
// reserved.
std::string LevelEdits::GetGUIContentText(const BusConfig* config) {
    if (!config) return "";
    std::string text = fmt::format("[{}]", config->passengerCapacity);
    if (config->reservedCount != 0) text += fmt::format("[R:{}]", config->reservedCount);
    return text;
}

// Returns a string because an arrow does not fit in a single char. None and any unnamed value give
// "X".
std::string LevelEdits::ToArrowChar(RotationEnum rotation) {
    switch (rotation) {
        case RotationEnum::Up: return "↑";
        case RotationEnum::Right: return "→";
        case RotationEnum::Down: return "↓";
        case RotationEnum::Left: return "←";
        case RotationEnum::Up_Right: return "↗";
        case RotationEnum::Right_Down: return "↘";
        case RotationEnum::Down_Left: return "↙";
        case RotationEnum::Left_Up: return "↖";
        default: return "X";
    }
}

Color LevelEdits::ToColor(ColorEnum color) {
    return ColorPicker::GetStaticColor(color);
}

// The names are not to be read as directions of a bridge: FlipClockwise casts the bridge's value
// to RotationEnum by number and casts the answer back. That is why Right leads to Left here. The
// table depends on the numbering of both enumerations and must change with either. The four
// entries form one cycle, Up, Right, Left, Down, so four turns lead back to the start.
RotationEnum LevelEdits::GetRotationClockwiseBridge(RotationEnum rotation) {
    switch (rotation) {
        case RotationEnum::Up: return RotationEnum::Right;
        case RotationEnum::Right: return RotationEnum::Left;
        case RotationEnum::Down: return RotationEnum::Up;
        case RotationEnum::Left: return RotationEnum::Down;
        default: return RotationEnum::Up;
    }
}

}  // namespace game
