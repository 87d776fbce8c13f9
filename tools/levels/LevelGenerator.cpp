/*
 * Fills a stripped level layout with passengers to match a queue of buses.
 * LevelGenerator::GenerateLevel counts the places in a stripped copy of the base, writes a bus
 * queue of that size into the caller's instructions and hands over to CustomLevelGenerator, which
 * strips a fresh copy and runs a Filler on it. The Filler works from cell properties, then step
 * depths from the row y = 0, then buckets of cells by depth. Each seated passenger changes the
 * buckets, so the order of the bus queue decides who stands near the exits.
 */
#include "LevelGenerator.h"

#include "LevelEdits.h"

namespace game {
namespace {

constexpr int kBusSeats = 3;
constexpr int kDrawnColors = 9;

using Buckets = std::map<int, std::vector<Vec2Int>>;

// Negative sizes are clamped to 0, because as a vector length they would turn into a huge unsigned
// number.
IntGrid MakeGrid(int width, int height, int value) {
    return IntGrid(std::max(0, width), std::vector<int>(std::max(0, height), value));
}

// Yields kUnreached when no neighbour on the board holds 0 or more. Both markers are negative and
// can't win as the lowest value, which is what makes kNoPassenger cells act as walls while depths
// spread.
int LowestNeighbour(const IntGrid& grid, Vec2Int at) {
    int lowest = LevelGenerator::kUnreached;
    for (Vec2Int step : {Vec2Int{0, -1}, Vec2Int{0, 1}, Vec2Int{-1, 0}, Vec2Int{1, 0}}) {
        const Vec2Int next = at + step;
        if (next.x < 0 || next.y < 0 || next.x >= std::ssize(grid) || next.y >= std::ssize(grid[0])) continue;
        const int value = grid[next.x][next.y];
        if (value >= 0 && (lowest < 0 || value < lowest)) lowest = value;
    }
    return lowest;
}

ColorEnum DrawColor(Random& random) {
    return ColorEnum(random.Range(0, kDrawnColors));
}

/// Seats the passengers of one stripped layout, bus by bus.
class Filler {
public:
    // `result` must be stripped and carry its final bus queue already: the properties are read
    // from it once, here, and are not refreshed as passengers are seated.
    Filler(const LevelGenerationInstructions& instructions, LevelConfig& result, int layerVariance, Random& random)
        : instructions_(instructions),
          result_(result),
          layerVariance_(layerVariance),
          random_(random),
          properties_(LevelGenerator::GenerateGrid(result)),
          metaData_(result),
          depths_(LevelGenerator::GenerateDepthMatrix(result, properties_, instructions.tunnelPassengerCount,
                                                      tunnelDepths_)),
          buckets_(LevelGenerator::PopulateDictionary(depths_)),
          colors_(CustomLevelGenerator::GenerateColorMatrix(properties_)) {}

    // Goes through the queue front to back, so early buses draw while shallow cells are still
    // free. With a layerVariance of 1, depth 0 is used up before anyone is placed at depth 1.
    void Fill() {
        for (const BusConfig& bus : result_.busConfigs) {
            for (int seat = 0; seat < bus.passengerCapacity; ++seat) Seat(bus.color);
        }
    }

private:
    void Seat(ColorEnum color) {
        const auto [cell, depth] = PickDistinctCell(int(color));
        result_.GetCellConfig(cell.x, cell.y)->AddPassenger({.color = color});
        auto& bucket = buckets_[depth];
        std::erase(bucket, cell);
        // An emptied depth is dropped so that the next one moves up. `bucket` dangles after this,
        // so the code below goes through buckets_ again.
        if (bucket.empty()) buckets_.erase(depth);
        if (const auto tunnel = tunnelDepths_.find(cell); tunnel != tunnelDepths_.end()) {
            // A full tunnel takes nobody else.
            if (--tunnel->second > 0) {
                // A tunnel moves one depth back after each passenger, so its later ones compete
                // with deeper cells. With a count of 3 it is drawn from depth 3, then 4, then 5,
                // and the third passenger brings its room to 0.
                depths_[cell.x][cell.y] = depth + 1;
                buckets_[depth + 1].push_back(cell);
            } else {
                depths_[cell.x][cell.y] = LevelGenerator::kNoPassenger;
            }
        } else {
            depths_[cell.x][cell.y] = LevelGenerator::kNoPassenger;
        }
        metaData_.AddPassenger(color);
        // Later neighbour checks see this colour here. A tunnel shows the colour that was seated
        // in it last.
        colors_[cell.x][cell.y] = int(color);
    }

    bool Accepts(Vec2Int cell, int color) const {
        if (instructions_.maxNeighbors == 0) return true;
        if (const auto tunnel = tunnelDepths_.find(cell); tunnel != tunnelDepths_.end()) return tunnel->second > 0;
        // The test is strict because the new passenger joins the group: with a limit of 3, a cell
        // touching two of its colour is accepted and makes three, and one touching three is
        // refused.
        return CustomLevelGenerator::CalculateNeighborObjectSize(colors_, cell, color) < instructions_.maxNeighbors;
    }

    // Draws a random depth among the shallowest, then random cells in it until one passes Accepts,
    // and moves to another candidate depth when all of them fail. The caller has to take the cell
    // out of its bucket.
    std::pair<Vec2Int, int> PickDistinctCell(int color) {
        // Breakable obstacles have a depth, since paths run through them, but nobody may be seated
        // on them.
        for (auto& [depth, cells] : buckets_) {
            std::erase_if(
                cells, [&](Vec2Int cell) { return properties_[cell.x][cell.y] == LevelGenerator::BREAKABLE_OBSTACLE; });
        }
        std::vector<int> candidates;
        for (const auto& [depth, cells] : buckets_) {
            // A depth whose cells are all taken by obstacles has nothing to give.
            if (depth >= 0 && !cells.empty() && std::ssize(candidates) < layerVariance_) candidates.push_back(depth);
        }
        if (candidates.empty()) {
            throw LevelGenerationError(fmt::format("no cell is left for a passenger of colour {}", color));
        }
        std::optional<std::pair<Vec2Int, int>> lastTried;
        while (!candidates.empty()) {
            const int pick = random_.Range(0, int(candidates.size()));
            const int depth = candidates[pick];
            // Rejected cells are struck from a copy, as they stay open to passengers of other
            // colours.
            std::vector<Vec2Int> working = buckets_.at(depth);
            while (!working.empty()) {
                const int index = random_.Range(0, int(working.size()));
                const Vec2Int cell = working[index];
                lastTried = {cell, depth};
                if (Accepts(cell, color)) return *lastTried;
                working.erase(working.begin() + index);
            }
            candidates.erase(candidates.begin() + pick);
        }
        // The neighbour limit is a preference: when every candidate cell breaks it, the last one
        // tried is used anyway. It is set by now, because each candidate depth had at least one
        // cell.
        return *lastTried;
    }

    const LevelGenerationInstructions& instructions_;
    LevelConfig& result_;
    int layerVariance_;
    Random& random_;
    IntGrid properties_;
    LevelMetaData metaData_;
    // Must stay declared before depths_: members are built in this order, and building depths_
    // writes into this map.
    TunnelDepths tunnelDepths_;
    IntGrid depths_;
    Buckets buckets_;
    IntGrid colors_;
};

}  // namespace

std::vector<BusConfig> BusGenerator::GenerateNew(int places, bool extraSeparation, Random& random) {
    // The division rounds down, so 10 places give 3 buses with 9 seats and one place stays free.
    const int count = places / kBusSeats;

    std::vector<BusConfig> buses;
    std::vector<ColorEnum> used;
    for (int i = 0; i < count; ++i) {
        ColorEnum color = DrawColor(random);
        if (extraSeparation) {
            // Clearing before the search leaves GetNextEnum a colour to find; with all of them in
            // `used`, every one would be ignored.
            if (std::ssize(used) == kColorCount) used.clear();
            if (std::ranges::find(used, color) != used.end()) {
                std::vector<ColorEnum> ignored = used;
                ignored.push_back(ColorEnum::None);
                color = LevelEdits::GetNextEnum<ColorEnum>(color, ignored);
            }
            // Holds the colour after any replacement, so `used` has no duplicates and its size
            // tells when a round is complete.
            used.push_back(color);
        } else if (!buses.empty() && buses.back().color == color) {
            const std::array ignored{ColorEnum::None, color};
            color = LevelEdits::GetNextEnum<ColorEnum>(color, ignored);
        }
        buses.push_back({.color = color, .passengerCapacity = kBusSeats, .reservedCount = 0});
    }
    return buses;
}

// The copy is stripped for counting alone. The base in `instructions` keeps its passengers, but
// its bus queue is replaced, which the caller will see.
LevelConfig LevelGenerator::GenerateLevel(LevelGenerationInstructions& instructions, Random& random) {
    LevelConfig layout = *instructions.levelBase.Clone();
    StripLevel(layout);
    instructions.levelBase.busConfigs = BusGenerator::GenerateNew(
        PassengerPlaces(layout, instructions.tunnelPassengerCount), instructions.separateBusses, random);
    return CustomLevelGenerator::GenerateLevel(instructions, instructions.layerVariance, random);
}

int LevelGenerator::PassengerPlaces(const LevelConfig& level, int tunnelPassengerCount) {
    const IntGrid properties = GenerateGrid(level);
    TunnelDepths tunnels;
    const IntGrid depths = GenerateDepthMatrix(level, properties, tunnelPassengerCount, tunnels);
    int places = 0;
    for (int x = 0; x < level.gridX; ++x) {
        for (int y = 0; y < level.gridY; ++y) {
            const int property = properties[x][y];
            // Tunnels are left out here because their depth is a passenger count; their room is
            // added below. Five open cells and one tunnel with room for 4 make 9 places.
            places += depths[x][y] >= 0 && property != TUNNEL && property != BREAKABLE_OBSTACLE;
        }
    }
    for (const auto& [cell, room] : tunnels) places += room;
    return places;
}

void LevelGenerator::StripLevel(LevelConfig& level) {
    for (CellArrayConfig& row : level.cellMatrix) {
        for (CellConfig& cell : row.cellArray) {
            // Both parts must hold: a glass tunnel element that is also one of these obstacles
            // keeps its passengers. An obstacle outside a glass tunnel is emptied like a plain
            // cell.
            const bool keeps = cell.isGlassTunnelElement &&
                               (cell.IsCellDisabled() || cell.IsChainObstacle() || cell.isChainObstacleElement ||
                                cell.IsBridgeObstacle() || cell.isBridgeObstacleElement || cell.isRiverObstacle ||
                                cell.IsPinObstacle() || cell.isPinSegment || cell.isMovingObstacle);
            if (!keeps) cell.passengers.clear();
        }
    }
}

IntGrid LevelGenerator::GenerateGrid(const LevelConfig& level) {
    IntGrid grid = MakeGrid(level.gridX, level.gridY, EMPTY);
    for (int x = 0; x < level.gridX; ++x) {
        for (int y = 0; y < level.gridY; ++y) {
            const CellConfig& cell = *level.GetCellConfig(x, y);
            int& property = grid[x][y];
            // The order of the tests matters, as a cell may match several. Glass tunnel elements
            // end up BLOCKED, so nobody is seated on top of the passengers that StripLevel left
            // there.
            if (cell.IsCellDisabled() || cell.isRiverObstacle || cell.isGlassTunnelElement) {
                property = BLOCKED;
            } else if (cell.IsEmpty()) {
                property = EMPTY;
            } else if (cell.IsBridgeObstacle() || cell.isBridgeObstacleElement || cell.IsPinObstacle() ||
                       cell.isPinSegment || cell.IsLockedArea() || cell.isMovingObstacle || cell.IsChainObstacle() ||
                       cell.isChainObstacleElement) {
                property = BREAKABLE_OBSTACLE;
            } else if (cell.IsTunnel() || cell.IsGlassTunnel()) {
                property = TUNNEL;
            } else {
                property = FILLED;
            }
        }
    }
    return grid;
}

IntGrid LevelGenerator::GenerateDepthMatrix(const LevelConfig& level, const IntGrid& properties,
                                            int tunnelPassengerCount, TunnelDepths& tunnelDepths) {
    const int width = level.gridX;
    const int height = level.gridY;
    IntGrid depths = MakeGrid(width, height, kUnreached);
    bool hasTunnel = false;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const int property = properties[x][y];
            hasTunnel |= property == TUNNEL;
            if (property == FILLED || property == BLOCKED || property == TUNNEL) {
                depths[x][y] = kNoPassenger;
            } else {
                depths[x][y] = y == 0 ? 0 : kUnreached;
            }
        }
    }
    // Sweeps until nothing changes. A sweep may first reach a cell by a longer way, so known
    // depths can still be lowered. With (1, 1) blocked, (1, 2) is reached through (0, 2) at depth
    // 2 and gets 3.
    for (bool changed = true; changed;) {
        changed = false;
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                int& depth = depths[x][y];
                if (depth == kNoPassenger) continue;
                const int lowest = LowestNeighbour(depths, {x, y});
                if (lowest >= 0 && (depth == kUnreached || depth > lowest + 1)) {
                    depth = lowest + 1;
                    changed = true;
                }
            }
        }
    }
    if (!hasTunnel) return depths;

    std::vector<Vec2Int> tunnels;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (properties[x][y] != TUNNEL) continue;
            tunnels.push_back({x, y});
            // A tunnel without a reached neighbour gets no room and stays at kNoPassenger.
            if (LowestNeighbour(depths, {x, y}) == kUnreached || tunnelPassengerCount <= 0) continue;
            depths[x][y] = tunnelPassengerCount;
            tunnelDepths[{x, y}] = tunnelPassengerCount;
        }
    }
    // Exits are closed in a second pass: closing them above could hide the one reached neighbour
    // of a tunnel still to be checked. Cells behind an exit keep the depth that they got through
    // it.
    for (const Vec2Int tunnel : tunnels) {
        const RotationEnum facing = level.GetCellConfig(tunnel.x, tunnel.y)->cellOrientation;
        if (facing < RotationEnum::Up || facing > RotationEnum::Left) {
            throw std::out_of_range(fmt::format("a tunnel cannot face {}", ToString(facing)));
        }
        const Vec2Int exit = tunnel + GridStep(facing);
        if (exit.x >= 0 && exit.y >= 0 && exit.x < width && exit.y < height) depths[exit.x][exit.y] = kNoPassenger;
    }
    return depths;
}

// The keys include kUnreached and kNoPassenger, so users of the buckets must skip negative depths.
Buckets LevelGenerator::PopulateDictionary(const IntGrid& depths) {
    Buckets buckets;
    for (int x = 0; x < std::ssize(depths); ++x) {
        for (int y = 0; y < std::ssize(depths[x]); ++y) buckets[depths[x][y]].push_back({x, y});
    }
    return buckets;
}

// Uses the bus queue of `levelBase` as it stands and leaves `instructions` unchanged.
LevelConfig CustomLevelGenerator::GenerateLevel(const LevelGenerationInstructions& instructions, int layerVariance,
                                                Random& random) {
    LevelConfig result = *instructions.levelBase.Clone();
    LevelGenerator::StripLevel(result);
    Filler(instructions, result, layerVariance, random).Fill();
    // The base's list named the mechanics of the passengers that the strip took away.
    result.obstacles = LevelMetaData(result).ObstacleTypes();
    return result;
}

IntGrid CustomLevelGenerator::GenerateColorMatrix(const IntGrid& properties) {
    IntGrid colors = properties;
    for (auto& column : colors) {
        for (int& value : column) {
            const bool takesNone = value == LevelGenerator::BLOCKED || value == LevelGenerator::TUNNEL ||
                                   value == LevelGenerator::BREAKABLE_OBSTACLE;
            // Property values must not survive here, since EMPTY and FILLED would read as colours
            // 0 and 1. Both replacements are negative and match no seated colour.
            value = takesNone ? -2 : -1;
        }
    }
    return colors;
}

// Floods outwards from `cell`, whatever its own value. A cell between a pair and a single
// passenger of the colour gives 3, because it would join them.
int CustomLevelGenerator::CalculateNeighborObjectSize(const IntGrid& colors, Vec2Int cell, int color) {
    const int width = int(colors.size());
    const int height = width > 0 ? int(colors[0].size()) : 0;
    std::vector<Vec2Int> visited{cell};
    std::vector<Vec2Int> open{cell};
    int size = 0;
    while (!open.empty()) {
        const Vec2Int at = open.back();
        open.pop_back();
        for (Vec2Int step : {Vec2Int{0, -1}, Vec2Int{0, 1}, Vec2Int{-1, 0}, Vec2Int{1, 0}}) {
            const Vec2Int next = at + step;
            if (next.x < 0 || next.y < 0 || next.x >= width || next.y >= height) continue;
            if (std::ranges::find(visited, next) != visited.end()) continue;
            // Marked before the colour test, so a cell that is reachable from two sides is counted
            // once.
            visited.push_back(next);
            if (colors[next.x][next.y] != color) continue;
            ++size;
            open.push_back(next);
        }
    }
    return size;
}

}  // namespace game
