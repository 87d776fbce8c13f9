#pragma once
// Which wall piece goes where, in the level file's coordinates.

#include "Prelude.h"

namespace game {

struct LevelConfig;

/// Named by how many of the four side and four diagonal neighbours are walls too.
enum class WallType {
    none,
    all_walls,
    no_walls,
    _4sidewall_3crosswall,
    _4sidewall_2crosswall,
    _4sidewall_1crosswall,
    _4sidewall_0crosswall,
    _3sidewall_4crosswall,
    _3sidewall_3crosswall,
    _3sidewall_2crosswall,
    _2sidewall_3crosswall,
    _2sidewall_4crosswall,
    _2sidewall_corner,
    _1sidewall,
    _4sidewall_2crosswall_cross,
};

/// Which neighbours are walls. Both arrays run clockwise as the viewer sees them, so that one step is a quarter turn:
/// the sides from the left, and the corners from the one between the left and the side towards the exits.
struct WallNeighbours {
    std::array<bool, 4> sides{};
    std::array<bool, 4> corners{};

    static WallNeighbours Of(const LevelConfig& level, Vec2Int cell);
    /// The neighbours that an unturned, unmirrored piece of that type is made for.
    static WallNeighbours Of(WallType type);
};

struct WallShape {
    WallType type = WallType::none;
    /// Degrees about the vertical.
    float rotation = 0;
    bool isMirrored = false;

    static WallShape For(const WallNeighbours& neighbours);
    bool operator==(const WallShape&) const = default;
};

/// Outside the grid, or a disabled cell.
bool IsWallPosition(const LevelConfig& level, Vec2Int cell);
bool IsTallWall(const LevelConfig& level, Vec2Int cell);
/// The positions that get a piece, column by column: a wide margin around the grid, or only a band along it.
std::vector<Vec2Int> WallPositions(const LevelConfig& level, bool bandOnly);
/// Those of `WallPositions` that are joined to the outside, and not enclosed by cells and the exit row.
std::vector<Vec2Int> FindWallFromEdge(const LevelConfig& level, bool bandOnly);
/// The positions just beside the outermost cells of the first row; (0, 0) when it has none.
Vec2Int FindLevelStartLeftCornerWall(const LevelConfig& level);
Vec2Int FindLevelStartRightCornerWall(const LevelConfig& level);

}  // namespace game
