/*
 * Answers questions about one cell record and makes the reduced copies that fill new rows of a
 * level.
 */
#include "board/level/CellConfig.h"

#include "board/gameplay/ObstacleModule.h"

namespace game {

bool CellConfig::HasConnections() const {
    return std::ranges::any_of(passengers, &PassengerConfig::HasConnections);
}

bool CellConfig::IsEmpty() const {
    const bool anchors =
        std::ranges::any_of(ObstacleModules(), [this](const ObstacleModule& obstacle) { return obstacle.isOn(*this); });
    // The flags for stanchion and locked area elements are not among these, so a cell that carries
    // only those still counts as empty.
    const bool covered = isChainObstacleElement || isBridgeObstacleElement || isRiverObstacle || isPinSegment ||
                         isGlassTunnelElement || isConveyorObstacleElement;
    return !anchors && !covered && !HasPassengers();
}

void CellConfig::RemovePassenger(int index) {
    if (index >= 0 && index < PassengerCount()) passengers.erase(passengers.begin() + index);
}

CellConfig CellConfig::FillCopy() const {
    CellConfig copy = *this;
    copy.isStanchionElement = copy.isLockedAreaElement = copy.isSelected = copy.isConveyorExit = false;
    copy.gridCoordinates.reset();
    copy.conveyorPrevCellOrientation = RotationEnum::Up;
    for (PassengerConfig& passenger : copy.passengers) {
        // Assigning a fresh record resets every field not named here to its default.
        passenger = {.color = passenger.color,
                     .isSecret = passenger.isSecret,
                     .isReserved = passenger.isReserved,
                     .isVip = passenger.isVip};
    }
    return copy;
}

CellArrayConfig CellArrayConfig::Filled(int gridX, const CellConfig& fillCellConfig) {
    // A negative width gives an empty row; the fill cell is reduced once and then copied into each
    // place.
    return {std::vector<CellConfig>(std::max(0, gridX), fillCellConfig.FillCopy())};
}

}  // namespace game
