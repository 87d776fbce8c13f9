#pragma once

#include "Prelude.h"
#include "art/Kit.h"
#include "events/task_event/TaskEventConfig.h"

namespace game {

class RemainingTimeText;
class RewardUI;
class TaskEventManager;

/// One task of the panel: it counts its progress, shows it and is claimed for its points. Seats and buses count
/// for the level being played and are stored only when it is won.
class TaskEventTaskView : public Component {
public:
    void Initialize(Ref<TaskEventManager> manager, TaskEventTaskData data, int index);
    void UpdateUI();
    bool IsValid() const { return task_.has_value(); }
    bool IsCompleted() const { return IsValid() && currentProgress_ >= task_->target; }
    bool IsCompletedButNotClaimed() const { return IsCompleted() && !claimed_; }
    bool IsClaimed() const { return claimed_; }
    const TaskEventTaskData& Data() const { return data_; }
    const std::optional<TaskEventTask>& Task() const { return task_; }
    /// A won level stores the seats or buses it counted.
    void CommitLevel(bool isWin);
    /// Stores that much more progress at once, short of nothing and up to the target; a claimed task takes none.
    void AddProgress(int amount);

    Ref<ui::Image> icon;
    Ref<ui::Text> description;
    Ref<kit::Bar> progress;
    Ref<ui::Text> progressText;
    Ref<ui::Text> collectibleCount;
    Ref<Object> collectible;
    Ref<ui::Button> claimButton;
    Ref<Object> completedIcon;

private:
    void OnProgress(const std::string& taskID, int amount);
    void Claim();
    void Store(int progress);
    void Completed();
    int Stored() const;

    Ref<TaskEventManager> manager_;
    TaskEventTaskData data_;
    std::optional<TaskEventTask> task_;
    int index_ = 0;
    int currentProgress_ = 0;
    int levelProgress_ = 0;
    bool claimed_ = false;
};

/// The event's button on the home screen: its countdown, and a badge with the tasks to claim, or "!" for a
/// checkpoint to claim.
class TaskEventMainButton : public Component {
public:
    void Initialize(Ref<TaskEventManager> manager);
    void ShowButton();
    void CalculateUnclaimedTasks();

    Ref<ui::Button> button;
    Ref<RemainingTimeText> countdown;
    Ref<Object> badge;
    Ref<ui::Text> badgeLabel;

private:
    Ref<TaskEventManager> manager_;
};

}  // namespace game
