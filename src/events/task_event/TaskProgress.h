#pragma once
// How features report progress to the weekly tasks.

#include "Prelude.h"
#include "core/hub/TaskProgress.h"
#include "events/task_event/TaskEventTaskType.h"

namespace game {

/// Counts `amount` steps of that task while the event runs. With a `detail`, such as a colour's name, it also counts
/// for the task that asks for just that.
void ReportTask(TaskEventTaskType type, std::string_view detail = {}, int amount = 1);

}  // namespace game
