#include "board/progression/LevelBasedGameplayStorageAPI.h"

#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"

namespace game {

namespace {

constexpr const char* kLevelKey = "LEVEL";
constexpr const char* kEndGameLevelKey = "ENDGAME_LEVEL";

}  // namespace

void LevelBasedGameplayStorageAPI::OnCreate() {
    ServiceLocator::Add<ILevelBasedGameplayStorageAPI>(this);
}

int LevelBasedGameplayStorageAPI::Level() const {
    return Service<IStorageAPI>()->GetInt(kLevelKey, 1);
}

void LevelBasedGameplayStorageAPI::SetLevel(int level) {
    Service<IStorageAPI>()->SetInt(kLevelKey, level);
}

int LevelBasedGameplayStorageAPI::EndGameLevel() const {
    return Service<IStorageAPI>()->GetInt(kEndGameLevelKey, 0);
}

void LevelBasedGameplayStorageAPI::SetEndGameLevel(int endGameLevel) {
    Service<IStorageAPI>()->SetInt(kEndGameLevelKey, endGameLevel);
}

}  // namespace game
