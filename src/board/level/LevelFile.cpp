/*
 * Turns level text into a record and refuses one that has faults. ParseLevelFile reads the JSON
 * and then runs a FaultFinder, which goes through settings, grid, cells and buses in that order
 * and collects what it finds instead of stopping at the first fault. Every fault passes through
 * Require, which puts the current place_ in front. Writing a level checks nothing.
 */
#include "board/level/LevelFile.h"

#include "board/gameplay/ObstacleModule.h"

namespace game {

// None, -1, passes as well, so a caller that needs a real direction has to test for it.
bool IsDirection(RotationEnum direction) {
    return IsBetween(direction, RotationEnum::None, RotationEnum::Left_Up);
}

// Both ends count: 0 and 32 pass, -1 and 33 fail. An empty list passes.
bool AreLengths(std::initializer_list<int> lengths) {
    return std::ranges::all_of(lengths, [](int length) { return IsBetween(length, 0, kMaxGridSize); });
}

namespace {

constexpr int kMaxBuses = 1000;
constexpr int kMaxSeats = 100;

/// Gathers the faults of one level, each with the place where it was found.
class FaultFinder {
public:
    explicit FaultFinder(const LevelConfig& level) : level_(level) {}

    // The cells are looked at only when the grid is sound, because CheckCells dereferences the
    // cell at each x and y within gridX and gridY. The buses do not depend on the grid, so they
    // are checked either way.
    std::vector<std::string> Run() {
        CheckSettings();
        if (CheckGrid()) {
            Require(level_.PassengerCount() > 0, "there is no passenger");
            CheckCells();
        }
        CheckBuses();
        return faults_;
    }

private:
    // Hands the condition back so that checks can be chained or guard a later step. place_ is
    // still empty during the settings and grid checks, so their faults carry no prefix.
    bool Require(bool holds, std::string_view fault) {
        if (!holds) faults_.push_back(place_ + std::string(fault));
        return holds;
    }

    void RequireColor(ColorEnum color) { Require(IsRealColor(color), fmt::format("unknown colour {}", int(color))); }

    void CheckSettings() {
        const float fov = level_.cameraPreset.cameraFov;
        Require(fov > 0 && fov < 180, "the camera's field of view is not between 0 and 180 degrees");
        Require(level_.levelTime >= 0, "the countdown is negative");
        Require(!level_.busConfigs.empty(), "there is no bus");
        Require(std::ssize(level_.busConfigs) <= kMaxBuses, "there are too many buses");
        for (ObstacleType type : level_.obstacles) {
            Require(IsBetween(type, ObstacleType::None, ObstacleType::HandHolding), "unknown obstacle kind");
        }
    }

    bool CheckGrid() {
        const std::string grid = fmt::format("the grid of {} by {}", level_.gridX, level_.gridY);
        const auto isFullRow = [&](const CellArrayConfig& row) { return std::ssize(row.cellArray) == level_.gridX; };
        // The && stops at the first failure, so a bad size is not followed by a second fault about
        // the rows. A grid of 3 by 2 needs two rows of three cells each.
        return Require(IsBetween(level_.gridX, 1, kMaxGridSize) && IsBetween(level_.gridY, 1, kMaxGridSize),
                       grid + " is too small or too large") &&
               Require(
                   std::ssize(level_.cellMatrix) == level_.gridY && std::ranges::all_of(level_.cellMatrix, isFullRow),
                   "the rows do not match " + grid);
    }

    void CheckCells() {
        for (int y = 0; y < level_.gridY; ++y) {
            for (int x = 0; x < level_.gridX; ++x) {
                place_ = fmt::format("cell ({}, {}): ", x, y);
                const CellConfig& cell = *level_.GetCellConfig(x, y);
                CheckObstacles(cell);
                for (const PassengerConfig& passenger : cell.passengers) CheckPassenger(passenger);
            }
        }
    }

    void CheckObstacles(const CellConfig& cell) {
        Require(IsDirection(cell.cellOrientation), "unknown orientation");
        for (const ObstacleModule* module : ObstacleModulesBy(&ObstacleModule::configureOrder)) {
            if (!module->fault || !module->isOn(cell)) continue;
            if (const std::optional<std::string> fault = module->fault(cell, level_)) Require(false, *fault);
        }
    }

    void CheckPassenger(const PassengerConfig& passenger) {
        // None is -1 and so not a real colour: a passenger left without one gives "unknown colour
        // -1".
        RequireColor(passenger.color);
        Require(IsBetween(passenger.curtainState, CurtainState::None, CurtainState::Open), "unknown curtain state");
        Require(IsBetween(passenger.keyData.Color, ChainObstacleColor::None, ChainObstacleColor::Blue), "unknown key");
        Require(IsBetween(passenger.BridgeWoodData.Color, BridgeObstacleColor::None, BridgeObstacleColor::Dark),
                "unknown plank");
        Require(std::ranges::all_of(passenger.connectionDirections, IsDirection), "unknown direction of a held hand");
        Require(IsDirection(passenger.stanchionData.stanchionDirection) &&
                    AreLengths({passenger.stanchionData.stanchionLength}),
                "impossible stanchion");
    }

    void CheckBuses() {
        for (int index = 0; const BusConfig& bus : level_.busConfigs) {
            // Counts from zero, so the first bus is reported as "bus 0". This also replaces the
            // place left behind by the last cell.
            place_ = fmt::format("bus {}: ", index++);
            RequireColor(bus.color);
            Require(IsBetween(bus.passengerCapacity, 1, kMaxSeats),
                    fmt::format("no bus has {} seats", bus.passengerCapacity));
            Require(IsBetween(bus.reservedCount, 0, kMaxSeats), "impossible number of reserved seats");
        }
    }

    const LevelConfig& level_;
    std::string place_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> FindLevelFaults(const LevelConfig& level) {
    return FaultFinder(level).Run();
}

LevelConfig ParseLevelFile(std::string_view text) {
    LevelConfig level;
    try {
        level = FromJson<LevelConfig>(text);
    } catch (const JsonError& error) {
        // Makes unreadable text and a faulty level arrive as the same exception type.
        throw LevelFileError(error.what());
    }
    // Only the first fault reaches the message; a caller that wants the whole list uses
    // FindLevelFaults.
    if (const auto faults = FindLevelFaults(level); !faults.empty()) throw LevelFileError(faults.front());
    return level;
}

std::string WriteLevelFile(const LevelConfig& level) {
    return ToJson(level, JsonDefaults::Omit);
}

}  // namespace game
