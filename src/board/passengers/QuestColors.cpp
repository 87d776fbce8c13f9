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
    if (!quest->IsQuestActive() || quest->currentQuestType != DynamicQuestType::CollectStickman) return false;

    // The first word names the kind of quest.
    const std::vector<std::string> words = Split(quest->currentQuestData.QuestType, '_');
    if (words.empty() || std::find(words.begin() + 1, words.end(), ToString(color)) == words.end()) return false;

    Hub().OnInLevelDynamicQuestCollectableCollected.Raise(DynamicQuestType::CollectStickman, 1);
    return true;
}

bool IsSeasonalQuest() {
    return RemoteValues::fourthOfJulyIsActive() || RemoteValues::ThanksgivingActive();
}

}  // namespace game
