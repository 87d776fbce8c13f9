/*
 * Builds the stages of a level one at a time, side by side, and tears them all down together.
 * LoadLevel keeps the configs and puts up the first stage at once; each LoadNextLevel takes the
 * config at the number of stages built so far, adds its stage to the right and sends the camera
 * over. A new stage is given the shared services before it is rendered, since rendering uses them.
 * UnloadLevels resets every stage before destroying it.
 */
#include "board/gameplay/LevelManager.h"

#include "art/KeptModels.h"
#include "board/buses/BusFactory.h"
#include "board/buses/BusesManager.h"
#include "board/environment/WallRenderer.h"
#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/passengers/PassengerFactory.h"
#include "board/slots/SlotsManager.h"
#include "board/stage/StageLayout.h"
#include "core/hub/GamePlayActions.h"
#include "core/pool/SimpleObjectPool.h"
#include "core/registry/ServiceLocator.h"
#include "platform/desktop/Memory.h"

namespace game {
namespace {

constexpr float kCameraDelaySeconds = 0.2f;
constexpr float kCameraMoveSeconds = 0.6f;

Level::Services StageServices() {
    return {Service<BusesManager>(), Service<PassengerFactory>(), Service<SlotsManager>(), Service<WallRenderer>()};
}

}  // namespace

void LevelManager::OnCreate() {
    ServiceLocator::Add<LevelManager>(this);
}

void LevelManager::Start() {
    Hub().OnCharacterRemovedFromTunnel.Add(this, [this](Ref<Passenger> passenger) {
        // The passenger is taken off the newest stage; with no stage loaded the event is ignored.
        if (!levelsLoaded_.empty()) levelsLoaded_.back()->RemoveCharacter(passenger);
    });
}

Ref<Level> LevelManager::LoadLevel(std::vector<std::shared_ptr<LevelConfig>> levelConfigs, int levelIndex) {
    levelIndex_ = levelIndex;
    levelConfigs_ = std::move(levelConfigs);

    const Ref<Level> stage = AddStage();
    stage->InitConfig(StageServices());
    stage->RenderLevel(*levelConfigs_.at(0), levelIndex, false, 0, 0);
    // Only after rendering, when the new board has taken what it needs from the pools and the rest
    // is truly idle.
    ReleaseIdlePieces();
    currentConfigIndex_ = 1;
    return stage;
}

Ref<Level> LevelManager::LoadNextLevel() {
    // Read before AddStage lengthens the list: with one stage built, this is 1, the second config.
    // Going past the last config throws.
    const int index = int(levelsLoaded_.size());
    const LevelConfig& config = *levelConfigs_.at(index);

    const Ref<Level> stage = AddStage();
    stage->InitStageConfig(StageServices());
    // The buses wait 0.2 + 0.6 = 0.8 seconds, the delay and the move of the camera together.
    stage->RenderLevel(config, levelIndex_, true, index, kCameraDelaySeconds + kCameraMoveSeconds);
    Pending(Tween::After(stage, kCameraDelaySeconds, [this, stage, index] {
        stage->AdjustCameraWithAnimation(index, kCameraMoveSeconds);
        ++currentConfigIndex_;
    }));
    stage->CheckIfCharactersCanMove();
    return stage;
}

void LevelManager::UnloadLevels() {
    for (const Ref<Level>& stage : levelsLoaded_) {
        // Resetting first sends the slots back to their pool; otherwise they would be destroyed
        // along with the stage they hang under.
        stage->ResetLevel();
        stage->SceneObject()->Destroy();
    }
    levelsLoaded_.clear();
    currentConfigIndex_ = 0;
}

void LevelManager::ReleaseIdlePieces() {
    Service<PassengerFactory>()->poolingPassengers->ReleaseIdle();
    Service<BusesManager>()->busFactory->poolingBuses->ReleaseIdle();
    Service<WallRenderer>()->ReleaseIdleWalls();
    Service<SimpleObjectPool>()->ReleaseIdle(Level::kSlotPool);
    art::ReleaseUnusedModels();
    ReturnFreeMemory();
}

Ref<Level> LevelManager::AddStage() {
    const Ref<Level> stage = Instantiate(BuildStage, SceneObject());
    // The list does not hold the new stage yet, so the first is not moved and the third stands two
    // distances to the right.
    stage->SetPosition(stage->Position() + kRight * (Level::kDistanceBetweenStages * float(levelsLoaded_.size())));
    levelsLoaded_.push_back(stage);
    return stage;
}

}  // namespace game
