#pragma once

#include "Prelude.h"
#include "core/storage/StoredValue.h"

namespace game {

/// The task event's stored progress; a task's keys end in its id. Players' devices hold these keys, odd spellings
/// and all.
class TaskEventPrefs {
public:
    using Text = std::string_view;

    PREFERENCE(DateTime, TaskEventStartDate, "task_event_start_date")
    PREFERENCE(DateTime, TaskEventEndDate, "task_event_end_date")
    PREFERENCE_BY(Text, int, TaskEventCurrentTaskProgress, "task_event_task_current_progress_{}")
    PREFERENCE_BY(Text, bool, TaskEventIsTaskClaimed, "task_event_task_is_claimed_{}")
    PREFERENCE(int, TaskEventTotalCollectibleCount, "task_event_total_collectible_")
    PREFERENCE(int, TaskEventLastClaimedCheckpointIndex, "task_event_bar_last_claim_checkpoint_index_", -1)
    PREFERENCE(int, TaskEventCurrentTasklistIndex, "task_event_current_tasklist_index")
    PREFERENCE(bool, TaskEventLastEventFinished, "task_event_last_event_finished")
    PREFERENCE(int, TaskEventCurrentPlayTimeSecond, "task_event_play_time_seconds")
    PREFERENCE(bool, TaskEventTutorialCompleted, "task_event_tutorial_completed")
    PREFERENCE(int, TaskEventEventID, "task_event_event_id")
};

}  // namespace game
