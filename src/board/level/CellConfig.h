#pragma once

#include "Prelude.h"
#include "board/level/PassengerConfig.h"

namespace game {

/// One cell of a level file. An obstacle of several cells is described by its anchor cell alone; the "element",
/// river and segment flags only tell an editor that the others are taken.
struct CellConfig {
    /// For a tunnel, the side that its passengers come out on.
    RotationEnum cellOrientation = RotationEnum::Up;
    /// A plain cell shows only the first; a tunnel holds its whole queue, first out first.
    std::vector<PassengerConfig> passengers;
    bool isDisabled = false;
    bool isDisabledTall = false;
    bool isTunnel = false;
    bool isGlassTunnel = false;
    bool isMovingObstacle = false;
    bool isConveyorObstacleElement = false;
    bool isGlassTunnelElement = false;
    bool isStanchion = false;
    bool isStanchionElement = false;
    game::ChainObstacleData ChainObstacleData;
    game::BridgeObstacleData BridgeObstacleData;
    game::LockedAreaData LockedAreaData;
    game::MovingObstacleData MovingObstacleData;
    game::ConveyorObstacleData ConveyorObstacleData;
    game::PinObstacleData PinObstacleData;
    bool isChainObstacleElement = false;
    bool isBridgeObstacleElement = false;
    bool isLockedAreaElement = false;
    bool isRiverObstacle = false;
    bool isPinSegment = false;
    int glassTunnelLength = 0;
    /// The fields of the obstacles registered beyond the game's own, each under its obstacle's name.
    std::map<std::string, Json> obstacleFields;
    JSON_FIELDS(cellOrientation, passengers, isDisabled, isDisabledTall, isTunnel, isGlassTunnel, isMovingObstacle,
                isConveyorObstacleElement, isGlassTunnelElement, isStanchion, isStanchionElement, ChainObstacleData,
                BridgeObstacleData, LockedAreaData, MovingObstacleData, ConveyorObstacleData, PinObstacleData,
                isChainObstacleElement, isBridgeObstacleElement, isLockedAreaElement, isRiverObstacle, isPinSegment,
                glassTunnelLength, obstacleFields)

    // An editor's state, which no file holds.
    bool isSelected = false;
    std::optional<Vec2Int> gridCoordinates;
    RotationEnum conveyorPrevCellOrientation = RotationEnum::Up;
    bool isConveyorExit = false;

    bool IsCellDisabled() const { return isDisabled || isDisabledTall; }
    bool HasPassengers() const { return !passengers.empty(); }
    int PassengerCount() const { return int(passengers.size()); }
    /// Null when the cell has no passenger.
    PassengerConfig* TopPassengerInfo() { return HasPassengers() ? &passengers.front() : nullptr; }
    const PassengerConfig* TopPassengerInfo() const { return HasPassengers() ? &passengers.front() : nullptr; }
    bool IsChainObstacle() const { return ChainObstacleData.Length > 2; }
    bool IsPinObstacle() const { return PinObstacleData.Length > 2; }
    bool IsBridgeObstacle() const { return BridgeObstacleData.HorizontalLength > 0; }
    bool IsLockedArea() const { return LockedAreaData.HorizontalLength > 0; }
    bool IsConveyorObstacle() const { return !ConveyorObstacleData.Cells.empty(); }
    bool IsTunnel() const { return isTunnel; }
    bool IsGlassTunnel() const { return isGlassTunnel; }
    bool IsStanchion() const { return isStanchion; }
    bool HasConnections() const;
    /// Free for an editor to fill. A disabled cell is, and so is one under a locked area or a stanchion's belt.
    bool IsEmpty() const;

    void SetDisabled(bool disabled) { isDisabled = isDisabledTall = disabled; }
    void AddPassenger(PassengerConfig passenger) { passengers.push_back(std::move(passenger)); }
    void RemovePassenger(int index);
    /// The copy that fills new rows: passengers keep only their colour and their secret, reserved and VIP marks.
    CellConfig FillCopy() const;
};

/// One row of a level file.
struct CellArrayConfig {
    std::vector<CellConfig> cellArray;
    JSON_FIELDS(cellArray)

    static CellArrayConfig Filled(int gridX, const CellConfig& fillCellConfig = {});
};

}  // namespace game
