#include "events/dynamic_quest/DynamicQuestLevelFailPopup.h"

#include "core/registry/ServiceLocator.h"
#include "events/dynamic_quest/DynamicQuestManager.h"

namespace game {

void DynamicQuestLevelFailPopup::Initialize(int collectable) {
    if (amount) amount->SetText(fmt::format("+{}", collectable));
    if (!icon) return;
    if (const DynamicQuestUIData* look = Service<DynamicQuestManager>()->Look()) icon->sprite = look->BarIcon;
}

}  // namespace game
