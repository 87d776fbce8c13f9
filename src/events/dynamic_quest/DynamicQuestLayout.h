#pragma once

#include "Prelude.h"

namespace game {

class DynamicQuestLevelFailPopup;
class DynamicQuestManager;

/// The quest's bar on the home screen, its ladder, its reward panel and the blocker behind it.
void InstallDynamicQuest(Ref<DynamicQuestManager> manager);
/// The quest's block of the loss popups: the passenger of its picture, with the count at stake beside it.
Ref<DynamicQuestLevelFailPopup> BuildDynamicQuestWarning(ui::Node block);

}  // namespace game
