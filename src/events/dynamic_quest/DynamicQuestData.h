#pragma once

#include "Prelude.h"

namespace game {

enum class DynamicQuestType : int { CollectStickman };

/// One quest.
/// TODO(dynamic quest): its tiers and its grand prize.
struct DynamicQuestData {
    std::string ID;
    /// The type's name and then the colours to collect, as in "CollectStickman_Red".
    std::string QuestType;
};

}  // namespace game
