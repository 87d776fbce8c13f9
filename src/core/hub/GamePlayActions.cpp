/*
 * Hands every caller the event hub that belongs to the running game.
 */
#include "core/hub/GamePlayActions.h"

namespace game {

GamePlayActions& Hub() {
    return PerGame<GamePlayActions>();
}

}  // namespace game
