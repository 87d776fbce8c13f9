/*
 * Runs a weekly event: play fills tasks, claimed tasks add points, and points open checkpoint
 * rewards on a bar. Callbacks from the hub report what happened on the board, and the running
 * edition lives in the stored prefs and in `rows_`. When an edition ends still owing rewards,
 * FinishEdition copies it into one stored record before the prefs are reset, and
 * SettleClosedEdition later shows that record as `finishedWeek_`. The same panel, list and bar
 * serve both, so showing and claiming branch on whether `finishedWeek_` is set. Claims are stored
 * at once, while `claimedRewards_` gathers what PresentClaimed shows after the panel closes.
 */
#include "events/task_event/TaskEventManager.h"

#include "aids/tutorials/TutorialPanel.h"
#include "board/buses/Bus.h"
#include "board/passengers/Passenger.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/DeveloperGate.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/StoredValue.h"
#include "core/time/RemainingTimeText.h"
#include "core/time/TamsikTime.h"
#include "events/progress_bar/EventBar.h"
#include "events/task_event/TaskEventAnalytics.h"
#include "events/task_event/TaskEventPrefs.h"
#include "events/task_event/TaskEventViews.h"
#include "events/task_event/TaskProgress.h"
#include "flow/launchpad/EventHomeButton.h"
#include "flow/rewards/FlyRewardsManager.h"
#include "flow/rewards/RewardPanel.h"

namespace game {

using Stored = TaskEventPrefs;

namespace {

// Seconds between two counts of play time, and also the amount each count adds. It has to divide
// 60 evenly, because Update looks for whole minutes: twelve counts of 5 make exactly 60.
constexpr float kTimerCheckInterval = 5;
constexpr std::string_view kDay = "yyyy-MM-dd";
// Holds the FinishedTaskWeek as JSON from the end of an edition until its panel is left, and is
// then overwritten with an empty string.
constexpr std::string_view kFinishedWeekKey = "task_event_finished_week";
/// A claim flies no more icons than this into the bar.
constexpr int kMaxFlyingPoints = 6;

/// Each task's stored progress and claim, read without its row.
bool IsDone(const TaskEventTask& task) {
    // Compares with `>=`, so progress that overshoots the target still counts as done.
    return Stored::GetTaskEventCurrentTaskProgress(task.taskKey) >= task.target;
}

}  // namespace

// Gives the snapshot once OnTimeKnown has taken it, and the remote config before that. Code that
// keeps a reference into the result must hold the pointer in a local for as long, as FinishEdition
// does, or copy the data, as ClaimCheckpoint does.
std::shared_ptr<TaskEventConfig> TaskEventManager::Config() const {
    return config_ ? config_ : TaskEventConfig::Remote();
}

void TaskEventManager::OnCreate() {
    LiveEvent::OnCreate();
    // The board tells what happened on it; the tasks make their own kinds of it.
    GamePlayActions& hub = Hub();
    hub.OnPassengerSeated.Add(this, [](Ref<Passenger> passenger) {
        ReportTask(TaskEventTaskType::SeatPassenger, ToString(passenger->ColorType()));
    });
    hub.OnBusFilled.Add(this,
                        [](Ref<Bus> bus) { ReportTask(TaskEventTaskType::BusFilled, ToString(bus->ColorType())); });
    hub.OnKeptPlaying.Add(this, [] { ReportTask(TaskEventTaskType::UseKeepPlaying); });
    // A level given up ends the run of wins in a row while the event runs; one that the last session left unfinished
    // ends it whether the event runs or not.
    hub.OnLevelFailedGiveUp.Add(this, [] {
        if (!AreTasksCounting()) return;
        Stored::SetTaskEventCurrentTaskProgress(ToString(TaskEventTaskType::CompleteLevelsConsecutive), 0);
    });
    hub.OnUnfinishedLevelCounted.Add(this, [] {
        Stored::SetTaskEventCurrentTaskProgress(ToString(TaskEventTaskType::CompleteLevelsConsecutive), 0);
    });
}

void TaskEventManager::OnTimeKnown() {
    // From here on Config() returns this same object, so a remote change can't swap the lists
    // under rows that are already built.
    config_ = Config();
}

// Null until the snapshot is taken or when it has no lists. The pointer reaches into `config_` and
// is good only as long as that object is.
const TaskEventTaskList* TaskEventManager::CurrentList() const {
    if (!config_ || config_->Tasks.empty()) return nullptr;
    return &config_->Tasks[size_t(ListIndex())];
}

int TaskEventManager::ListIndex() const {
    // A remote change may have shortened the lists since the index was stored.
    const int lists = int(Config()->Tasks.size());
    if (lists == 0) return 0;
    const int stored = Stored::GetTaskEventCurrentTasklistIndex();
    // The second modulo brings a negative index back into range. With 4 lists, a stored 6 gives 2,
    // and a stored -1 gives -1 + 4 = 3.
    return ((stored % lists) + lists) % lists;
}

int TaskEventManager::EventID() const {
    return Stored::GetTaskEventEventID();
}

DateTime TaskEventManager::StoredEndDate() const {
    return Stored::GetTaskEventEndDate();
}

void TaskEventManager::StoreEndDate(DateTime endDate) {
    Stored::SetTaskEventEndDate(endDate);
}

void TaskEventManager::StartNewEdition(DateTime /*oldEnd*/) {
    Stored::SetTaskEventStartDate(StartDate());
    // Makes RunStep open the panel by itself even when the config doesn't ask for it, and lets
    // ShowPanel report the start of the event.
    isNewEdition_ = true;
}

void TaskEventManager::CloseEdition() {
    FinishStoredEdition();
}

// Closes the books on the stored edition. Everything about it, from the totals to the ID used for
// tracking, must be read before the prefs are reset and the new ID and list index are written near
// the end.
void TaskEventManager::FinishEdition(DateTime oldEnd) {
    const auto config = Config();
    FinishedTaskWeek ended{.EventID = EventID(),
                           .ListIndex = ListIndex(),
                           .Bar = config->BarConfig,
                           .Total = Stored::GetTaskEventTotalCollectibleCount(),
                           .LastClaimedCheckpoint = Stored::GetTaskEventLastClaimedCheckpointIndex()};
    // The points the player could still reach by claiming every finished task. With 30 points
    // stored and one done but unclaimed task worth 10, it becomes 40, so a checkpoint at 40 is
    // owed although the bar stands at 30.
    int reachable = ended.Total;
    int complete = 0;
    if (!config->Tasks.empty()) {
        const std::vector<TaskEventTaskData>& list = config->Tasks[size_t(ListIndex())].TaskDatas;
        for (int index = 0; index < int(list.size()); ++index) {
            // A task whose ID can't be parsed is left out, but the others keep their place in the
            // config list as Index. Index can therefore have gaps and must not be used as a
            // position in `ended.Tasks`.
            const std::optional<TaskEventTask> task = ParseTask(list[size_t(index)].ID);
            if (!task) continue;
            // The reference points into the vector, so it may only be used until the next
            // emplace_back, which can move the elements.
            const FinishedTaskRecord& record = ended.Tasks.emplace_back(
                FinishedTaskRecord{.Task = list[size_t(index)],
                                   .Index = index,
                                   .Progress = Stored::GetTaskEventCurrentTaskProgress(task->taskKey),
                                   .Claimed = Stored::GetTaskEventIsTaskClaimed(task->taskKey)});
            if (!IsDone(*task)) continue;
            ++complete;
            if (!record.Claimed) reachable += record.Task.TaskCollectibleReward;
        }
    }
    const int tasks = int(ended.Tasks.size());
    // What the week's checkpoints pay once its done tasks are claimed is owed now; its panel claims it.
    const std::vector<EventBarCheckpointData>& points = ended.Bar.CheckPointDatas;
    std::vector<RewardWrapperData> owed;
    // Starts just above the last claimed checkpoint, so nothing already paid is owed again. The
    // rewards go in lowest first, the order in which ClaimFinishedCheckpoint later takes them.
    for (int i = ended.LastClaimedCheckpoint + 1; i < int(points.size()); ++i) {
        if (points[size_t(i)].Value <= reachable) owed.push_back(points[size_t(i)].RewardData);
    }
    // With nothing owed no record is written, and one stored by an earlier week stays as it is.
    if (!owed.empty()) {
        // What a week before this one still owes, never shown, keeps its place at the head.
        ended.OwedBefore = int(OwedRewards().size());
        // Must follow the count above, which would otherwise include this week's rewards. With 2
        // already owed and 3 added here, OwedBefore is 2 and this week's rewards begin at the
        // third place.
        Owe(std::move(owed));
        WriteStored(kFinishedWeekKey, ToJson(ended));
    }
    // The last value is the share of tasks done, claimed or not: 3 of 4 gives 0.75. A list without
    // usable tasks reports 0 instead of dividing by zero.
    TrackTaskEventFinished(Stored::GetTaskEventStartDate().ToString(kDay), oldEnd.ToString(kDay), EventID(),
                           ListIndex(), tasks > 0 ? double(complete) / double(tasks) : 0);
    Stored::SetTaskEventLastEventFinished(false);
    ResetTaskEventPrefs(RecordTaskKeys());

    // The next edition's list is the week's.
    const DateTime now = TamsikTime::Instance()->NowTime(Entry()->UseLocalTime);
    const DateTime reference(2025, 2, 3, Entry()->StartHour, 0, 0);
    // The absolute value keeps the week number, and so the list index, from going negative if the
    // clock stands before the reference day.
    const int days = std::abs(int((now - reference).TotalDays()));
    // Whole weeks only: 37 days make week 5, so the event ID becomes 6, and with 4 lists the index
    // becomes 5 % 4 = 1.
    const int week = days / 7;
    Stored::SetTaskEventEventID(week + 1);
    Stored::SetTaskEventCurrentTasklistIndex(config->Tasks.empty() ? 0 : week % int(config->Tasks.size()));
}

void TaskEventManager::OnRunning() {
    // Leaving here keeps `running_` false, so RecountBadge and LeaveFinishedWeek don't touch the
    // button or set up a bar for an edition that has no tasks.
    if (!CurrentList()) {
        Log::Warning("The task event has no lists of tasks and stays idle");
        mainButton->SceneObject()->SetActive(false);
        return;
    }
    running_ = true;
    WireButtons();
    // Comes before the button is started, because its `wanted` test calls IsEventCompleted, which
    // would find no unclaimed task in an empty `rows_`.
    BuildRows();
    countdown->Initialize(Entry()->UseLocalTime);
    countdown->SetEndTime("task_event_remaining_", EndDate(), [this] { EventOver(); });
    InitializeBar(Config()->BarConfig, Stored::GetTaskEventTotalCollectibleCount(),
                  Stored::GetTaskEventLastClaimedCheckpointIndex());
    mainButton->OnTap([this] {
        // A tap is refused until the launchpad steps are completed, except during a tutorial,
        // since this event's own tutorial waits for exactly this tap.
        if (!LaunchpadStepsCompleted() && !IsTutorialRunning()) return false;
        TrackTaskEventButtonTapped(EventID(), ListIndex());
        ShowPanel(true);
        return true;
    });
    mainButton->Run(
        "task_event_main_button", EndDate(), Entry()->UseLocalTime,
        {.wanted = [this] { return IsActive() && !IsEventCompleted(); }, .update = [this] { ShowBadge(); }});
    canCheckProgress_ = true;
    // After a finished week's panel has used up this turn, leaving the launchpad clears
    // `forceLanded_`, so RunStep can open the new week's panel next time. RunStep drops the flag
    // when it opens the panel itself, so later departures don't open it again.
    Hub().OnLaunchPadVisible.Add(this, [this](bool isVisible) {
        if (!isVisible && firstTimeForceLandCheck_ && IsActive()) {
            firstTimeForceLandCheck_ = false;
            forceLanded_ = false;
        }
    });
}

void TaskEventManager::WireButtons() {
    // Both OnRunning and ShowFinishedWeek call this, and either may come first. The exchange lets
    // the handlers be added once, so a tap doesn't run them twice.
    if (std::exchange(buttonsWired_, true)) return;
    // Read before any pulse has played. PlayPointAdded changes the icon's scale, and a value read
    // in the middle of a pulse would become the new resting size.
    barIconScale_ = bar->eventIcon->LocalScale();
    closeButton->onClick.Add(this, &TaskEventManager::OnCloseTapped);
    infoButton->onClick.Add(this, [this] {
        // The tutorial opens the info panel itself and ends when that closes, so the button stays
        // out of its way.
        if (tutorialRunning_) return;
        infoPanel->SetActive(true);
        TrackTaskEventInfoOpened(EventID(), ListIndex());
    });
    infoCloseButton->onClick.Add(this, [this] {
        infoPanel->SetActive(false);
        TrackTaskEventInfoClosed(EventID(), ListIndex());
    });
    areYouSurePanel->Initialize(this);
    list->makeRow = [this](Ref<Object> content) { return Instantiate(buildRow, ui::Node(content))->SceneObject(); };
    list->bindRow = [this](Ref<Object> object, int index) {
        const std::vector<Ref<TaskEventTaskView>>& rows = ShownRows();
        // The list's count and ShownRows() change at different moments when the panel switches
        // between weeks, so the index is checked before use.
        if (index < int(rows.size())) rows[size_t(index)]->Bind(object->Find<TaskEventTaskCell>());
    };
}

void TaskEventManager::InitializeBar(const EventBarConfig& config, int total, int lastClaimed) {
    bar->Initialize(
        config, total, lastClaimed,
        [this](Ref<EventBarCheckpoint> checkpoint, const RewardWrapperData&) { ClaimCheckpoint(checkpoint->Index()); },
        false, false);
    for (const Ref<EventBarCheckpoint>& checkpoint : bar->Checkpoints()) {
        checkpoint->claimButton->SceneObject()->SetName(fmt::format("TaskCheckpointClaim{}", checkpoint->Index()));
    }
}

// Runs through what closed editions left behind: first the rewards of weeks that never had a
// panel, then the last finished week in its own panel. Without a record or anything owed, it falls
// back to the common handling of live events.
Routine TaskEventManager::SettleClosedEdition() {
    std::optional<FinishedTaskWeek> week = ReadStoredRecord<FinishedTaskWeek>(kFinishedWeekKey);
    if (week && week->OwedBefore > 0) {
        // An earlier week's rewards, which never had their panel: paid and shown as the reward panel shows any.
        std::vector<RewardWrapperData> earlier = PayOwed(size_t(week->OwedBefore));
        // Zeroed and stored before the wait below. If the game quit during the reward panel with
        // the old count still stored, the next start would take that many more from the head,
        // which by then are this week's own rewards.
        week->OwedBefore = 0;
        WriteStored(kFinishedWeekKey, ToJson(*week));
        if (!earlier.empty())
            co_await Service<RewardPanel>()->GiveRewardRoutine("REWARDS", std::move(earlier), {}, true);
    }
    if (!week || OwedRewards().empty()) {
        if (week) WriteStored(kFinishedWeekKey, std::string());
        // What is owed without a week to show it with is paid and shown as any event's.
        co_await LiveEvent::SettleClosedEdition();
        co_return;
    }
    // The earlier rewards are gone by now, so the head of what is owed belongs to this week's
    // lowest unclaimed checkpoint. ClaimFinishedCheckpoint relies on that.
    finishedWeek_ = std::move(week);
    ShowFinishedWeek();
    co_await Until([this] { return !IsPanelOpen() && !areYouSurePanel->IsOpen() && !presenting_; });
}

void TaskEventManager::ShowFinishedWeek() {
    WireButtons();
    // The week's panel opens by itself in its place this run; the new week's waits for the next turn.
    forceLanded_ = true;
    firstTimeForceLandCheck_ = true;
    // The rows are built from the record, because the prefs behind the ordinary rows were reset
    // when the edition finished.
    for (const FinishedTaskRecord& record : finishedWeek_->Tasks) {
        const Ref<TaskEventTaskView> row = MakeTask(record.Index);
        row->InitializeFinished(this, record.Task, record.Index);
        finishedRows_.push_back(row);
    }
    list->SetCount(int(finishedRows_.size()));
    InitializeBar(finishedWeek_->Bar, finishedWeek_->Total, finishedWeek_->LastClaimedCheckpoint);
    countdown->SceneObject()->Parent()->SetActive(false);
    finishedText->SetActive(true);
    ShowPanel(false);
}

// Brings the panel back from the finished week to the running one. HidePanel calls it after
// tracking the close, which still needs the week's ID.
void TaskEventManager::LeaveFinishedWeek() {
    // Whatever is still owed is given up: the player chose to leave it.
    ForgoOwed();
    WriteStored(kFinishedWeekKey, std::string());
    // Must come before the list is counted again, because ShownRows() picks its rows by whether
    // this is set.
    finishedWeek_.reset();
    for (const Ref<TaskEventTaskView>& row : std::exchange(finishedRows_, {})) row->SceneObject()->Destroy();
    countdown->SceneObject()->Parent()->SetActive(true);
    finishedText->SetActive(false);
    list->SetCount(int(rows_.size()));
    // Without a running edition there is no bar or button to restore.
    if (!running_) return;
    InitializeBar(Config()->BarConfig, Stored::GetTaskEventTotalCollectibleCount(),
                  Stored::GetTaskEventLastClaimedCheckpointIndex());
    mainButton->Refresh();
}

// Searches by Index, since left-out tasks make it differ from the position: if task 1 was left
// out, position 1 holds task 2. Gives null when no finished week is shown or the task isn't in it,
// and the pointer ends with LeaveFinishedWeek.
const FinishedTaskRecord* TaskEventManager::FinishedTask(int index) const {
    if (!finishedWeek_) return nullptr;
    const auto found = std::ranges::find(finishedWeek_->Tasks, index, &FinishedTaskRecord::Index);
    return found == finishedWeek_->Tasks.end() ? nullptr : &*found;
}

void TaskEventManager::ClaimFinishedTask(int index) {
    if (!finishedWeek_) return;
    const auto found = std::ranges::find(finishedWeek_->Tasks, index, &FinishedTaskRecord::Index);
    // A second claim stops here, so the points are added once.
    if (found == finishedWeek_->Tasks.end() || found->Claimed) return;
    const std::optional<TaskEventTask> task = ParseTask(found->Task.ID);
    if (!task || found->Progress < task->target) return;
    // The points and the claim are stored together, in this frame.
    found->Claimed = true;
    // Only the bar's total grows. What the week owes stays the same, because FinishEdition already
    // counted this task's points when it worked out the checkpoints.
    finishedWeek_->Total += found->Task.TaskCollectibleReward;
    StoreFinishedWeek();
    TrackTaskEventQuestClaimed(task->trackingKey, finishedWeek_->EventID, index, task->target,
                               finishedWeek_->ListIndex);
}

// Needs `finishedWeek_` to be set, which ClaimCheckpoint checks before calling.
void TaskEventManager::ClaimFinishedCheckpoint(int index) {
    FinishedTaskWeek& week = *finishedWeek_;
    const std::vector<EventBarCheckpointData>& points = week.Bar.CheckPointDatas;
    // Lowest first: each claim pays the head of what the week owes, in the frame that stores the claim.
    for (int i = week.LastClaimedCheckpoint + 1; i <= index && i < int(points.size()); ++i) {
        // Measured against claimed points only. A checkpoint that is owed thanks to an unclaimed
        // task stays shut until that task is claimed.
        if (points[size_t(i)].Value > week.Total) break;
        std::vector<RewardWrapperData> paid = PayOwed(1);
        // Nothing left to pay ends the loop before the index moves, so no checkpoint is marked as
        // claimed without its reward.
        if (paid.empty()) break;
        week.LastClaimedCheckpoint = i;
        for (const RewardData& reward : paid.front().Rewards) {
            TrackTaskEventRewardClaimed(reward.ID, week.EventID, i, reward.Amount, week.ListIndex);
        }
        claimedRewards_.push_back(std::move(paid.front()));
    }
    StoreFinishedWeek();
    RefreshBar();
}

void TaskEventManager::StoreFinishedWeek() const {
    if (finishedWeek_) WriteStored(kFinishedWeekKey, ToJson(*finishedWeek_));
}

bool TaskEventManager::HasUnclaimedFinishedRewards() const {
    // What is owed includes checkpoints that still wait for a task to be claimed, so closing asks
    // for confirmation in that case too.
    return finishedWeek_ && !OwedRewards().empty();
}

void TaskEventManager::OnCloseTapped() {
    // While points are flying the panel stays open, as the bar they fly into is part of it.
    if (tutorialRunning_ || claimAnimations_ > 0) return;
    if (HasUnclaimedFinishedRewards()) {
        areYouSurePanel->ShowPanel();
        return;
    }
    HidePanel();
}

int TaskEventManager::ShownTotal() const {
    return finishedWeek_ ? finishedWeek_->Total : Stored::GetTaskEventTotalCollectibleCount();
}

int TaskEventManager::ShownLastClaimed() const {
    return finishedWeek_ ? finishedWeek_->LastClaimedCheckpoint : Stored::GetTaskEventLastClaimedCheckpointIndex();
}

void TaskEventManager::RecountBadge() {
    // Level ends and finished weeks can call this before OnRunning has set up the button.
    if (running_) ShowBadge();
}

void TaskEventManager::ShowBadge() {
    const size_t tasks = UnclaimedTasks().size();
    // Checkpoints light the badge but aren't counted in its number: two open checkpoints and no
    // finished task show it with a count of 0.
    mainButton->SetBadge(tasks > 0 || ClaimableCheckpointCount() > 0, int(tasks));
}

void TaskEventManager::ProgressTask(int index, int amount) {
    // The check for empty rows also protects the clamp, whose upper bound would otherwise be -1,
    // below its lower bound.
    if (!IsActive() || rows_.empty()) return;
    // The index is a position in `rows_`, not a place in the config, and is pulled into range:
    // with 4 rows, 9 means the last one and -1 the first.
    rows_[size_t(std::clamp(index, 0, int(rows_.size()) - 1))]->AddProgress(amount);
}

void TaskEventManager::CompleteTask(int index) {
    if (!IsActive() || rows_.empty()) return;
    const Ref<TaskEventTaskView>& row = rows_[size_t(std::clamp(index, 0, int(rows_.size()) - 1))];
    if (row->Task()) row->AddProgress(row->Task()->target);
}

// Needs CurrentList() to be non-null, which OnRunning checks first. Old rows are destroyed before
// new ones are made, so a repeated call leaves no duplicates.
void TaskEventManager::BuildRows() {
    for (const Ref<TaskEventTaskView>& row : std::exchange(rows_, {})) row->SceneObject()->Destroy();
    const TaskEventTaskList* list = CurrentList();
    for (int index = 0; index < int(list->TaskDatas.size()); ++index) {
        const TaskEventTaskData& data = list->TaskDatas[size_t(index)];
        if (!ParseTask(data.ID)) {
            Log::Error("The task \"{}\" names no kind of task and is left out", data.ID);
            continue;
        }
        const Ref<TaskEventTaskView> row = MakeTask(index);
        row->Initialize(this, data, index);
        rows_.push_back(row);
    }
    this->list->SetCount(int(rows_.size()));
}

// The view is an object apart from the cell that displays it. The list binds it to a cell when
// needed, so a row may have none, and ClaimTask allows for that.
Ref<TaskEventTaskView> TaskEventManager::MakeTask(int index) {
    return Instantiate(
        [this, index] { return Object::Create(fmt::format("Task{}", index), this)->Add<TaskEventTaskView>(); });
}

const std::vector<Ref<TaskEventTaskView>>& TaskEventManager::ShownRows() const {
    return finishedWeek_ ? finishedRows_ : rows_;
}

bool TaskEventManager::IsEventCompleted() const {
    for (const Ref<TaskEventTaskView>& row : rows_) {
        if (!row->IsClaimed()) return false;
    }
    const int points = int(Config()->BarConfig.CheckPointDatas.size());
    // Checkpoints count from 0, so with 5 of them the last claimed index must be 4. Claiming every
    // task isn't enough while a checkpoint is still open.
    return Stored::GetTaskEventLastClaimedCheckpointIndex() >= points - 1;
}

std::vector<Ref<TaskEventTaskView>> TaskEventManager::UnclaimedTasks() const {
    std::vector<Ref<TaskEventTaskView>> unclaimed;
    for (const Ref<TaskEventTaskView>& row : rows_) {
        if (row->IsCompletedButNotClaimed()) unclaimed.push_back(row);
    }
    return unclaimed;
}

int TaskEventManager::ClaimableCheckpointCount() const {
    const auto config = Config();
    const std::vector<EventBarCheckpointData>& points = config->BarConfig.CheckPointDatas;
    const int total = Stored::GetTaskEventTotalCollectibleCount();
    int count = 0;
    for (int i = Stored::GetTaskEventLastClaimedCheckpointIndex() + 1; i < int(points.size()); ++i) {
        // With 25 points, checkpoints at 10, 20 and 30 and index 0 claimed, only index 1 counts
        // and the result is 1.
        if (points[size_t(i)].Value <= total) ++count;
    }
    return count;
}

const TaskEventTaskProperties& TaskEventManager::GetTaskProperties(TaskEventTaskType type) const {
    // Static, because the method returns a reference that must outlive the call.
    static const TaskEventTaskProperties kNone;
    const auto found = std::ranges::find(taskProperties, type, &TaskEventTaskProperties::Type);
    return found == taskProperties.end() ? kNone : *found;
}

// Picks the icon in steps: none for an ID that can't be parsed, the star for a kind without icons,
// then the icon listed for the task's secondary ID, and the kind's first icon when there is no
// match.
std::string TaskEventManager::GetTaskIcon(const TaskEventTaskData& data) const {
    const std::optional<TaskEventTask> task = ParseTask(data.ID);
    if (!task) return {};
    const TaskEventTaskProperties& properties = GetTaskProperties(task->type);
    if (properties.TaskIcons.empty()) return "star";
    for (const auto& [id, icon] : properties.TaskIcons) {
        if (!task->secondaryID.empty() && id == task->secondaryID) return icon;
    }
    return properties.TaskIcons.front().second;
}

Routine TaskEventManager::RunStep() {
    co_await Until([this] { return !presenting_; });
    // The order matters: a completed event leaves before the session's popup check is called at
    // all.
    if (IsEventCompleted() || !SessionStartPopups::ShowUnlessSuppressed()) co_return;
    if (!Stored::GetTaskEventTutorialCompleted() && RemoteValues::TutorialSystemActive()) {
        firstTimeForceLandCheck_ = false;
        canCheckProgress_ = true;
        forceLanded_ = true;
        StartTutorial();
        // The step holds until the panel and its rewards are gone too, not just the tutorial, so
        // whatever waits on this step doesn't start on top of them.
        co_await Until([this] { return !tutorialRunning_ && !IsPanelOpen() && !presenting_; });
        co_return;
    }
    // The panel opens by itself once until `forceLanded_` is cleared, and only for a new edition
    // or when the config asks for it.
    if (forceLanded_ || !(isNewEdition_ || Config()->SessionStartForceLand)) co_return;
    firstTimeForceLandCheck_ = false;
    forceLanded_ = true;
    if (isNewEdition_) canCheckProgress_ = true;
    ShowPanel(false);
    mainButton->Refresh();
    co_await Until([this] { return !IsPanelOpen() && !presenting_; });
}

void TaskEventManager::OnLevelEnd(bool isWin) {
    // Each row settles the level's progress, won or lost, before the badge is counted below.
    for (const Ref<TaskEventTaskView>& row : rows_) row->CommitLevel(isWin);
    // The level that was just won is the one before the event's first: from now on it runs as a new edition.
    if (isWin && Entry()->StartLevel == Service<ILevelBasedGameplayAPI>()->CurrentLevel() + 1) {
        isNewEdition_ = true;
        // Cleared so that RunStep opens the panel for the event's first level even if it has
        // already had its turn.
        forceLanded_ = false;
    }
    RecountBadge();
}

void TaskEventManager::OnEventOver() {
    // A week that ended before is still the player's to claim from; only the running week's panel closes.
    if (!finishedWeek_) HidePanel();
    if (mainButton) mainButton->Stop();
}

void TaskEventManager::Update() {
    const bool timed = std::ranges::any_of(
        rows_, [](const Ref<TaskEventTaskView>& row) { return row->Task()->type == TaskEventTaskType::PlayMinute; });
    if (!timed) return;
    playTimer_ += Time::Delta();
    if (playTimer_ < kTimerCheckInterval) return;
    playTimer_ = 0;
    if (!IsActive() || IsEventCompleted()) return;
    const int seconds = Stored::GetTaskEventCurrentPlayTimeSecond() + int(kTimerCheckInterval);
    Stored::SetTaskEventCurrentPlayTimeSecond(seconds);
    // The seconds are stored, so a minute can span sessions. From 55 the next count gives 60 and
    // reports one minute, while 65 reports nothing.
    if (seconds % 60 == 0) ReportTask(TaskEventTaskType::PlayMinute);
}

bool TaskEventManager::IsPanelOpen() const {
    return panel && panel->IsActive();
}

void TaskEventManager::SendStarted() {
    // Both the panel and the end of the tutorial call this, so the flag limits the report to one
    // for this manager's lifetime.
    if (startedSent_) return;
    startedSent_ = true;
    TrackTaskEventStarted(StartDate().ToString(kDay), EndDate().ToString(kDay), EventID(), ListIndex());
}

// Leads from the home button through the tasks and the bar to the info panel. The first step waits
// for the panel to open, the third opens the info panel, and the last waits for it to close.
// Meanwhile `tutorialRunning_` keeps the close button from breaking the sequence.
void TaskEventManager::StartTutorial() {
    tutorialRunning_ = true;
    const Ref<TaskEventManager> self = this;
    Tutorial tutorial;
    tutorial.TutorialStepDatas = {
        {.TutorialObjects = {mainButton->SceneObject()},
         .NextStepCondition = [self] { return self->IsPanelOpen(); },
         .ArrowTarget = mainButton->SceneObject(),
         .ArrowOffset = {210, 0},
         .ArrowRotation = 90},
        {.TutorialObjects = {taskArea},
         .Delay = 0.75f,
         .PanelTarget = taskArea,
         .PanelOffset = {0, 560},
         .PanelText = "Complete the missions to collect fuel! <sprite=fuel>"},
        {.TutorialObjects = {barArea},
         .OnStepComplete = [self] { self->infoPanel->SetActive(true); },
         .PanelTarget = barArea,
         .PanelOffset = {0, -250},
         .PanelText = "Collect fuels <sprite=fuel> to get amazing rewards!"},
        {.NextStepCondition = [self] { return !self->infoPanel->IsActive(); }},
    };
    // Completion is stored only here, so a tutorial cut short runs again. The start of the event
    // is reported here too, because ShowPanel holds it back while the tutorial runs.
    tutorial.OnTutorialComplete = [self] {
        self->tutorialRunning_ = false;
        Stored::SetTaskEventTutorialCompleted(true);
        self->SendStarted();
    };
    Service<TutorialPanel>()->ShowUITutorial(std::move(tutorial));
}

void TaskEventManager::ShowPanel(bool) {
    if (!finishedWeek_ && isNewEdition_ && !tutorialRunning_) SendStarted();
    panel->SetActive(true);
    // Stops a pop still under way and resets the scale, so a quick reopening starts from full
    // size.
    Tween::KillAll(panel);
    panel->SetLocalScale(1.f);
    Tween::Sequence(panel).Append(Tween::Scale(panel, 1.03f, 0.125f)).Append(Tween::Scale(panel, 1.f, 0.125f));
    Refresh();
    if (placeTasks) placeTasks(list->Count());
    if (finishedWeek_) {
        TrackTaskEventOpened(finishedWeek_->EventID, finishedWeek_->ListIndex);
    } else {
        TrackTaskEventOpened(EventID(), ListIndex());
    }
}

void TaskEventManager::HidePanel() {
    // A panel already closed returns here, so the close isn't tracked twice and a finished week
    // isn't left twice.
    if (!IsPanelOpen()) return;
    panel->SetActive(false);
    infoPanel->SetActive(false);
    bar->CloseAllCheckPointInfoPanels();
    if (finishedWeek_) {
        TrackTaskEventClosed(finishedWeek_->EventID, finishedWeek_->ListIndex);
        LeaveFinishedWeek();
    } else {
        TrackTaskEventClosed(EventID(), ListIndex());
    }
    RecountBadge();
    // If an earlier batch is still being shown, these rewards wait in `claimedRewards_` for the
    // next close.
    if (!claimedRewards_.empty() && !presenting_) StartRoutine(PresentClaimed());
}

Routine TaskEventManager::PresentClaimed() {
    // RunStep and SettleClosedEdition wait on this flag, so it must be set before the first wait
    // and cleared after the last.
    presenting_ = true;
    // Emptying the member at once keeps rewards claimed during the presentation for a batch of
    // their own.
    std::vector<RewardWrapperData> rewards = std::exchange(claimedRewards_, {});
    const Ref<RewardPanel> rewardPanel = Service<RewardPanel>();
    rewardPanel->ShowEventTitle("TaskEvent");
    rewardPanel->SetTitleSize(0.6f);
    co_await rewardPanel->GiveRewardRoutine("REWARDS", std::move(rewards), {}, true);
    presenting_ = false;
}

void TaskEventManager::Refresh() {
    for (const Ref<TaskEventTaskView>& row : ShownRows()) row->UpdateUI();
    RefreshBar();
    RecountBadge();
}

void TaskEventManager::RefreshBar() {
    const int total = ShownTotal();
    const int claimed = ShownLastClaimed();
    for (const Ref<EventBarCheckpoint>& checkpoint : bar->Checkpoints()) {
        // The last claimed index covers itself and all below it: 1 marks checkpoints 0 and 1.
        // Filled depends on the points alone, so a checkpoint can be filled and still unclaimed.
        checkpoint->SetClaimed(checkpoint->Index() <= claimed, false);
        checkpoint->SetFilled(total >= checkpoint->Data().Value);
    }
    bar->SetFillPercentage(total, claimed);
}

void TaskEventManager::ClaimTask(const Ref<TaskEventTaskView>& row) {
    RecountBadge();
    // The points are stored; they fly from the row into the bar, which fills as the first lands.
    ++claimAnimations_;
    const Ref<TaskEventManager> self = this;
    // Shared by both callbacks, so the bar refreshes once, whether the first icon landing or the
    // end of the flight comes first.
    const auto filled = std::make_shared<bool>(false);
    const auto fill = [self, filled] {
        if (self && !std::exchange(*filled, true)) self->RefreshBar();
    };
    const Ref<TaskEventTaskCell> cell = row->Cell();
    // A row without a cell has nowhere on screen to start from, so its points start at the bar's
    // own icon. The clamp limits only the icons: a reward of 20 shows 6, while all 20 points are
    // already stored.
    Service<FlyRewardsManager>()->FlyReward(
        cell ? Target(cell->collectible) : Target(bar->eventIcon), FlyRewardType::TaskEventTaskCollectible,
        std::clamp(row->Data().TaskCollectibleReward, 0, kMaxFlyingPoints),
        [self, fill] {
            fill();
            if (self) self->claimAnimations_ = std::max(0, self->claimAnimations_ - 1);
        },
        [self, fill](int icon) {
            if (icon == 0) fill();
            // Every second icon pulses the bar: 0, 2 and 4 of six.
            if (self && icon % 2 == 0) self->PlayPointAdded();
        },
        {}, bar->eventIcon, 0.7f, true);
}

void TaskEventManager::PlayPointAdded() {
    const Ref<Object> icon = bar->eventIcon;
    // Icons can land faster than a pulse lasts. Each pulse starts again from the stored resting
    // scale, so the growth doesn't add up.
    Tween::KillAll(icon);
    icon->SetLocalScale(barIconScale_ * 1.15f);
    Tween::Sequence(icon)
        .Append(Tween::Scale(icon, barIconScale_ * 0.85f, 0.15f).Ease(Ease::OutQuad))
        .Append(Tween::Scale(icon, barIconScale_, 0.1f).Ease(Ease::InQuad));
    if (!pointAddedParticle) return;
    // Switching it off and on restarts the effect when it is still showing from an earlier point.
    pointAddedParticle->SetActive(false);
    pointAddedParticle->SetActive(true);
    const Ref<Object> particle = pointAddedParticle;
    Tween::After(this, 1.f, [particle] { particle->SetActive(false); });
}

void TaskEventManager::TaskCompleted() {
    // Completed is enough here, claimed or not, so the event is reported as complete while its
    // rewards may still be waiting.
    const bool allDone =
        std::ranges::all_of(rows_, [](const Ref<TaskEventTaskView>& row) { return row->IsCompleted(); });
    if (allDone) {
        const DateTime now = TamsikTime::Instance()->NowTime(Entry()->UseLocalTime);
        // Days left are cut to whole ones and never fall below zero: 2.7 days are reported as 2.
        TrackTaskEventCompleted(now.ToString(kDay), EventID(), std::max(0, int((EndDate() - now).TotalDays())),
                                ListIndex());
    }
    RecountBadge();
}

void TaskEventManager::ClaimCheckpoint(int index) {
    bar->CloseAllCheckPointInfoPanels();
    if (finishedWeek_) {
        ClaimFinishedCheckpoint(index);
        return;
    }
    const std::vector<EventBarCheckpointData> points = Config()->BarConfig.CheckPointDatas;
    const int total = Stored::GetTaskEventTotalCollectibleCount();
    // Every reached checkpoint below the one tapped is claimed first, so that the stored index covers them all.
    for (int i = Stored::GetTaskEventLastClaimedCheckpointIndex() + 1; i <= index && i < int(points.size()); ++i) {
        const EventBarCheckpointData& point = points[size_t(i)];
        // Stops at the first checkpoint out of reach, even below the one tapped. With index 0
        // claimed, a tap on 3 and points for 2 only, 1 and 2 are claimed.
        if (point.Value > total) break;
        for (const RewardData& reward : point.RewardData.Rewards) {
            TrackTaskEventRewardClaimed(reward.ID, EventID(), i, reward.Amount, ListIndex());
        }
        // Stored before the rewards are granted, so going over the same checkpoint again starts
        // above it and doesn't pay it twice.
        Stored::SetTaskEventLastClaimedCheckpointIndex(i);
        for (const RewardData& reward : point.RewardData.Rewards) {
            if (TryReadRewardUIType(reward.ID)) GrantReward(reward, grants::kTaskEvent);
        }
        claimedRewards_.push_back(point.RewardData);
    }
    RefreshBar();
    RecountBadge();
}

}  // namespace game
