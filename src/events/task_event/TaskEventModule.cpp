/*
 * Describes the weekly tasks to the hub as one record of data and callbacks. The install callback
 * registers the manager as a service and builds its screens; the counting test and the cheats hold
 * no reference to it, but look it up by type when they are called, so they need install to have
 * run first.
 */
#include "events/task_event/TaskEventModule.h"

#include "core/config/RemoteValues.h"
#include "core/hub/TaskProgress.h"
#include "core/registry/AddService.h"
#include "core/registry/ServiceLocator.h"
#include "events/task_event/TaskEventLayout.h"
#include "events/task_event/TaskEventManager.h"
#include "events/task_event/TaskEventPrefs.h"
#include "flow/rewards/FlyRewardsManager.h"
#include "flow/rewards/RewardsLayout.h"

namespace game {
namespace {

// The tutorial flag and the list's index get writes of their own, so the walkthrough counts as
// unseen and the index is back at 0.
void Reset(const CheatNumbers&) {
    ResetTaskEventPrefs(RecordTaskKeys());
    TaskEventPrefs::SetTaskEventTutorialCompleted(false);
    TaskEventPrefs::SetTaskEventCurrentTasklistIndex(0);
}

}  // namespace

LiveEventModule TaskEventModule() {
    return {
        .name = "TaskEvent",
        .cheatCategory = "Task Event",
        .install =
            [] {
                // The fuel that a task earns flies into the event's bar, without its amount.
                AddFlyingKind(FlyRewardType::TaskEventTaskCollectible, FlyingIcon("Flying_fuel", "fuel", false));
                InstallTaskEvent(AddService<TaskEventManager>("TaskEventManager"));
                // Once every task and the last checkpoint are claimed the test fails, even while
                // the event still runs.
                SetTasksCounting([] {
                    const Ref<TaskEventManager> tasks = Service<TaskEventManager>();
                    return tasks->IsActive() && !tasks->IsEventCompleted();
                });
            },
        .turn = TurnOf<TaskEventManager>,
        .launchpadOrder = 9,
        .rewardTitleIcon = "check",
        .skipTutorial = [] { TaskEventPrefs::SetTaskEventTutorialCompleted(true); },
        .cheats = {{"TaskIndex"},
                   {"TaskProgress"},
                   {"TaskEventProgressTask",
                    [](const CheatNumbers& number) {
                        // The two number rows above have no action of their own; they supply the
                        // arguments here by name, so a renamed row must be renamed here too.
                        Service<TaskEventManager>()->ProgressTask(number("TaskIndex"), number("TaskProgress"));
                    }},
                   {"TaskEventCompleteTask",
                    [](const CheatNumbers& number) { Service<TaskEventManager>()->CompleteTask(number("TaskIndex")); }},
                   {"TaskEventSkipTutorial",
                    [](const CheatNumbers&) { TaskEventPrefs::SetTaskEventTutorialCompleted(true); }},
                   {"ResetPrefsTaskEvent", Reset}},
        .homeButton = "TaskEventButton",
        .remoteRecords = {{"task_event_config"}},
    };
}

}  // namespace game
