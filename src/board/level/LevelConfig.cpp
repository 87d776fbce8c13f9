/*
 * Builds blank levels, looks up cells by grid position and totals passengers and seats.
 */
#include "board/level/LevelConfig.h"

namespace game {

LevelConfig LevelConfig::EmptyConfig(int gridX, int gridY) {
    LevelConfig level{.gridX = gridX, .gridY = gridY};
    // A negative size gives no rows or cells, though `gridX` and `gridY` keep the values passed.
    level.cellMatrix.assign(std::max(0, gridY), CellArrayConfig::Filled(gridX));
    return level;
}

CellConfig* LevelConfig::GetCellConfig(int x, int y) {
    return const_cast<CellConfig*>(std::as_const(*this).GetCellConfig(x, y));
}

const CellConfig* LevelConfig::GetCellConfig(int x, int y) const {
    if (x < 0 || y < 0 || x >= gridX || y >= gridY) return nullptr;
    // The matrix is stored by rows, so y comes first. It must be at least `gridX` by `gridY`
    // large, or `at` throws.
    return &cellMatrix.at(y).cellArray.at(x);
}

int LevelConfig::PassengerCount() const {
    int count = 0;
    for (const CellArrayConfig& row : cellMatrix) {
        for (const CellConfig& cell : row.cellArray) count += cell.PassengerCount();
    }
    return count;
}

int LevelConfig::SeatCount() const {
    int count = 0;
    for (const BusConfig& bus : busConfigs) count += bus.passengerCapacity;
    return count;
}

void LevelConfig::RemoveBus(int index) {
    if (index >= 0 && index < std::ssize(busConfigs)) busConfigs.erase(busConfigs.begin() + index);
}

}  // namespace game
