#include "flow/completion/CompletionLayout.h"

#include "core/registry/AddService.h"
#include "flow/completion/LevelCompletionMediator.h"

namespace game {

void InstallCompletion() {
    AddService<LevelCompletionMediator>("LevelCompletionMediator");
}

}  // namespace game
