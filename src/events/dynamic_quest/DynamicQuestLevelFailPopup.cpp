/*
 * Fills the quest's warning on a failure popup: IsDue asks the manager whether this level
 * collected anything, and OnShow writes that count and the quest's passenger.
 */
#include "events/dynamic_quest/DynamicQuestLevelFailPopup.h"

#include "core/registry/ServiceLocator.h"
#include "events/dynamic_quest/DynamicQuestManager.h"

namespace game {

void DynamicQuestLevelFailPopup::Initialize(int collectable) {
    if (amount) amount->SetText(fmt::format("+{}", collectable));
    if (!icon) return;
    // Without a look for the quest's colour, the block keeps the picture it had.
    if (const DynamicQuestUIData* look = Service<DynamicQuestManager>()->Look()) icon->sprite = look->BarIcon;
}

bool DynamicQuestLevelFailPopup::IsDue() const {
    const Ref<DynamicQuestManager> quest = Service<DynamicQuestManager>();
    return quest->IsRemoteActive() && quest->InLevelQuestCollectable() > 0;
}

void DynamicQuestLevelFailPopup::OnShow() {
    Initialize(Service<DynamicQuestManager>()->InLevelQuestCollectable());
}

}  // namespace game
