/*
 * Adds the view to the waiting place's own object, but creates a separate object for the slot
 * effect.
 */
#include "aids/powerups/PowerUpAddTileView.h"

#include "board/slots/SlotWaiting.h"

namespace game {

Ref<PowerUpAddTileView> BuildPowerUpAddTileView(const Ref<SlotWaiting>& place) {
    return place->SceneObject()->Add<PowerUpAddTileView>();
}

Ref<Object> BuildPowerUpSlotEffect(const Ref<SlotWaiting>& place) {
    return Object::Create("PowerUpSlotEffect", place);
}

}  // namespace game
