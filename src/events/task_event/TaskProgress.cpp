#include "events/task_event/TaskProgress.h"

#include "core/registry/ServiceLocator.h"
#include "events/task_event/TaskEventManager.h"

namespace game {

bool IsTaskEventRunning() {
    const Ref<TaskEventManager> tasks = Service<TaskEventManager>();
    return tasks->IsActive() && !tasks->IsEventCompleted();
}

void ReportTask(TaskEventTaskType type, std::string_view detail, int amount) {
    ReportTaskProgress(ToString(type), amount, detail);
}

}  // namespace game
