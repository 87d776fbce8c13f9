#pragma once

#include "Prelude.h"
#include "engine/ui/RecyclingList.h"
#include "events/lifecycle/LiveEvent.h"
#include "events/task_event/TaskEventConfig.h"

namespace game {

class RemainingTimeText;
class EventBar;
class TaskEventAreYouSurePanel;
class EventHomeButton;
class TaskEventTaskCell;
class TaskEventTaskView;

namespace grants {
inline const GrantPlace kTaskEvent{WalletUpdateReason::weekly_task, "weekly_task", "weekly_task"};
}  // namespace grants

/// A task of a week that has ended, as it stood when the week was closed.
struct FinishedTaskRecord {
    TaskEventTaskData Task;
    /// Its place in the week's list.
    int Index = 0;
    int Progress = 0;
    bool Claimed = false;
    JSON_FIELDS(Task, Index, Progress, Claimed)
};

/// A week that ended with checkpoints still to claim, kept for its panel until the player leaves it. What those
/// checkpoints pay is owed from the week's close, lowest first; this is what the panel shows and how far the claims
/// have gone.
struct FinishedTaskWeek {
    int EventID = 0;
    int ListIndex = 0;
    std::vector<FinishedTaskRecord> Tasks;
    EventBarConfig Bar;
    int Total = 0;
    int LastClaimedCheckpoint = -1;
    /// Owed by an earlier week that was closed before its panel could show; paid and shown first.
    int OwedBefore = 0;
    JSON_FIELDS(EventID, ListIndex, Tasks, Bar, Total, LastClaimedCheckpoint, OwedBefore)
};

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

    /// A row has stored its points: they fly into the bar.
    void ClaimTask(const Ref<TaskEventTaskView>& row);
    /// That week's task at that place in its list, or nothing.
    const FinishedTaskRecord* FinishedTask(int index) const;
    /// Claims a done task of the week that has ended for its points, stored in this frame.
    void ClaimFinishedTask(int index);
    /// The close button: a week that has ended asks first while something is left to claim.
    void OnCloseTapped();
    /// Leaving the week that has ended gives up what it still owes.
    bool HasUnclaimedFinishedRewards() const;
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
    Ref<EventHomeButton> mainButton;
    Ref<Object> panel;
    Ref<Object> infoPanel;
    Ref<ui::Button> closeButton;
    Ref<ui::Button> infoButton;
    Ref<ui::Button> infoCloseButton;
    Ref<RemainingTimeText> countdown;
    /// Takes the countdown's place for a week that has ended.
    Ref<Object> finishedText;
    Ref<TaskEventAreYouSurePanel> areYouSurePanel;
    /// Bursts at the bar's icon as points land.
    Ref<Object> pointAddedParticle;
    /// The tasks' rows, only those in sight built, each bound to the task it shows.
    Ref<ui::RecyclingList> list;
    /// Builds a row of the list under its content.
    std::function<Ref<TaskEventTaskCell>(ui::Node content)> buildRow;
    /// Stands the bar and that many rows together in the middle of the room under the clock; rows that the room
    /// cannot hold scroll.
    std::function<void(int rows)> placeTasks;
    /// What the walkthrough shows in turn.
    Ref<Object> taskArea;
    Ref<Object> barArea;
    std::vector<TaskEventTaskProperties> taskProperties;

protected:
    void OnCreate() override;
    void OnTimeKnown() override;
    DateTime StoredEndDate() const override;
    void StoreEndDate(DateTime endDate) override;
    void StartNewEdition(DateTime oldEnd) override;
    /// What the edition that ended owes: its finished tasks are claimed for it and every checkpoint that their
    /// points reach is owed, in the frame of the reset.
    void FinishEdition(DateTime oldEnd) override;
    void CloseEdition() override;
    void OnRunning() override;
    bool AllowsActivity() const override { return CurrentList() != nullptr; }
    Routine RunStep() override;
    void OnLevelEnd(bool isWin) override;
    void OnEventOver() override;
    const GrantPlace& ClosedEditionGrant() const override { return grants::kTaskEvent; }
    /// The week that ended is shown in the panel, where its checkpoints are claimed one by one out of what it owes.
    Routine SettleClosedEdition() override;
    void Update() override;

private:
    void BuildRows();
    /// The tasks that the list shows: the finished week's while it is up.
    const std::vector<Ref<TaskEventTaskView>>& ShownRows() const;
    Ref<TaskEventTaskView> MakeTask(int index);
    void WireButtons();
    void InitializeBar(const EventBarConfig& config, int total, int lastClaimed);
    void ShowFinishedWeek();
    void LeaveFinishedWeek();
    void ClaimFinishedCheckpoint(int index);
    void StoreFinishedWeek() const;
    /// The points and the last claim that the bar shows: the finished week's while it is up.
    int ShownTotal() const;
    int ShownLastClaimed() const;
    void PlayPointAdded();
    void RecountBadge();
    /// The unclaimed tasks on the home button's badge, or its "!" for a chest to claim.
    void ShowBadge();
    void Refresh();
    /// The bar after a claim: the stored total, and the stored claims, each reached checkpoint after them claimable.
    void RefreshBar();
    Routine PresentClaimed();
    void StartTutorial();
    void SendStarted();

    /// The remote record, held for the run: the lists and the bar do not change until the next start.
    std::shared_ptr<TaskEventConfig> config_;
    std::vector<Ref<TaskEventTaskView>> rows_;
    std::optional<FinishedTaskWeek> finishedWeek_;
    std::vector<Ref<TaskEventTaskView>> finishedRows_;
    std::vector<RewardWrapperData> claimedRewards_;
    bool isNewEdition_ = false;
    bool forceLanded_ = false;
    bool firstTimeForceLandCheck_ = true;
    bool canCheckProgress_ = true;
    bool startedSent_ = false;
    bool presenting_ = false;
    bool tutorialRunning_ = false;
    bool running_ = false;
    bool buttonsWired_ = false;
    /// Claims whose points are still flying into the bar; the panel stays open until they land.
    int claimAnimations_ = 0;
    Vec3 barIconScale_{1};
    float playTimer_ = 0;
};

}  // namespace game
