/*
 * Switches one of two environments on, then moves and stretches the new one's floor mask, corner
 * posts and shore to fit a stage. Init makes the choice and subscribes to the level-loaded signal,
 * whose handler sizes the floor mask, places the water's start and only then stretches the
 * gradient from it. SetCorners is a separate step that reads the positions of two walls, so those
 * must already be placed.
 */
#include "board/environment/NewEnvironmentController.h"

#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/Level.h"
#include "board/stage/StagePlan.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

constexpr Vec2 kMaskOfOneCell{0.254f, 0.24786f};
constexpr Vec2 kMaskPerCell{0.2535f, 0.254f};
constexpr Vec2 kLeftCornerOffset{0.6092f, 0.211154f};
constexpr Vec2 kRightCornerOffset{-0.5428f, 0.2122f};
/// The sand between the grid and the water.
constexpr float kBeachDepth = 3;
constexpr float kLeastGradientLength = 2;

// The offset lies flat in world units, its y going to z, and the mask keeps its own height.
void PlaceBeside(const Ref<Object>& mask, const Ref<Object>& wall, Vec2 offset) {
    const Vec3 at = wall->Position();
    mask->SetPosition({at.x + offset.x, mask->Position().y, at.z + offset.y});
}

}  // namespace

void NewEnvironmentController::OnCreate() {
    ServiceLocator::Add<NewEnvironmentController>(this);
}

void NewEnvironmentController::Init() {
    const bool isNew = RemoteValues::IsNewEnvironmentActive();
    oldEnvironment->SetActive(!isNew);
    newEnvironment->SetActive(isNew);
    Hub().OnLevelLoaded.AddOnce(this, &NewEnvironmentController::OnLevelLoaded);
    SetActive(false);
}

void NewEnvironmentController::OnLevelLoaded(int /*levelIndex*/, int /*levelID*/, int currentStageLevel) {
    const LevelConfig& config = Service<GameplayManager>()->level->CurrentLevelConfig();
    const float stageX = Level::kDistanceBetweenStages * currentStageLevel;
    // The first cell has its own size and each further one adds a share: 5 by 6 cells give 4 *
    // 0.2535 + 0.254 = 1.268 by 5 * 0.254 + 0.24786 = 1.51786.
    mask->SetLocalScale(Vec3(Vec2(config.gridX - 1, config.gridY - 1) * kMaskPerCell + kMaskOfOneCell, 1));
    mask->SetPosition({stageX, mask->Position().y, mask->Position().z});
    gradientStartPos->SetPosition({stageX, 0, stage::GridBackZ(config.gridY) - kBeachDepth});
    SetGradientToCameraFrustum();
}

void NewEnvironmentController::SetGradientToCameraFrustum() {
    const float height = gradientSprite->Position().y;
    const Vec3 start = gradientStartPos->Position();
    const Ray ray = mainCamera->ScreenPointToRay(Screen::Size() * Vec2(0.5f, 1));
    // Follows the ray to the gradient's height; one that does not descend never meets it, so 0 is
    // used.
    const float bottomZ = ray.direction.y < 0 ? ray.At((height - ray.origin.y) / ray.direction.y).z : 0;
    // The camera may still be on the stage before, and the water must never run back over the grid.
    const float length = std::max(start.z - bottomZ, kLeastGradientLength);
    // Placed by its middle: from -12 to a view that ends at -20, the length is 8 and the middle
    // -16.
    gradientSprite->SetPosition({start.x, height, start.z - length / 2});
    gradientSprite->SetLocalScale({1, length, 1});
}

void NewEnvironmentController::SetCorners(const Ref<Object>& leftCorner, const Ref<Object>& rightCorner) {
    PlaceBeside(leftCornerMask, leftCorner, kLeftCornerOffset);
    PlaceBeside(rightCornerMask, rightCorner, kRightCornerOffset);
}

}  // namespace game
