#include "board/progression/LevelBasedGameplayStorageAPI.h"

#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"

namespace game {

namespace {

constexpr const char* kLevelKey = "LEVEL";
constexpr const char* kEndGameLevelKey = "ENDGAME_LEVEL";
/// Far beyond any list, and far enough from the integers' end that counting on from it cannot overflow.
constexpr int kHighestLevel = 10'000'000;

}  // namespace

void LevelBasedGameplayStorageAPI::OnCreate() {
    ServiceLocator::Add<ILevelBasedGameplayStorageAPI>(this);
}

int LevelBasedGameplayStorageAPI::Level() const {
    return std::clamp(Service<IStorageAPI>()->GetInt(kLevelKey, 1), 1, kHighestLevel);
}

void LevelBasedGameplayStorageAPI::SetLevel(int level) {
    Service<IStorageAPI>()->SetInt(kLevelKey, level);
}

int LevelBasedGameplayStorageAPI::EndGameLevel() const {
    return std::clamp(Service<IStorageAPI>()->GetInt(kEndGameLevelKey, 0), 0, kHighestLevel);
}

void LevelBasedGameplayStorageAPI::SetEndGameLevel(int endGameLevel) {
    Service<IStorageAPI>()->SetInt(kEndGameLevelKey, endGameLevel);
}

}  // namespace game
