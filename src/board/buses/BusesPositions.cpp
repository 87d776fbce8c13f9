/*
 * Places the queue's anchor by the screen's left edge, keeping its height on screen and its depth,
 * so that the spot follows the screen's width.
 */
#include "board/buses/BusesPositions.h"

#include "board/input/PlayerInputDetector.h"
#include "core/registry/ServiceLocator.h"

namespace game {

Ref<Object> BusesPositions::GetQueuePosition() {
    constexpr Vec3 kBeyondTheEdge{-1.8f, 0, 0};
    const Ref<Camera> camera = Service<PlayerInputDetector>()->gameplayCamera;
    const Vec3 onScreen = camera->WorldToScreen(queuePosition->Position());
    queuePosition->SetPosition(camera->ScreenToWorld({0, onScreen.y}, onScreen.z) + kBeyondTheEdge);
    return queuePosition;
}

}  // namespace game
