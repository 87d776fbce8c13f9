/*
 * Places a wall piece on each position that WallShape lists for a stage, taking idle pieces from a
 * pool before building new ones. Render adds one list per stage, so the lists are indexed by stage
 * and Render has to run for stages 0, 1, 2 in turn. Passing to a later stage only hides the walls
 * of the one before; rendering stage 0 returns all of them to the pool first, so the new level can
 * reuse them at once. In the new environment a second pass sets borders, masks and corner posts,
 * which needs the whole band in place.
 */
#include "board/environment/WallRenderer.h"

#include "board/environment/NewEnvironmentController.h"
#include "board/environment/WallView.h"
#include "board/gameplay/Level.h"
#include "board/level/LevelConfig.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

constexpr float kWallScale = 1.3f;
constexpr float kWallY = -0.3f;

}  // namespace

void PoolingWalls::AddWallToPool(WallType type, Ref<WallView> wall, bool isTallWall) {
    wallsPool_[{type, isTallWall}].push_back(std::move(wall));
}

Ref<WallView> PoolingWalls::GetWallFromPool(WallType type, bool isTallWall) {
    // Looking up a kind for the first time creates its empty queue. A piece comes out still
    // inactive, and PlaceWall switches it on.
    std::deque<Ref<WallView>>& idle = wallsPool_[{type, isTallWall}];
    if (idle.empty()) return nullptr;
    const Ref<WallView> wall = idle.front();
    idle.pop_front();
    return wall;
}

void PoolingWalls::ReleaseIdle() {
    for (const auto& [kind, idle] : std::exchange(wallsPool_, {})) {
        for (const Ref<WallView>& wall : idle) {
            // Empty references are skipped, as a piece may be gone before its pool is released.
            if (wall) wall->SceneObject()->Destroy();
        }
    }
}

void WallRenderer::OnCreate() {
    ServiceLocator::Add<WallRenderer>(this);
}

void WallRenderer::Render(const LevelConfig& levelConfig, float distanceBetweenSlots, int currentIndexLevel,
                          float animDuration) {
    if (currentIndexLevel <= 0) {
        ReturnWallsToPool();
    } else {
        // The old walls stay visible while the camera travels, and are hidden when it arrives.
        Tween::After(this, animDuration, [=, this] { ReturnWallsToPoolById(currentIndexLevel); });
    }

    const bool isNewEnvironment = RemoteValues::IsNewEnvironmentActive();
    // Centres the grid on the stage: with 5 columns, column 0 is 2 spacings left of the middle and
    // column 4 is 2 right.
    const float firstColumnX =
        Level::kDistanceBetweenStages * currentIndexLevel - distanceBetweenSlots * (levelConfig.gridX - 1) / 2;
    std::vector<Ref<WallView>>& walls = wallsInstantiated_.emplace_back();
    currentWallsDict_.clear();
    GridMap<Ref<WallView>> band;
    for (const Vec2Int cell : WallPositions(levelConfig, isNewEnvironment)) {
        const Vec3 position{firstColumnX + distanceBetweenSlots * cell.x, kWallY, -distanceBetweenSlots * cell.y};
        walls.push_back(PlaceWall(levelConfig, cell, position, isNewEnvironment));
        // Only cells inside the grid are kept for lookup; the frame around it has no cell config.
        if (levelConfig.GetCellConfig(cell.x, cell.y)) currentWallsDict_[cell] = walls.back();
        if (isNewEnvironment) band[cell] = walls.back();
    }
    if (isNewEnvironment) DressBand(levelConfig, band);
}

Ref<WallView> WallRenderer::PlaceWall(const LevelConfig& levelConfig, Vec2Int cell, Vec3 position,
                                      bool isNewEnvironment) {
    const WallShape shape = WallShape::For(WallNeighbours::Of(levelConfig, cell));
    const bool isTall = IsTallWall(levelConfig, cell);
    // Turn and mirroring are not part of the pool's key, since both are set afresh below.
    Ref<WallView> view = poolingWalls_.GetWallFromPool(shape.type, isTall);
    if (!view) view = BuildWall(this, shape.type, isTall, isNewEnvironment);

    Object& object = *view->SceneObject();
    object.SetActive(true);
    object.SetLocalPosition(position);
    object.SetLocalEuler({0, shape.rotation, 0});
    object.SetLocalScale({shape.isMirrored ? -kWallScale : kWallScale, kWallScale, kWallScale});
    // Has to follow the scale, whose sign tells it whether the piece is mirrored.
    view->PositionsSet();
    return view;
}

void WallRenderer::DressBand(const LevelConfig& levelConfig, const GridMap<Ref<WallView>>& band) {
    const std::vector<Vec2Int> edges = FindWallFromEdge(levelConfig, true);
    for (const auto& [cell, wall] : band) {
        const bool isOnEdge = std::ranges::find(edges, cell) != edges.end();
        if (const Ref<NewEnvironmentWallView> view = wall.As<NewEnvironmentWallView>()) {
            view->ControlSpriteMask(isOnEdge && currentWallsDict_.contains(cell));
            view->SetBorders(isOnEdge);
        }
    }
    // Both corners are in the band: each is a wall position in row 0, and the band holds every one
    // of those within the margin.
    Service<NewEnvironmentController>()->SetCorners(band.at(FindLevelStartLeftCornerWall(levelConfig))->SceneObject(),
                                                    band.at(FindLevelStartRightCornerWall(levelConfig))->SceneObject());
}

void WallRenderer::ReturnWallsToPool() {
    // Stops a hide that is still waiting, which would otherwise act on the next level's lists.
    Tween::KillAll(this);
    Hub().OnResettingWalls.Raise();
    for (const auto& walls : std::exchange(wallsInstantiated_, {})) {
        for (const Ref<WallView>& view : walls) {
            poolingWalls_.AddWallToPool(view->wallType, view, view->isTallWall);
            view->SetActive(false);
        }
    }
    currentWallsDict_.clear();
}

void WallRenderer::ReturnWallsToPoolById(int id) {
    Hub().OnResettingWalls.Raise();
    // Not pooled here: the list keeps these pieces, so ReturnWallsToPool would add them a second
    // time.
    for (const Ref<WallView>& view : wallsInstantiated_.at(id - 1)) view->SetActive(false);
}

Ref<WallView> WallRenderer::TryGetWallViewWithCoordinates(Vec2Int coordinates) const {
    const auto found = currentWallsDict_.find(coordinates);
    return found == currentWallsDict_.end() ? nullptr : found->second;
}

}  // namespace game
