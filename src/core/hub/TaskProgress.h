#pragma once
// How every part of the game reports what a weekly task may count.

#include "Prelude.h"

namespace game {

/// The weekly tasks are on and have tasks left, as they answer once they are installed; false before.
bool AreTasksCounting();
/// How the weekly tasks answer `AreTasksCounting`; they register this when they are installed.
void SetTasksCounting(std::function<bool()> isCounting);
/// While the tasks count, raises `task` with the amount and, given a detail such as a colour's name,
/// "task_detail" with the same amount, for the tasks that ask for just that. Otherwise raises nothing.
void ReportTaskProgress(std::string_view task, int amount = 1, std::string_view detail = {});

}  // namespace game
