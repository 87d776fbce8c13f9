#pragma once

#include "Prelude.h"
#include "events/progress_bar/EventBar.h"
#include "events/task_event/TaskEventTaskType.h"
#include "flow/rewards/RewardData.h"

namespace game {

/// One task of a weekly list: what to do, written as in "SeatPassenger_Purple_5", and the points a claim adds.
struct TaskEventTaskData {
    std::string ID;
    int TaskCollectibleReward = 0;
    JSON_FIELDS(ID, TaskCollectibleReward)
};

struct TaskEventTaskList {
    std::vector<TaskEventTaskData> TaskDatas;
    JSON_FIELDS(TaskDatas)
};

/// The weekly lists, one of which is the week's, and the bar that their points fill.
struct TaskEventConfig {
    /// The remote record, or these defaults where there is none.
    static std::shared_ptr<TaskEventConfig> Remote();

    std::vector<TaskEventTaskList> Tasks = DefaultTasks();
    EventBarConfig BarConfig = DefaultBar();
    bool SessionStartForceLand = true;
    JSON_FIELDS(Tasks, BarConfig, SessionStartForceLand)

    static std::vector<TaskEventTaskList> DefaultTasks();
    static EventBarConfig DefaultBar();
    /// A checkpoint at the bar's start or below it, which would pay with no task done, is logged and the built-in bar
    /// used.
    void KeepSense();
};

/// What a task ID says, and the keys that it listens and is stored under.
struct TaskEventTask {
    TaskEventTaskType type{};
    /// The qualifier as written ("Any", "Pick-Passenger"); empty for a kind without one.
    std::string secondaryID;
    /// The progress ID that it counts, which also names its stored progress and claim.
    std::string taskKey;
    /// The kind and the qualifier as written, for analytics.
    std::string trackingKey;
    int target = 0;
};

/// Whether a kind of task names what it counts, as a colour or a booster.
bool HasQualifier(TaskEventTaskType type);
/// Nothing for an ID whose first part names no kind of task or whose last part is no count.
std::optional<TaskEventTask> ParseTask(std::string_view id);

/// How a task of that kind reads, with "{value1}" and "{value2}" where its qualifier and target go, and its icons.
struct TaskEventTaskProperties {
    TaskEventTaskType Type{};
    /// The icon of each qualifier as written; the first stands for any other.
    std::vector<std::pair<std::string, std::string>> TaskIcons;
    std::string TaskDescription;
};
/// The description of a task, with its target and its qualifier put in, and singulars for a target of 1.
std::string TaskDescription(const TaskEventTask& task, std::string description);

/// The stored keys of weekly tasks that the registered live events' records add (`LiveEventModule::taskKeys`).
std::vector<std::string> RecordTaskKeys();
/// Clears the stored progress and claim of every kind of task, under its name alone and with each of its qualifiers,
/// and of the keys that records add.
void ResetTaskStatus(const std::vector<std::string>& recordKeys);
/// Clears a week's progress as a new week starts: the end date, every task, the bar's points and the play time.
void ResetTaskEventPrefs(const std::vector<std::string>& recordKeys);

}  // namespace game
