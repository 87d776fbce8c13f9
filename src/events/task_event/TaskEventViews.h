#pragma once

#include "Prelude.h"
#include "art/Kit.h"
#include "events/task_event/TaskEventConfig.h"

namespace game {

class RewardUI;
class TaskEventManager;

class TaskEventTaskCell;

/// One task of the week: it counts its progress and is claimed for its points, and shows itself on the panel's row
/// that is bound to it while that row is in sight. Seats and buses count for the level being played and are stored
/// only when it is won.
class TaskEventTaskView : public Component {
public:
    void Initialize(Ref<TaskEventManager> manager, TaskEventTaskData data, int index);
    /// A task of the week that has ended, as the manager keeps it: it takes no progress, and its claim adds its
    /// points to that week's bar.
    void InitializeFinished(Ref<TaskEventManager> manager, TaskEventTaskData data, int index);
    void UpdateUI();
    /// From now on the row shows this task, until it is bound to another.
    void Bind(Ref<TaskEventTaskCell> cell);
    /// The row's claim button.
    void Claim();
    bool IsValid() const { return task_.has_value(); }
    bool IsCompleted() const { return IsValid() && currentProgress_ >= task_->target; }
    bool IsCompletedButNotClaimed() const { return IsCompleted() && !claimed_; }
    bool IsClaimed() const { return claimed_; }
    int Index() const { return index_; }
    const TaskEventTaskData& Data() const { return data_; }
    const std::optional<TaskEventTask>& Task() const { return task_; }
    /// A won level stores the seats or buses it counted.
    void CommitLevel(bool isWin);
    /// Stores that much more progress at once, short of nothing and up to the target; a claimed task takes none.
    void AddProgress(int amount);
    /// The row that shows it now, if any.
    Ref<TaskEventTaskCell> Cell() const;

private:
    void Read(Ref<TaskEventManager> manager, TaskEventTaskData data, int index);
    void OnProgress(const std::string& taskID, int amount);
    void Store(int progress);
    void Completed();
    int Stored() const;
    bool StoredClaimed() const;

    Ref<TaskEventManager> manager_;
    Ref<TaskEventTaskCell> cell_;
    TaskEventTaskData data_;
    std::optional<TaskEventTask> task_;
    std::string iconSprite_;
    std::string descriptionText_;
    int index_ = 0;
    int currentProgress_ = 0;
    int levelProgress_ = 0;
    bool claimed_ = false;
    bool finished_ = false;
};

/// A row of the panel's list, which shows whichever task it is bound to.
class TaskEventTaskCell : public Component {
public:
    /// What the row shows of its task.
    struct Look {
        std::string icon;
        std::string description;
        int points = 0;
        int progress = 0;
        int target = 0;
        bool claimed = false;
    };
    void Show(const Look& look);
    const Ref<TaskEventTaskView>& Task() const { return task_; }

    Ref<ui::Image> icon;
    Ref<ui::Text> description;
    Ref<kit::Bar> progress;
    Ref<ui::Text> progressText;
    Ref<ui::Text> collectibleCount;
    Ref<Object> collectible;
    Ref<ui::Button> claimButton;
    Ref<Object> completedIcon;

private:
    friend class TaskEventTaskView;
    void OnCreate() override;

    Ref<TaskEventTaskView> task_;
};

/// Asked when the player leaves a week that has ended with rewards still to claim: going back keeps the panel,
/// leaving gives them up.
class TaskEventAreYouSurePanel : public Component {
public:
    void Initialize(Ref<TaskEventManager> manager);
    void ShowPanel();
    bool IsOpen() const { return SceneObject()->IsActive(); }

    Ref<ui::Button> goBackButton;
    Ref<ui::Button> exitButton;

private:
    Ref<TaskEventManager> manager_;
};

}  // namespace game
