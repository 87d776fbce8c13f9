#pragma once

#include "Prelude.h"
#include "board/environment/WallShape.h"
#include "board/pathfinding/GridIndex.h"

namespace game {

class WallView;

/// Keeps idle wall pieces by shape and height.
class PoolingWalls {
public:
    void AddWallToPool(WallType type, Ref<WallView> wall, bool isTallWall);
    /// Empty when none is idle.
    Ref<WallView> GetWallFromPool(WallType type, bool isTallWall);
    /// Destroys the idle pieces.
    void ReleaseIdle();

private:
    std::map<std::pair<WallType, bool>, std::deque<Ref<WallView>>> wallsPool_;
};

/// Frames each stage's grid with wall pieces, and fills its disabled cells with them.
class WallRenderer : public Component {
public:
    /// The walls of the stage before are hidden after `animDuration`.
    void Render(const LevelConfig& levelConfig, float distanceBetweenSlots, int currentIndexLevel, float animDuration);
    void ReturnWallsToPool();
    /// Destroys the pieces that no stage of the level uses.
    void ReleaseIdleWalls() { poolingWalls_.ReleaseIdle(); }
    /// Hides the walls of the stage before that one; they reach the pool with all the others.
    void ReturnWallsToPoolById(int id);
    /// The piece on that cell of the latest stage's level file, or empty.
    Ref<WallView> TryGetWallViewWithCoordinates(Vec2Int coordinates) const;

private:
    void OnCreate() override;
    Ref<WallView> PlaceWall(const LevelConfig& levelConfig, Vec2Int cell, Vec3 position, bool isNewEnvironment);
    void DressBand(const LevelConfig& levelConfig, const GridMap<Ref<WallView>>& band);

    PoolingWalls poolingWalls_;
    /// One list for each stage of the level.
    std::vector<std::vector<Ref<WallView>>> wallsInstantiated_;
    GridMap<Ref<WallView>> currentWallsDict_;
};

}  // namespace game
