#include "events/dynamic_quest/DynamicQuestLevelFailPopup.h"

#include "board/gameplay/GameplayManager.h"
#include "core/registry/ServiceLocator.h"
#include "events/dynamic_quest/DynamicQuestManager.h"

namespace game {

void DynamicQuestLevelFailPopup::Initialize(int collectable) {
    if (amount) amount->SetText(fmt::format("+{}", collectable));
    if (!icon) return;
    if (const DynamicQuestUIData* look = Service<DynamicQuestManager>()->Look()) icon->sprite = look->BarIcon;
}

bool DynamicQuestLevelFailPopup::IsDue() const {
    const Ref<GameplayManager> board = Service<GameplayManager>();
    return board->IsDynamicQuestActive() && board->GetInLevelDynamicQuestCollectable() > 0;
}

void DynamicQuestLevelFailPopup::OnShow() {
    Initialize(Service<GameplayManager>()->GetInLevelDynamicQuestCollectable());
}

}  // namespace game
