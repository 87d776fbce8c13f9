#pragma once
// An editor's statistics of one level record, and the counting test of whether it can be won at all.

#include "Prelude.h"
#include "board/level/LevelConfig.h"

namespace game {

/// What one level holds, measured once when it is made; later changes to the record are not seen.
class LevelMetaData {
public:
    using PerColor = std::array<int, kColorCount>;

    explicit LevelMetaData(const LevelConfig& level);

    int gridX = 0;
    int gridY = 0;
    PerColor passengerCounts{};
    PerColor reservedCounts{};
    PerColor busCapacities{};
    PerColor reservedCapacities{};
    int tunnelCount = 0;
    /// Cells that could hold a plain passenger.
    int availableCellCount = 0;
    /// Open cells that nobody stands on.
    int unfilledCellCount = 0;
    /// Passengers per mechanic, in the order of the enumeration.
    std::map<ObstacleType, int> obstacleCounts;

    int TotalPassengerCount() const;
    int TotalReservedCount() const;
    int TotalBusCapacity() const;
    int TotalReservedCapacity() const;
    /// Per colour, seats less passengers.
    PerColor EmptySeats() const;
    PerColor EmptyReservations() const;
    bool HasEmptySeats() const;
    bool NeedsMoreSeats() const;
    bool HasEmptyReservations() const;
    bool NeedsMoreReservations() const;
    /// A tunnel can hold any number, so a level with one never lacks cells.
    bool InsufficientCells() const;
    int InsufficientCellCount() const;
    std::vector<ObstacleType> ObstacleTypes() const;
    /// Whether the counts allow a win: seats and reservations match, every chain has its key and every locked area
    /// enough passengers of its colour. It does not play the level.
    bool IsWinnable() const;

    /// Every passenger of that colour, the whole stack of each cell counted.
    static int FindLevelColorPassengerCount(const LevelConfig& levelData, ColorEnum color);

    /// Noted by a later change of the level's colours, when a passenger is placed.
    void AddPassenger(ColorEnum color);

private:
    void AddObstacleToRegistry(const PassengerConfig& passenger);
    bool IsChainsAndKeysEqual() const;
    bool IsLockedAreaCountEqual() const;

    std::vector<ChainObstacleData> chainObstacles_;
    std::vector<LockedAreaData> lockedAreas_;
    std::vector<KeyData> keyDatas_;
    std::vector<BridgeWoodData> woodDatas_;
    std::shared_ptr<const LevelConfig> levelConfig_;
};

}  // namespace game
