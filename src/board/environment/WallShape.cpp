/*
 * Decides which cells of a level carry wall, and which modelled piece, turn and mirroring suits
 * each one. WallNeighbours::Of reads the eight cells around a position, and WallShape::For turns a
 * table of 15 patterns until one matches. The remaining functions list the positions to fill,
 * flood inwards from outside to tell open walls from enclosed ones, and find the two posts beside
 * the first row. Everything hangs on one clockwise order shared by the steps, the neighbour arrays
 * and the table.
 */
#include "board/environment/WallShape.h"

#include "board/level/LevelConfig.h"
#include "board/pathfinding/GridIndex.h"

namespace game {
namespace {

/// How many cells of wall surround the grid, on all sides but the exits'.
constexpr int kMargin = 10;
// Same order as WallNeighbours: corner step i is the sum of side steps i and i + 1, which Fits
// relies on.
constexpr std::array<Vec2Int, 4> kSideSteps{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};
constexpr std::array<Vec2Int, 4> kCornerSteps{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

/// A piece as it is modelled. Corner i lies between sides i and i + 1, and counts only when both are walls.
struct Pattern {
    WallType type;
    WallNeighbours neighbours;
    // When set, the neighbours above are those of the piece after mirroring, so Fits compares them
    // as they stand.
    bool isMirrored = false;
};

// clang-format off
constexpr std::array<Pattern, 15> kPatterns{{
    {WallType::all_walls,                  {{1, 1, 1, 1}, {1, 1, 1, 1}}},
    {WallType::no_walls,                   {{0, 0, 0, 0}, {0, 0, 0, 0}}},
    {WallType::_1sidewall,                 {{1, 0, 0, 0}, {0, 0, 0, 0}}},
    {WallType::_2sidewall_4crosswall,      {{1, 0, 1, 0}, {0, 0, 0, 0}}},
    {WallType::_2sidewall_3crosswall,      {{1, 0, 0, 1}, {0, 0, 0, 1}}},
    {WallType::_2sidewall_corner,          {{1, 0, 0, 1}, {0, 0, 0, 0}}},
    {WallType::_3sidewall_2crosswall,      {{1, 1, 1, 0}, {0, 0, 0, 0}}},
    {WallType::_3sidewall_3crosswall,      {{1, 1, 1, 0}, {1, 0, 0, 0}}},
    {WallType::_3sidewall_3crosswall,      {{1, 1, 1, 0}, {0, 1, 0, 0}}, true},
    {WallType::_3sidewall_4crosswall,      {{1, 0, 1, 1}, {0, 0, 1, 1}}},
    {WallType::_4sidewall_0crosswall,      {{1, 1, 1, 1}, {0, 0, 0, 0}}},
    {WallType::_4sidewall_1crosswall,      {{1, 1, 1, 1}, {1, 0, 0, 0}}},
    {WallType::_4sidewall_2crosswall,      {{1, 1, 1, 1}, {1, 0, 0, 1}}},
    {WallType::_4sidewall_2crosswall_cross, {{1, 1, 1, 1}, {0, 1, 0, 1}}},
    {WallType::_4sidewall_3crosswall,      {{1, 1, 1, 1}, {1, 0, 1, 1}}},
}};
// clang-format on

bool Fits(const WallNeighbours& pattern, const WallNeighbours& actual, int quarterTurns) {
    for (int i = 0; i < 4; ++i) {
        // Pattern side i is held against the side that it faces after the turn. With a wall only
        // towards the exits, sides are {0, 1, 0, 0}, and _1sidewall fits at one turn, or 90
        // degrees.
        const int turned = (i + quarterTurns) % 4;
        // A diagonal wall next to an open side does not change the piece, so it is treated as
        // open.
        const bool corner = actual.corners[turned] && actual.sides[turned] && actual.sides[(turned + 1) % 4];
        if (pattern.sides[i] != actual.sides[turned] || pattern.corners[i] != corner) return false;
    }
    return true;
}

}  // namespace

WallNeighbours WallNeighbours::Of(const LevelConfig& level, Vec2Int cell) {
    // Beyond the first row lie the exits, which are open.
    const auto isWall = [&](Vec2Int step) { return cell.y + step.y >= 0 && IsWallPosition(level, cell + step); };
    // Everything outside the grid counts as wall even where no piece is placed, so the outermost
    // pieces get no rim on their far side.
    WallNeighbours neighbours;
    std::ranges::transform(kSideSteps, neighbours.sides.begin(), isWall);
    std::ranges::transform(kCornerSteps, neighbours.corners.begin(), isWall);
    return neighbours;
}

WallNeighbours WallNeighbours::Of(WallType type) {
    // The type that appears twice has its unmirrored entry first, and that is the one found. A
    // type without an entry, such as none, makes at() throw.
    const auto pattern = std::ranges::find(kPatterns, type, &Pattern::type);
    return kPatterns.at(pattern - kPatterns.begin()).neighbours;
}

// The table covers every case: one pattern each for no side, one side and two opposite sides, two
// for adjacent sides, four for three sides and six for four. The throw is reached only if an entry
// is lost. Symmetric pieces take the smallest turn that fits.
WallShape WallShape::For(const WallNeighbours& neighbours) {
    for (const Pattern& pattern : kPatterns) {
        for (int turns = 0; turns < 4; ++turns) {
            if (Fits(pattern.neighbours, neighbours, turns)) return {pattern.type, 90.f * turns, pattern.isMirrored};
        }
    }
    throw std::logic_error("No wall piece fits");
}

bool IsWallPosition(const LevelConfig& level, Vec2Int cell) {
    const CellConfig* config = level.GetCellConfig(cell.x, cell.y);
    return !config || config->IsCellDisabled();
}

bool IsTallWall(const LevelConfig& level, Vec2Int cell) {
    const CellConfig* config = level.GetCellConfig(cell.x, cell.y);
    // A cell with both flags set gets a low wall.
    return config && config->isDisabledTall && !config->isDisabled;
}

std::vector<Vec2Int> WallPositions(const LevelConfig& level, bool bandOnly) {
    std::vector<Vec2Int> positions;
    for (int x = -kMargin; x <= level.gridX + kMargin; ++x) {
        for (int y = 0; y <= level.gridY + kMargin; ++y) {
            // Row 0 runs across the full margin; the other rows of the band reach one cell past
            // the grid. With 5 columns that is x from -10 to 15 in row 0, and from -1 to 5 below
            // it.
            const bool isInBand = y == 0 || (y <= level.gridY && x >= -1 && x <= level.gridX);
            if ((isInBand || !bandOnly) && IsWallPosition(level, {x, y})) positions.emplace_back(x, y);
        }
    }
    return positions;
}

std::vector<Vec2Int> FindWallFromEdge(const LevelConfig& level, bool bandOnly) {
    const auto isInGrid = [&](Vec2Int cell) { return level.GetCellConfig(cell.x, cell.y) != nullptr; };

    // One flood through the grid's walls, from the ring around its left, right and far sides.
    std::vector<Vec2Int> frontier;
    // No seeds lie beyond row 0, so a wall that touches only the exits' side does not count as
    // joined to the outside.
    for (int x = 0; x < level.gridX; ++x) frontier.emplace_back(x, level.gridY);
    for (int y = 0; y < level.gridY; ++y) frontier.insert(frontier.end(), {{-1, y}, {level.gridX, y}});
    GridSet reached;
    while (!frontier.empty()) {
        const Vec2Int cell = frontier.back();
        frontier.pop_back();
        for (const Vec2Int step : kSideSteps) {
            const Vec2Int next = cell + step;
            // Spreads over sides and not diagonals. The insert lets each wall into the frontier
            // once, which ends the loop.
            if (isInGrid(next) && IsWallPosition(level, next) && reached.insert(next).second) frontier.push_back(next);
        }
    }

    std::vector<Vec2Int> edges = WallPositions(level, bandOnly);
    // Positions outside the grid always stay; walls inside it stay only if the flood reached them.
    std::erase_if(edges, [&](Vec2Int cell) { return isInGrid(cell) && !reached.contains(cell); });
    return edges;
}

Vec2Int FindLevelStartLeftCornerWall(const LevelConfig& level) {
    for (int x = 0; x < level.gridX; ++x) {
        // Gives x = -1 when column 0 is open, and otherwise the last disabled cell before the
        // first open one.
        if (!IsWallPosition(level, {x, 0})) return {x - 1, 0};
    }
    return {0, 0};
}

Vec2Int FindLevelStartRightCornerWall(const LevelConfig& level) {
    for (int x = level.gridX - 1; x >= 0; --x) {
        if (!IsWallPosition(level, {x, 0})) return {x + 1, 0};
    }
    return {0, 0};
}

}  // namespace game
