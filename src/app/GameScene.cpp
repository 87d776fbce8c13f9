#include "app/GameScene.h"

namespace game {

// Components are created in the order of these calls, so a feature comes after those it needs at its creation.
void ComposeGameScene() {
    // Foundation

    // Outside services

    // Board

    // Aids

    // Screens

    // Start-up
}

}  // namespace game
