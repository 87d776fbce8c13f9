#include "board/passengers/QuestColors.h"

#include "board/level/LevelEnums.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/util/Text.h"
#include "events/dynamic_quest/DynamicQuestManager.h"

namespace game {

bool TryCollectForQuest(ColorEnum color) {
    const Ref<DynamicQuestManager> quest = Service<DynamicQuestManager>();
    if (quest->CurrentQuestType() != DynamicQuestType::CollectStickman || !quest->Collects(color)) return false;
    Hub().OnInLevelDynamicQuestCollectableCollected.Raise(DynamicQuestType::CollectStickman, 1);
    return true;
}

bool IsSeasonalQuest() {
    return RemoteValues::fourthOfJulyIsActive() || RemoteValues::ThanksgivingActive();
}

}  // namespace game
