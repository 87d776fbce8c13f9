// Where the board camera goes: to each stage, and back far enough to show two buses at the stop.

#include "board/buses/BusesManager.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/input/PlayerInputDetector.h"
#include "board/level/LevelConfig.h"
#include "core/config/CaptureSettings.h"
#include "core/registry/ServiceLocator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

// World units on each side of the stage's middle that have to be visible with two buses.
constexpr float kDoubleBusHalfWidth = 8;
constexpr float kZoomSeconds = 0.5f;
/// The camera keeps this screen's width on any that is taller.
constexpr float kNarrowestAspect = 9.f / 16;

Ref<Camera> BoardCamera() {
    return Service<PlayerInputDetector>()->gameplayCamera;
}

/// Bound to the stage, so that a move still under way cannot disturb the next level's view.
void Zoom(const Ref<Level>& stage, float fieldOfView, float seconds) {
    // Starts from the field of view at this moment, so a zoom that interrupts another carries on
    // without a jump.
    const Ref<Camera> camera = BoardCamera();
    Pending(Tween::Value(stage, camera->fieldOfView, fieldOfView, seconds,
                         [camera](float value) { camera->fieldOfView = value; }));
}

}  // namespace

// Jumps straight to the preset without a stage offset, so it suits a level's first stage; later
// ones go through AdjustCameraWithAnimation.
void Level::AdjustCamera() {
    if (Capture().customCamera) return;
    const CameraPreset& preset = currentLevelConfig_->cameraPreset;
    const Ref<Camera> camera = BoardCamera();
    camera->SetPosition(preset.cameraPosition);
    camera->SceneObject()->SetRotation(Euler(preset.cameraRotation));
    camera->fieldOfView = preset.cameraFov;
}

void Level::AdjustCameraWithAnimation(int currentIndexLevel, float animDuration) {
    if (Capture().customCamera) return;
    const CameraPreset& preset = currentLevelConfig_->cameraPreset;
    // Presets are written as if each stage stood at the origin, so stage 2 shifts the camera by
    // two stage distances.
    const Vec3 stageOffset = kRight * (kDistanceBetweenStages * float(currentIndexLevel));
    Tween::Move(BoardCamera(), preset.cameraPosition + stageOffset, animDuration).BindTo(this);
    Tween::Rotate(BoardCamera(), preset.cameraRotation, animDuration).BindTo(this);
    Zoom(this, preset.cameraFov, animDuration);
}

void GameplayManager::OnSetDoubleBus() {
    AdjustCameraFov(true);
    busesManager->SetMultipleBus();
}

void GameplayManager::AdjustCameraFov(bool multipleBus) {
    if (!multipleBus) return Zoom(level, level->CurrentLevelConfig().cameraPreset.cameraFov, kZoomSeconds);

    const float left = level->Position().x - kDoubleBusHalfWidth;
    const float right = level->Position().x + kDoubleBusHalfWidth;
    // Nothing moves when both edges are already visible from where the camera is now.
    if (!ObjectsAreInView(left, right)) Zoom(level, GetFovByObjects(left, right), kZoomSeconds);
}

bool GameplayManager::ObjectsAreInView(float left, float right) const {
    const auto isInView = [](float x) {
        // Tests points on the line y = 0, z = 0, and by screen x alone. A point behind the camera
        // can still project onto the screen, which the check on z rules out.
        const Vec3 seen = BoardCamera()->WorldToScreen({x, 0, 0});
        return seen.x > 0 && seen.x < Screen::Size().x && seen.z > 0;
    };
    return isInView(left) && isInView(right);
}

float GameplayManager::GetFovByObjects(float left, float right) const {
    // Measured to the midpoint of the two edges, on the same line that ObjectsAreInView tests.
    const float distance = glm::distance(BoardCamera()->Position(), Vec3((left + right) / 2, 0, 0));
    const float aspect = std::max(Screen::Size().x / Screen::Size().y, kNarrowestAspect);
    // The angle across the width is divided by the aspect. Edges 8 either side at distance 20 span
    // 43.6 degrees, which gives 77.5 at 9:16 and 58.1 at 3:4. A 9:20 screen also gets 77.5,
    // because its aspect is raised to 9:16.
    return glm::degrees(2 * std::atan(std::abs(left - right) / 2 / distance)) / aspect;
}

}  // namespace game
