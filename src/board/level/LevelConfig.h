#pragma once

#include "Prelude.h"
#include "board/level/CellConfig.h"

namespace game {

/// One bus of a stage's queue.
struct BusConfig {
    ColorEnum color = ColorEnum::Green;
    int passengerCapacity = 3;
    int reservedCount = 0;
    JSON_FIELDS(color, passengerCapacity, reservedCount)
};

/// Where the board camera stands.
struct CameraPreset {
    Vec3 cameraPosition{0, 56.9f, -38.6f};
    Vec3 cameraRotation{60, 0, 0};
    float cameraFov = 20;
    JSON_FIELDS(cameraPosition, cameraRotation, cameraFov)
};

/// One level file, which is one stage of a level. Copies are deep. Row 0 is next to the exits.
struct LevelConfig {
    int ID = 0;
    int gridX = 0;
    int gridY = 0;
    std::vector<CellArrayConfig> cellMatrix;
    /// In order of arrival.
    std::vector<BusConfig> busConfigs;
    CameraPreset cameraPreset;
    /// The countdown in seconds; 0 for none.
    int levelTime = 0;
    std::vector<ObstacleType> obstacles;
    /// The ids of the power-ups that this level does not take: the board that they would leave has no win. The choice
    /// before the level leaves their cards out, and the board applies none of them.
    std::vector<int> withheldPowerUps;
    JSON_FIELDS(ID, gridX, gridY, cellMatrix, busConfigs, cameraPreset, levelTime, obstacles, withheldPowerUps)

    static LevelConfig EmptyConfig(int gridX, int gridY);
    std::shared_ptr<LevelConfig> Clone() const { return std::make_shared<LevelConfig>(*this); }

    /// Null outside the grid.
    CellConfig* GetCellConfig(int x, int y);
    const CellConfig* GetCellConfig(int x, int y) const;
    int PassengerCount() const;
    int SeatCount() const;
    bool IsWithheld(int powerUpId) const { return std::ranges::count(withheldPowerUps, powerUpId) > 0; }

    void AddBus(BusConfig bus) { busConfigs.push_back(bus); }
    void RemoveBus(int index);
};

/// The stages of one level, in the order played. The records may be shared: `Clone` one before changing it.
using LevelStages = std::vector<std::shared_ptr<LevelConfig>>;

}  // namespace game
