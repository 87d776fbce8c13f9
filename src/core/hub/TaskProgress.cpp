/*
 * Passes progress reports on to the hub only while one shared, replaceable predicate says that
 * tasks count.
 */
#include "core/hub/TaskProgress.h"

#include "core/hub/GamePlayActions.h"

namespace game {
namespace {

std::function<bool()>& TasksCounting() {
    static std::function<bool()> isCounting;
    return isCounting;
}

}  // namespace

bool AreTasksCounting() {
    // Calling an empty `std::function` throws, so the first half guards the time before one is
    // set.
    return TasksCounting() && TasksCounting()();
}

void SetTasksCounting(std::function<bool()> isCounting) {
    TasksCounting() = std::move(isCounting);
}

void ReportTaskProgress(std::string_view task, int amount, std::string_view detail) {
    if (!AreTasksCounting()) return;
    Hub().OnTaskProgress.Raise(std::string(task), amount);
    // A task "Seat" with detail "Red" and amount 2 raises "Seat" with 2, then "Seat_Red" with 2.
    if (!detail.empty()) Hub().OnTaskProgress.Raise(fmt::format("{}_{}", task, detail), amount);
}

}  // namespace game
