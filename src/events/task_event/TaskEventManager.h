#pragma once

#include "Prelude.h"
#include "events/lifecycle/LiveEvent.h"
#include "events/task_event/TaskEventConfig.h"

namespace game {

class RemainingTimeText;
class EventBar;
class TaskEventMainButton;
class TaskEventTaskView;

/// The weekly list of tasks. Tasks count what the rest of the game reports while the event runs; a finished task is
/// claimed for points that fill the bar, and each checkpoint of the bar pays its rewards when it is claimed. Points
/// and rewards are stored and paid in the frame of the claim; the reward panel shows the rewards when the panel
/// closes.
class TaskEventManager : public LiveEvent {
public:
    TaskEventManager() : LiveEvent(RemoteEventType::TaskEvent) {}

    bool IsActive() const { return IsEventActive(); }
    /// Every task is claimed and so is the bar's last checkpoint.
    bool IsEventCompleted() const;
    /// Rows take progress.
    bool CanCheckProgress() const { return canCheckProgress_; }
    /// Tasks done and not claimed, in list order.
    std::vector<Ref<TaskEventTaskView>> UnclaimedTasks() const;
    /// Checkpoints that the claimed points reach and that are not yet claimed.
    int ClaimableCheckpointCount() const;
    std::shared_ptr<TaskEventConfig> Config() const;
    /// The week's list, or nothing when the lists are empty.
    const TaskEventTaskList* CurrentList() const;
    int EventID() const;
    int ListIndex() const;
    const TaskEventTaskProperties& GetTaskProperties(TaskEventTaskType type) const;
    std::string GetTaskIcon(const TaskEventTaskData& task) const;

    /// A row has stored its points.
    void ClaimTask(const Ref<TaskEventTaskView>& row);
    /// A row's stored progress reached its target.
    void TaskCompleted();
    /// Adds progress to the task at that place of the list, the place kept within the list; nothing while the event
    /// does not run.
    void ProgressTask(int index, int amount);
    /// Completes the task at that place of the list in the same way.
    void CompleteTask(int index);
    /// Claims the bar's checkpoints up to this one, lowest first.
    void ClaimCheckpoint(int index);
    void ShowPanel(bool fromButton);
    void HidePanel();
    bool IsPanelOpen() const;
    /// The first-time walkthrough of the button, the tasks, the bar and the info popup runs.
    bool IsTutorialRunning() const { return tutorialRunning_; }

    Ref<EventBar> bar;
    Ref<TaskEventMainButton> mainButton;
    Ref<Object> panel;
    Ref<Object> infoPanel;
    Ref<ui::Button> closeButton;
    Ref<ui::Button> infoButton;
    Ref<ui::Button> infoCloseButton;
    Ref<RemainingTimeText> countdown;
    /// Builds the row of the task at that place in the list.
    std::function<Ref<TaskEventTaskView>(int index)> buildRow;
    /// What the walkthrough shows in turn.
    Ref<Object> taskArea;
    Ref<Object> barArea;
    std::vector<TaskEventTaskProperties> taskProperties;

protected:
    void OnTimeKnown() override;
    DateTime StoredEndDate() const override;
    void StoreEndDate(DateTime endDate) override;
    void StartNewEdition(DateTime oldEnd) override;
    void CloseEdition() override;
    void OnRunning() override;
    bool AllowsActivity() const override { return CurrentList() != nullptr; }
    Routine RunStep() override;
    void OnLevelEnd(bool isWin) override;
    void OnEventOver() override;
    const GrantPlace& ClosedEditionGrant() const override { return grants::kTaskEvent; }
    void Update() override;

private:
    /// What the edition that ended owes: its finished tasks are claimed for it and every checkpoint that their
    /// points reach is owed, in the frame of the reset.
    void CloseOldEdition(DateTime oldEnd);
    void BuildRows();
    void Refresh();
    /// The bar after a claim: the stored total, and the stored claims, each reached checkpoint after them claimable.
    void RefreshBar();
    Routine PresentClaimed();
    void StartTutorial();
    void SendStarted();

    /// The remote record, held for the run: the lists and the bar do not change until the next start.
    std::shared_ptr<TaskEventConfig> config_;
    std::vector<Ref<TaskEventTaskView>> rows_;
    std::vector<RewardWrapperData> claimedRewards_;
    bool isNewEdition_ = false;
    bool forceLanded_ = false;
    bool firstTimeForceLandCheck_ = true;
    bool canCheckProgress_ = true;
    bool startedSent_ = false;
    bool presenting_ = false;
    bool tutorialRunning_ = false;
    float playTimer_ = 0;
};

}  // namespace game
