/*
 * Reports a task's progress under the name of its kind.
 */
#include "events/task_event/TaskProgress.h"

namespace game {

void ReportTask(TaskEventTaskType type, std::string_view detail, int amount) {
    ReportTaskProgress(ToString(type), amount, detail);
}

}  // namespace game
