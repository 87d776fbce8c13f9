/*
 * Paints the carried key in its chain's colour and, on unlocking, sends it to the chain found by
 * that same colour. The chain takes over from there: it makes a flying key of its own, starting
 * where the carried one was.
 */
#include "mechanics/chain/PassengerKey.h"

#include "art/Models.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/passengers/Passenger.h"
#include "core/registry/ServiceLocator.h"
#include "mechanics/chain/ChainObstacle.h"

namespace game {
namespace {

constexpr float kLetGoSeconds = 0.1f;
/// Large enough to read its colour over a crowded board.
constexpr float kKeyScale = 1.7f;

}  // namespace

void PassengerKey::BuildItem(const Ref<Object>& parent) {
    const Color paint = ChainColor(GetPassenger()->passengerConfig.keyData.Color);
    art::Piece(parent, "Key", KeyMesh(), {.color = paint, .gloss = 0.6f}, {0, 0.45f, 0})
        ->SceneObject()
        ->SetLocalScale(kKeyScale);
}

void PassengerKey::UnlockChain() {
    if (IsUnlocked()) return;
    SetItem(true);
    const Ref<ChainObstacle> chain =
        Service<GameplayManager>()->level->GetChainObstacleWithColor(GetPassenger()->passengerConfig.keyData.Color);
    // With no such chain the key is hidden and the passenger is not marked as unlocked here.
    if (!chain) return Item()->SetActive(false);

    Pending(Tween::After(this, kLetGoSeconds, [this, chain] {
        MarkUnlocked();
        // The position is read after the short wait, so the flight starts from where the key is by
        // then.
        if (chain) chain->ReceiveKey(Item()->Position());
    }));
}

}  // namespace game
