#pragma once

#include "Prelude.h"
#include "events/dynamic_quest/DynamicQuestData.h"
#include "flow/launchpad/SkippedLaunchpadStep.h"

namespace game {

/// The quest to collect passengers of certain colours.
/// TODO(dynamic quest): always switched off.
class DynamicQuestManager : public SkippedLaunchpadStep {
public:
    bool IsQuestActive() const { return false; }

    bool isDynamicQuestRemoteActive = false;
    int inLevelDynamicQuestCollectable = 0;
    DynamicQuestType currentQuestType = DynamicQuestType::CollectStickman;
    DynamicQuestData currentQuestData;
};

}  // namespace game
