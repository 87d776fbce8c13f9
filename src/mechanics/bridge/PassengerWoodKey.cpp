/*
 * Paints the plank in its wood's colour and, on unlocking, lifts it for a moment before handing
 * its position to the bridge of the same colour. The passenger's BridgeWoodData.Color serves both
 * for the paint and for the search, so the plank matches the bridge it goes to.
 */
#include "mechanics/bridge/PassengerWoodKey.h"

#include "art/Models.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/passengers/Passenger.h"
#include "core/registry/ServiceLocator.h"
#include "mechanics/bridge/Bridge.h"

namespace game {
namespace {

constexpr float kLiftHeight = 3;
constexpr float kLiftSeconds = 0.1f;
constexpr float kPlankLength = 0.9f;

}  // namespace

void PassengerWoodKey::BuildItem(const Ref<Object>& parent) {
    const Color paint = WoodColor(GetPassenger()->passengerConfig.BridgeWoodData.Color);
    const Ref<Object> plank = art::Piece(parent, "Plank", PlankMesh(), {.color = paint, .gloss = 0.1f})->SceneObject();
    plank->SetLocalScale({kPlankLength, 1, 0.6f});
    plank->SetLocalEuler({90, 0, 0});
}

void PassengerWoodKey::UnlockWoodKey() {
    if (IsUnlocked()) return;
    SetItem(true);
    const Ref<Bridge> bridge = Service<GameplayManager>()->level->GetBridgeObstacleWithColor(
        GetPassenger()->passengerConfig.BridgeWoodData.Color);
    // With no bridge of this colour the plank is just hidden, and the passenger is not marked as
    // unlocked here.
    if (!bridge) return Item()->SetActive(false);

    Tween::KillAll(Item());
    Tween::MoveY(Item(), Item()->Position().y + kLiftHeight, kLiftSeconds).Ease(Ease::InOutSine);
    Pending(Tween::After(this, kLiftSeconds, [this, bridge] {
        MarkUnlocked();
        // The position is read after the lift, so the plank sets off from 3 units above where it
        // was carried.
        if (bridge) bridge->ReceivePlank(Item()->Position());
    }));
}

}  // namespace game
