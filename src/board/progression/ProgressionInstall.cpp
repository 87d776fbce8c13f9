/*
 * Creates one object that carries the progression's storage and its service, adding the storage
 * before the service that uses it.
 */
#include "board/progression/ProgressionInstall.h"

#include "board/progression/LevelBasedGameplayAPI.h"
#include "board/progression/LevelBasedGameplayStorageAPI.h"

namespace game {

void InstallProgression() {
    const auto progression = Object::Create("Progression");
    progression->Add<LevelBasedGameplayStorageAPI>();
    progression->Add<LevelBasedGameplayAPI>();
}

}  // namespace game
