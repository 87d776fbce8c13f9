#pragma once

#include "Prelude.h"

namespace game {

class TaskEventManager;

/// The task event's home button, its panel with the points bar and the tasks, and its info popup.
void InstallTaskEvent(Ref<TaskEventManager> manager);

}  // namespace game
