#include "devtools/cheats/Samples.h"

#include "core/util/GameExtensions.h"

namespace game {

void DemoExtensionsManager::Start() {
    Log::Info("OLD VALUE: {} - NEW VALUE: {}", 0.3f, GameExtensions::Remap(0.3f, 0, 1, 20, 30));
}

}  // namespace game
