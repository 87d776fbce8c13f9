#include "events/task_event/TaskProgress.h"

#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "events/task_event/TaskEventManager.h"

namespace game {

bool IsTaskEventRunning() {
    const Ref<TaskEventManager> tasks = Service<TaskEventManager>();
    return tasks->IsActive() && !tasks->IsEventCompleted();
}

void ReportTask(TaskEventTaskType type, std::string_view detail) {
    if (!IsTaskEventRunning()) return;
    Hub().OnTaskEventTaskProgress.Raise(ToString(type), 1);
    if (!detail.empty()) Hub().OnTaskEventTaskProgress.Raise(fmt::format("{}_{}", ToString(type), detail), 1);
}

}  // namespace game
