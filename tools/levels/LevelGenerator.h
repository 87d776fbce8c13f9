#pragma once
// Fills a drawn layout with a queue of three-seat buses and one plain passenger for every seat, the first buses'
// passengers nearest the exits. The game never calls it; the authoring tool builds on it.

#include "LevelMetaData.h"
#include "Prelude.h"
#include "board/level/LevelConfig.h"

namespace game {

/// What the designer asks of one fill.
struct LevelGenerationInstructions {
    LevelConfig levelBase;
    LevelMetaData metaData{levelBase};
    /// How many of the shallowest depths a passenger may be drawn from.
    int layerVariance = 1;
    /// The largest group of touching passengers of one colour that a new one may join; 0 for no limit.
    int maxNeighbors = 0;
    /// Bus colours do not repeat until every colour has had its turn.
    bool separateBusses = false;
    int tunnelPassengerCount = 0;
};

/// The layout has fewer free cells than the buses have seats.
class LevelGenerationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Grids are indexed [x][y].
using IntGrid = std::vector<std::vector<int>>;

struct CellOrder {
    bool operator()(Vec2Int a, Vec2Int b) const { return std::pair(a.x, a.y) < std::pair(b.x, b.y); }
};
/// What each tunnel can still take.
using TunnelDepths = std::map<Vec2Int, int, CellOrder>;

struct BusGenerator {
    /// As many three-seat buses as fill that many places.
    static std::vector<BusConfig> GenerateNew(int places, bool extraSeparation, Random& random);
};

class LevelGenerator {
public:
    enum Property : int { EMPTY = 0, FILLED = 1, BLOCKED = 2, TUNNEL = 3, BREAKABLE_OBSTACLE = 4 };
    static constexpr int kNoPassenger = -2;
    static constexpr int kUnreached = -1;

    /// Gives `levelBase` a new bus queue, sized to the places of its stripped layout, and returns a filled copy that
    /// lists the mechanics that it holds. Throws `LevelGenerationError` when a seat finds no cell, and
    /// `std::out_of_range` for a tunnel that faces a diagonal.
    static LevelConfig GenerateLevel(LevelGenerationInstructions& instructions, Random& random);

    static void StripLevel(LevelConfig& level);
    /// How many passengers a stripped layout can take: a cell with a way to the exits that neither an obstacle nor a
    /// tunnel's front takes, and in each tunnel that a passenger can leave `tunnelPassengerCount`.
    static int PassengerPlaces(const LevelConfig& level, int tunnelPassengerCount);
    static IntGrid GenerateGrid(const LevelConfig& level);
    /// The steps from the first row; tunnels hold how many passengers they have, counted from
    /// `tunnelPassengerCount`, and `tunnelDepths` what each can still take.
    static IntGrid GenerateDepthMatrix(const LevelConfig& level, const IntGrid& properties, int tunnelPassengerCount,
                                       TunnelDepths& tunnelDepths);
    static std::map<int, std::vector<Vec2Int>> PopulateDictionary(const IntGrid& depths);
};

struct CustomLevelGenerator {
    static LevelConfig GenerateLevel(const LevelGenerationInstructions& instructions, int layerVariance,
                                     Random& random);
    static IntGrid GenerateColorMatrix(const IntGrid& properties);
    /// The touching cells of that colour around `cell`, the cell itself not counted.
    static int CalculateNeighborObjectSize(const IntGrid& colors, Vec2Int cell, int color);
};

}  // namespace game
