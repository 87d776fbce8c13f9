#include "flow/completion/LevelCompletionMediator.h"

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "board/progression/ILevelBasedGameplayStorageAPI.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"

namespace game {

namespace {

constexpr float kCompletionDelaySeconds = 0.75f;

}  // namespace

void LevelCompletionMediator::StartBaseLevelCompletionFlow(Action onCompleted) {
    Run::After(kCompletionDelaySeconds, [onCompleted] {
        const auto storage = Service<ILevelBasedGameplayStorageAPI>();
        const auto levels = Service<ILevelBasedGameplayAPI>();
        storage->SetLevel(storage->Level() + 1);
        levels->CheckEndGame();
        levels->IncreaseLevelSeenCount();
        Call(onCompleted);
    });
}

}  // namespace game
