/*
 * Breaks a single-use place once its passenger has left, by hiding it and showing one of the
 * ready-made shard animations where it stood.
 */
#include "board/slots/SlotsWaitingList.h"

#include "board/gameplay/GameplayManager.h"
#include "board/slots/SlotWaiting.h"
#include "board/slots/SlotsManager.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"

namespace game {

void SlotsWaitingList::OnCreate() {
    Hub().OnExitSlot.Add(this, &SlotsWaitingList::OnExitSlot);
}

void SlotsWaitingList::OnExitSlot(Ref<SlotWaiting> place) {
    // The benches of earlier stages are still listening.
    if (!place->IsBreakable() || std::ranges::find(slots, place) == slots.end()) return;

    // Hidden before the check below, because the place is already empty and would otherwise count
    // as free.
    place->SetActive(false);
    PlayBreakableTileAnim(place->Position());
    if (Service<SlotsManager>()->AreAllSlotFull()) Service<GameplayManager>()->HandleAllSlotsAreFull(true);
}

void SlotsWaitingList::PlayBreakableTileAnim(Vec3 position) {
    std::vector<Ref<Object>> idle = breakableParticleParent->Children();
    std::erase_if(idle, [](const Ref<Object>& animation) { return animation->IsActiveSelf(); });
    // When all animations are still playing, the place breaks without shards.
    if (idle.empty()) return;

    const Ref<Object>& animation = Random::Looks().Pick(idle);
    animation->SetPosition(position);
    animation->SetActive(true);
}

}  // namespace game
