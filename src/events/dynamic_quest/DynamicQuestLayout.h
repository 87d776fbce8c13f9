#pragma once

#include "Prelude.h"

namespace game {

class DynamicQuestManager;

/// The quest's bar on the home screen, its ladder, its reward panel and the blocker behind it.
void InstallDynamicQuest(Ref<DynamicQuestManager> manager);

}  // namespace game
