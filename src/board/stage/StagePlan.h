#pragma once
// The ground plan of a stage, around its origin, and the camera that frames it. The road runs along x at the top of
// the screen; below it come the bench, the extra places, the exit row and the grid.

#include "Prelude.h"
#include "board/level/LevelConfig.h"

namespace game::stage {

inline constexpr float kCell = 1.3f;
/// The middle of the grid's first row.
inline constexpr float kGridZ = -3;
inline constexpr float kGridFrontZ = kGridZ + kCell / 2;
inline constexpr float kExitZ = -2;
inline constexpr float kExtraPlacesZ = -0.95f;
inline constexpr float kBenchZ = 0.35f;
inline constexpr float kKerbZ = 1.6f;
inline constexpr float kBusZ = 3;
inline constexpr float kFarKerbZ = 6.4f;
inline constexpr float kFarPavementZ = 8.3f;

/// Passengers stand at height 0, on tiles that rise from the floor.
inline constexpr float kFloorY = -0.1f;
inline constexpr float kRoadY = -0.25f;
/// The top of the walls, which is the lawn around the grid.
inline constexpr float kLawnY = 0.15f;

/// The edge of the grid that is nearest to the viewer.
constexpr float GridBackZ(int gridY) {
    return kGridFrontZ - gridY * kCell;
}

/// The camera of a level file: it shows a grid of that size, the bench and the stop as large as they fit between the
/// HUD and the booster bar.
CameraPreset FrameGrid(int gridX, int gridY);

}  // namespace game::stage
