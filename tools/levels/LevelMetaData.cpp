/*
 * Tallies a level's seats, passengers, cells and obstacles, and answers whether they fit together.
 * The constructor does the counting in one pass over the buses and one over the cells, and keeps a
 * copy of the level for the locked area check. The queries then compare the per-colour tallies.
 * AddPassenger raises a passenger tally afterwards but leaves the cell counts and the kept copy as
 * they were.
 */
#include "LevelMetaData.h"

namespace game {
namespace {

int Sum(const LevelMetaData::PerColor& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// The results are signed: 6 less 4 gives 2 and 3 less 5 gives -2, and the callers rely on the
// sign.
LevelMetaData::PerColor Difference(const LevelMetaData::PerColor& from, const LevelMetaData::PerColor& less) {
    LevelMetaData::PerColor result{};
    for (int c = 0; c < kColorCount; ++c) result[c] = from[c] - less[c];
    return result;
}

bool AnyAbove(const LevelMetaData::PerColor& counts) {
    return std::ranges::any_of(counts, [](int count) { return count > 0; });
}

bool AnyBelow(const LevelMetaData::PerColor& counts) {
    return std::ranges::any_of(counts, [](int count) { return count < 0; });
}

// Locked areas are not in this list, so their cells stay available and their passengers are
// counted.
bool IsBlocked(const CellConfig& cell) {
    return cell.IsCellDisabled() || cell.IsChainObstacle() || cell.isChainObstacleElement || cell.IsBridgeObstacle() ||
           cell.isBridgeObstacleElement || cell.isRiverObstacle || cell.IsPinObstacle() || cell.isPinSegment ||
           cell.isMovingObstacle || cell.isGlassTunnelElement;
}

}  // namespace

// availableCellCount starts at the full board and loses one for each blocked cell and each tunnel:
// a 5 by 6 board with 4 blocked cells and 1 tunnel ends at 25.
LevelMetaData::LevelMetaData(const LevelConfig& level)
    : gridX(level.gridX),
      gridY(level.gridY),
      availableCellCount(level.gridX * level.gridY),
      levelConfig_(std::make_shared<LevelConfig>(level)) {
    for (const BusConfig& bus : level.busConfigs) {
        // A bus of no colour has no seats that anyone could take.
        if (!IsRealColor(bus.color)) continue;
        // The colour serves as an array index, here and for passengers below, so IsRealColor has
        // to be tested first.
        busCapacities[int(bus.color)] += bus.passengerCapacity;
        reservedCapacities[int(bus.color)] += bus.reservedCount;
    }
    for (const CellArrayConfig& row : level.cellMatrix) {
        for (const CellConfig& cell : row.cellArray) {
            // Chains are collected before the blocked test, because a chain obstacle's cell is
            // itself blocked and would be skipped.
            if (cell.IsChainObstacle()) chainObstacles_.push_back(cell.ChainObstacleData);
            if (cell.IsLockedArea()) lockedAreas_.push_back(cell.LockedAreaData);
            if (IsBlocked(cell)) {
                --availableCellCount;
                continue;
            }
            const bool isTunnel = cell.IsTunnel() || cell.IsGlassTunnel();
            // An empty tunnel is still a tunnel and doesn't count as unfilled.
            if (!cell.HasPassengers() && !isTunnel) {
                ++unfilledCellCount;
                continue;
            }
            if (isTunnel) {
                ++tunnelCount;
                --availableCellCount;
            }
            for (const PassengerConfig& passenger : cell.passengers) {
                if (!IsRealColor(passenger.color)) continue;
                ++passengerCounts[int(passenger.color)];
                if (passenger.isReserved) ++reservedCounts[int(passenger.color)];
                AddObstacleToRegistry(passenger);
                if (passenger.HasKey()) keyDatas_.push_back(passenger.keyData);
                if (passenger.HasWoodKey()) woodDatas_.push_back(passenger.BridgeWoodData);
            }
        }
    }
}

// One passenger can raise several counts: a frozen one with a reserved seat adds to both Ice and
// Reserve.
void LevelMetaData::AddObstacleToRegistry(const PassengerConfig& passenger) {
    // Held hands count on their own too, so that a level of plain hand-holders announces them.
    if (!passenger.HasUniqueAttributes() && !passenger.HasConnections()) return;
    const std::pair<bool, ObstacleType> marks[]{
        {passenger.HasConnections(), ObstacleType::HandHolding},
        {passenger.isReserved, ObstacleType::Reserve},
        {passenger.isSecret, ObstacleType::Secret},
        {passenger.isChained, ObstacleType::Chain},
        {passenger.HasCurtain(), ObstacleType::Cloak},
        {passenger.HasBomb(), ObstacleType::Bomb},
        {passenger.isFrozen, ObstacleType::Ice},
    };
    for (const auto& [holds, type] : marks) {
        if (holds) ++obstacleCounts[type];
    }
}

void LevelMetaData::AddPassenger(ColorEnum color) {
    if (IsRealColor(color)) ++passengerCounts[int(color)];
}

int LevelMetaData::TotalPassengerCount() const {
    return Sum(passengerCounts);
}
int LevelMetaData::TotalReservedCount() const {
    return Sum(reservedCounts);
}
int LevelMetaData::TotalBusCapacity() const {
    return Sum(busCapacities);
}
int LevelMetaData::TotalReservedCapacity() const {
    return Sum(reservedCapacities);
}
// Per colour, a positive number is seats left over and a negative one is passengers without a
// seat.
LevelMetaData::PerColor LevelMetaData::EmptySeats() const {
    return Difference(busCapacities, passengerCounts);
}
LevelMetaData::PerColor LevelMetaData::EmptyReservations() const {
    return Difference(reservedCapacities, reservedCounts);
}
bool LevelMetaData::HasEmptySeats() const {
    return AnyAbove(EmptySeats());
}
// Can be true together with HasEmptySeats: two spare seats in one colour don't help two passengers
// of another.
bool LevelMetaData::NeedsMoreSeats() const {
    return AnyBelow(EmptySeats());
}
bool LevelMetaData::HasEmptyReservations() const {
    return AnyAbove(EmptyReservations());
}
bool LevelMetaData::NeedsMoreReservations() const {
    return AnyBelow(EmptyReservations());
}

// A level with a tunnel is never reported, since a tunnel can hold more passengers than the one
// cell it takes.
bool LevelMetaData::InsufficientCells() const {
    return tunnelCount == 0 && availableCellCount < TotalBusCapacity();
}

// Makes no exception for tunnels and goes negative when there is room to spare: 30 seats on 34
// cells give -4.
int LevelMetaData::InsufficientCellCount() const {
    return TotalBusCapacity() - availableCellCount;
}

std::vector<ObstacleType> LevelMetaData::ObstacleTypes() const {
    std::vector<ObstacleType> types;
    for (const auto& [type, count] : obstacleCounts) {
        if (count > 0) types.push_back(type);
    }
    return types;
}

// True for a level with neither chains nor keys.
bool LevelMetaData::IsChainsAndKeysEqual() const {
    if (chainObstacles_.size() != keyDatas_.size()) return false;
    return std::ranges::all_of(chainObstacles_, [&](const ChainObstacleData& chain) {
        return std::ranges::any_of(keyDatas_, [&](const KeyData& key) { return key.Color == chain.Color; });
    });
}

bool LevelMetaData::IsLockedAreaCountEqual() const {
    return std::ranges::all_of(lockedAreas_, [&](const LockedAreaData& area) {
        // Having more passengers than the area asks for is enough: a count of 5 is met by 6. Each
        // area is checked on its own against the level as it was at construction.
        return FindLevelColorPassengerCount(*levelConfig_, area.Color) >= area.Count;
    });
}

// Compares totals and plays no moves. Every colour must come out at exactly zero, so spare seats
// fail as much as missing ones.
bool LevelMetaData::IsWinnable() const {
    const auto isZero = [](int count) { return count == 0; };
    return std::ranges::all_of(EmptySeats(), isZero) && std::ranges::all_of(EmptyReservations(), isZero) &&
           IsChainsAndKeysEqual() && IsLockedAreaCountEqual();
}

// Looks into every cell, including the blocked ones that the constructor leaves out of
// passengerCounts, so the two numbers can differ.
int LevelMetaData::FindLevelColorPassengerCount(const LevelConfig& levelData, ColorEnum color) {
    int count = 0;
    for (const CellArrayConfig& row : levelData.cellMatrix) {
        for (const CellConfig& cell : row.cellArray) {
            count += int(std::ranges::count(cell.passengers, color, &PassengerConfig::color));
        }
    }
    return count;
}

}  // namespace game
