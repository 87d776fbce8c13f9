#include "core/hub/TaskProgress.h"

#include "core/hub/GamePlayActions.h"

namespace game {
namespace {

std::function<bool()>& TaskEventRunning() {
    static std::function<bool()> isRunning;
    return isRunning;
}

}  // namespace

bool IsTaskEventRunning() {
    return TaskEventRunning() && TaskEventRunning()();
}

void SetTaskEventRunning(std::function<bool()> isRunning) {
    TaskEventRunning() = std::move(isRunning);
}

void ReportTaskProgress(std::string_view task, int amount, std::string_view detail) {
    if (!IsTaskEventRunning()) return;
    Hub().OnTaskEventTaskProgress.Raise(std::string(task), amount);
    if (!detail.empty()) Hub().OnTaskEventTaskProgress.Raise(fmt::format("{}_{}", task, detail), amount);
}

}  // namespace game
