/*
 * Carries a weekly task from reported progress to claimed points and draws it on a row that the
 * list reuses. Reports reach OnProgress, which holds a level's seats and buses back for
 * CommitLevel and sends the rest to Store; Store writes the preference, redraws and announces a
 * completed task. The stored values lead, and UpdateUI copies them into the cached progress and
 * claim, so every write has to be followed by it. A task and a row point at each other, and the
 * pair counts only while both links agree.
 */
#include "events/task_event/TaskEventViews.h"

#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "events/progress_bar/EventBar.h"
#include "events/task_event/TaskEventAnalytics.h"
#include "events/task_event/TaskEventManager.h"
#include "events/task_event/TaskEventPrefs.h"
#include "flow/rewards/RewardUI.h"

namespace game {

// Looks up the icon and the text once, so a redraw only passes them on. An ID that does not parse
// leaves `task_` empty: the task is then invalid, draws nothing and takes no progress.
void TaskEventTaskView::Read(Ref<TaskEventManager> manager, TaskEventTaskData data, int index) {
    manager_ = std::move(manager);
    data_ = std::move(data);
    index_ = index;
    task_ = ParseTask(data_.ID);
    if (!task_) return;
    iconSprite_ = manager_->GetTaskIcon(data_);
    descriptionText_ = TaskDescription(*task_, manager_->GetTaskProperties(task_->type).TaskDescription);
}

void TaskEventTaskView::InitializeFinished(Ref<TaskEventManager> manager, TaskEventTaskData data, int index) {
    // Has to be set before UpdateUI, because Stored and StoredClaimed choose by it between the
    // manager's record and the preferences.
    finished_ = true;
    Read(std::move(manager), std::move(data), index);
    UpdateUI();
}

void TaskEventTaskView::Initialize(Ref<TaskEventManager> manager, TaskEventTaskData data, int index) {
    Read(std::move(manager), std::move(data), index);
    // Without a parsed task no listener is added, which is why OnProgress may use `task_`
    // unchecked.
    if (!task_) return;
    Hub().OnTaskEventTaskProgress.Add(this, &TaskEventTaskView::OnProgress);
    // A level's seats and buses count from its start, and not after it was given up.
    Hub().OnLaunchPadVisible.Add(this, [this](bool isVisible) {
        if (!isVisible) levelProgress_ = 0;
    });
    Hub().OnLevelFailedGiveUp.Add(this, [this] { levelProgress_ = 0; });
    UpdateUI();
}

// For a running week this uses `task_` unchecked, so callers test it first.
int TaskEventTaskView::Stored() const {
    if (finished_) {
        const FinishedTaskRecord* record = manager_->FinishedTask(index_);
        return record ? record->Progress : 0;
    }
    return TaskEventPrefs::GetTaskEventCurrentTaskProgress(task_->taskKey);
}

bool TaskEventTaskView::StoredClaimed() const {
    if (finished_) {
        const FinishedTaskRecord* record = manager_->FinishedTask(index_);
        // A missing record reads as claimed, with a progress of 0, so its row offers no claim.
        return !record || record->Claimed;
    }
    return TaskEventPrefs::GetTaskEventIsTaskClaimed(task_->taskKey);
}

Ref<TaskEventTaskCell> TaskEventTaskView::Cell() const {
    // `cell_` may since have been bound to another task. The row's own link decides, so a former
    // task does not draw over the new one.
    return cell_ && cell_->task_.Get() == this ? cell_ : Ref<TaskEventTaskCell>();
}

// Both links are set before UpdateUI, which draws through Cell. The button is named after the
// task's place and not the row's, so the task at index 2 is claimed by "TaskClaim2" on whichever
// row it shows.
void TaskEventTaskView::Bind(Ref<TaskEventTaskCell> cell) {
    cell_ = std::move(cell);
    cell_->task_ = this;
    cell_->claimButton->SceneObject()->SetName(fmt::format("TaskClaim{}", index_));
    UpdateUI();
}

void TaskEventTaskView::UpdateUI() {
    if (!task_) return;
    // The caches are refreshed even with no row in sight, since IsCompleted and Claim rely on
    // them.
    currentProgress_ = Stored();
    claimed_ = StoredClaimed();
    if (const Ref<TaskEventTaskCell> cell = Cell()) {
        cell->Show({.icon = iconSprite_,
                    .description = descriptionText_,
                    .points = data_.TaskCollectibleReward,
                    .progress = currentProgress_,
                    .target = task_->target,
                    .claimed = claimed_});
    }
}

void TaskEventTaskCell::OnCreate() {
    claimButton->onClick.Add(this, [this] {
        if (task_ && task_->Cell().Get() == this) task_->Claim();
    });
}

void TaskEventTaskCell::Show(const Look& look) {
    // At 3 of 5 the bar shows, filled to 0.6; at 5 of 5 the claim button takes over; once claimed,
    // the completed icon replaces the points.
    const bool ready = look.progress >= look.target && !look.claimed;
    icon->sprite = look.icon;
    description->SetText(look.description);
    collectibleCount->SetText(fmt::to_string(look.points));
    progressText->SetText(fmt::format("{}/{}", look.progress, look.target));
    // A target of 0 counts as full, which avoids a division by zero.
    progress->SetFill(look.target > 0 ? std::min(1.f, float(look.progress) / float(look.target)) : 1);
    progress->SceneObject()->SetActive(look.progress < look.target);
    claimButton->SceneObject()->SetActive(ready);
    completedIcon->SetActive(look.claimed);
    collectible->SetActive(!look.claimed);
}

void TaskEventTaskView::OnProgress(const std::string& taskID, int amount) {
    if (!manager_->IsActive() || !manager_->CanCheckProgress() || taskID != task_->taskKey || claimed_) return;
    // A task that has reached its target takes no more reports, so they cannot announce its
    // completion again.
    if (Stored() >= task_->target) return;
    if (task_->type == TaskEventTaskType::SeatPassenger || task_->type == TaskEventTaskType::BusFilled) {
        levelProgress_ += amount;
        return;
    }
    Store(Stored() + amount);
}

void TaskEventTaskView::CommitLevel(bool isWin) {
    if (!task_ || (task_->type != TaskEventTaskType::SeatPassenger && task_->type != TaskEventTaskType::BusFilled)) {
        return;
    }
    // The count is emptied before any return, so a lost level leaves nothing for the next. With 10
    // stored and 6 counted, a win stores 16 and a loss keeps 10.
    const int counted = std::exchange(levelProgress_, 0);
    if (!isWin || claimed_ || counted <= 0 || Stored() >= task_->target) return;
    Store(Stored() + counted);
}

void TaskEventTaskView::AddProgress(int amount) {
    if (!task_ || claimed_) return;
    // Added in 64 bits, so a huge amount cannot overflow before it is clamped. With a target of
    // 20, 18 plus 5 gives 20, and 18 minus 30 gives 0.
    const int64_t progress = std::clamp<int64_t>(int64_t(Stored()) + amount, 0, task_->target);
    if (progress != Stored()) Store(int(progress));
}

void TaskEventTaskView::Store(int progress) {
    TaskEventPrefs::SetTaskEventCurrentTaskProgress(task_->taskKey, progress);
    // Reads the new value back first, so the task already counts as completed when the manager
    // hears of it.
    UpdateUI();
    if (progress >= task_->target) Completed();
}

void TaskEventTaskView::Completed() {
    TrackTaskEventQuestCompleted(task_->trackingKey, manager_->EventID(), index_, task_->target, manager_->ListIndex());
    manager_->TaskCompleted();
}

void TaskEventTaskView::Claim() {
    manager_->bar->CloseAllCheckPointInfoPanels();
    // A second tap ends here, since the first one's UpdateUI has set the cached claim.
    if (!IsCompletedButNotClaimed()) return;
    if (finished_) {
        manager_->ClaimFinishedTask(index_);
    } else {
        // The points and the claim are stored together, in this frame.
        TaskEventPrefs::SetTaskEventTotalCollectibleCount(TaskEventPrefs::GetTaskEventTotalCollectibleCount() +
                                                          data_.TaskCollectibleReward);
        TaskEventPrefs::SetTaskEventIsTaskClaimed(task_->taskKey, true);
        TrackTaskEventQuestClaimed(task_->trackingKey, manager_->EventID(), index_, task_->target,
                                   manager_->ListIndex());
    }
    UpdateUI();
    manager_->ClaimTask(this);
}

void TaskEventAreYouSurePanel::Initialize(Ref<TaskEventManager> manager) {
    manager_ = std::move(manager);
    goBackButton->onClick.Add(this, [this] { SceneObject()->SetActive(false); });
    // Both buttons hide this question; only leaving goes on to close the event's panel.
    exitButton->onClick.Add(this, [this] {
        SceneObject()->SetActive(false);
        manager_->HidePanel();
    });
}

void TaskEventAreYouSurePanel::ShowPanel() {
    // Its card springs in as it shows.
    SceneObject()->SetActive(true);
}

}  // namespace game
