#pragma once
// How every part of the game reports what a weekly task may count.

#include "Prelude.h"

namespace game {

/// The task event is on and has tasks left, as the task event answers once it is installed; false before.
bool IsTaskEventRunning();
/// How the task event answers `IsTaskEventRunning`; it registers this when it is installed.
void SetTaskEventRunning(std::function<bool()> isRunning);
/// While the task event runs, raises `task` with the amount and, given a detail such as a colour's name,
/// "task_detail" with the same amount, for the tasks that ask for just that. Otherwise raises nothing.
void ReportTaskProgress(std::string_view task, int amount = 1, std::string_view detail = {});

}  // namespace game
