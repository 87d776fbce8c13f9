#include "events/task_event/TaskEventManager.h"

#include "aids/tutorials/TutorialPanel.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/PlayerPrefsManager.h"
#include "core/time/RemainingTimeText.h"
#include "core/time/TamsikTime.h"
#include "devtools/DeveloperGate.h"
#include "events/progress_bar/EventBar.h"
#include "events/task_event/TaskEventViews.h"
#include "events/task_event/TaskProgress.h"
#include "events/wonder_wheel/WonderWheelConfig.h"
#include "flow/rewards/RewardPanel.h"

namespace game {

using Stored = PlayerPrefsManager;

namespace {

constexpr float kTimerCheckInterval = 5;
constexpr std::string_view kDay = "yyyy-MM-dd";

/// Each task's stored progress and claim, read without its row.
bool IsDone(const TaskEventTask& task) {
    return Stored::GetTaskEventCurrentTaskProgress(task.taskKey) >= task.target;
}

}  // namespace

std::shared_ptr<TaskEventConfig> TaskEventManager::Config() const {
    return config_ ? config_ : RemoteValues::TaskEventConfig();
}

void TaskEventManager::OnTimeKnown() {
    config_ = Config();
}

const TaskEventTaskList* TaskEventManager::CurrentList() const {
    if (!config_ || config_->Tasks.empty()) return nullptr;
    return &config_->Tasks[size_t(ListIndex())];
}

int TaskEventManager::ListIndex() const {
    // A remote change may have shortened the lists since the index was stored.
    const int lists = int(Config()->Tasks.size());
    if (lists == 0) return 0;
    const int stored = Stored::GetTaskEventCurrentTasklistIndex();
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

void TaskEventManager::StartNewEdition(DateTime oldEnd) {
    if (oldEnd != DateTime::MinValue()) CloseOldEdition(oldEnd);
    Stored::SetTaskEventStartDate(StartDate());
    isNewEdition_ = true;
}

void TaskEventManager::CloseEdition() {
    const DateTime oldEnd = StoredEndDate();
    if (oldEnd == DateTime::MinValue()) return;
    CloseOldEdition(oldEnd);
    Stored::SetTaskEventEndDate(DateTime::MinValue());
}

void TaskEventManager::CloseOldEdition(DateTime oldEnd) {
    const auto config = Config();
    int total = Stored::GetTaskEventTotalCollectibleCount();
    int complete = 0;
    int tasks = 0;
    if (!config->Tasks.empty()) {
        for (const TaskEventTaskData& data : config->Tasks[size_t(ListIndex())].TaskDatas) {
            const std::optional<TaskEventTask> task = ParseTask(data.ID);
            if (!task) continue;
            ++tasks;
            if (!IsDone(*task)) continue;
            ++complete;
            // What was done and never claimed is claimed for the player.
            if (!Stored::GetTaskEventIsTaskClaimed(task->taskKey)) total += data.TaskCollectibleReward;
        }
    }
    const std::vector<EventBarCheckpointData>& points = config->BarConfig.CheckPointDatas;
    std::vector<RewardWrapperData> owed;
    for (int i = Stored::GetTaskEventLastClaimedCheckpointIndex() + 1; i < int(points.size()); ++i) {
        if (points[size_t(i)].Value <= total) owed.push_back(points[size_t(i)].RewardData);
    }
    if (!owed.empty()) Owe(std::move(owed));
    Service<ITrackAPI>()->TaskEventFinished(Stored::GetTaskEventStartDate().ToString(kDay), oldEnd.ToString(kDay),
                                            EventID(), ListIndex(), tasks > 0 ? double(complete) / double(tasks) : 0);
    Stored::SetTaskEventLastEventFinished(false);
    // The wheel's spin tasks are stored under each multiplier that its configuration has.
    Stored::ResetTaskEventPrefs(RemoteValues::WonderWheelConfig()->SpinTokenMultipliers);

    // The next edition's list is the week's.
    const DateTime now = TamsikTime::Instance()->NowTime(Entry()->UseLocalTime);
    const DateTime reference(2025, 2, 3, Entry()->StartHour, 0, 0);
    const int days = std::abs(int((now - reference).TotalDays()));
    const int week = days / 7;
    Stored::SetTaskEventEventID(week + 1);
    Stored::SetTaskEventCurrentTasklistIndex(config->Tasks.empty() ? 0 : week % int(config->Tasks.size()));
}

void TaskEventManager::OnRunning() {
    if (!CurrentList()) {
        Log::Warning("The task event has no lists of tasks and stays idle");
        mainButton->SceneObject()->SetActive(false);
        return;
    }
    BuildRows();
    countdown->Initialize(Entry()->UseLocalTime);
    countdown->SetEndTime("task_event_remaining_", EndDate(), [this] { EventOver(); });
    bar->Initialize(
        Config()->BarConfig, Stored::GetTaskEventTotalCollectibleCount(),
        Stored::GetTaskEventLastClaimedCheckpointIndex(),
        [this](Ref<EventBarCheckpoint> checkpoint, const RewardWrapperData&) { ClaimCheckpoint(checkpoint->Index()); },
        false, false);
    for (const Ref<EventBarCheckpoint>& checkpoint : bar->Checkpoints()) {
        checkpoint->claimButton->SceneObject()->SetName(fmt::format("TaskCheckpointClaim{}", checkpoint->Index()));
    }
    mainButton->Initialize(this);
    closeButton->onClick.Add(this, [this] {
        if (!tutorialRunning_) HidePanel();
    });
    infoButton->onClick.Add(this, [this] {
        if (tutorialRunning_) return;
        infoPanel->SetActive(true);
        Service<ITrackAPI>()->TaskEventInfoOpened(EventID(), ListIndex());
    });
    infoCloseButton->onClick.Add(this, [this] {
        infoPanel->SetActive(false);
        Service<ITrackAPI>()->TaskEventInfoClosed(EventID(), ListIndex());
    });
    canCheckProgress_ = true;
    Hub().OnLaunchPadVisible.Add(this, [this](bool isVisible) {
        if (!isVisible && firstTimeForceLandCheck_ && IsActive()) {
            firstTimeForceLandCheck_ = false;
            forceLanded_ = false;
        }
    });
}

void TaskEventManager::ProgressTask(int index, int amount) {
    if (!IsActive() || rows_.empty()) return;
    rows_[size_t(std::clamp(index, 0, int(rows_.size()) - 1))]->AddProgress(amount);
}

void TaskEventManager::CompleteTask(int index) {
    if (!IsActive() || rows_.empty()) return;
    const Ref<TaskEventTaskView>& row = rows_[size_t(std::clamp(index, 0, int(rows_.size()) - 1))];
    if (row->Task()) row->AddProgress(row->Task()->target);
}

void TaskEventManager::BuildRows() {
    rows_.clear();
    const TaskEventTaskList* list = CurrentList();
    for (int index = 0; index < int(list->TaskDatas.size()); ++index) {
        const TaskEventTaskData& data = list->TaskDatas[size_t(index)];
        if (!ParseTask(data.ID)) {
            Log::Error("The task \"{}\" names no kind of task and is left out", data.ID);
            continue;
        }
        const Ref<TaskEventTaskView> row = Instantiate(buildRow, index);
        row->Initialize(this, data, index);
        rows_.push_back(row);
    }
}

bool TaskEventManager::IsEventCompleted() const {
    for (const Ref<TaskEventTaskView>& row : rows_) {
        if (!row->IsClaimed()) return false;
    }
    const int points = int(Config()->BarConfig.CheckPointDatas.size());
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
        if (points[size_t(i)].Value <= total) ++count;
    }
    return count;
}

const TaskEventTaskProperties& TaskEventManager::GetTaskProperties(TaskEventTaskType type) const {
    static const TaskEventTaskProperties kNone;
    const auto found = std::ranges::find(taskProperties, type, &TaskEventTaskProperties::Type);
    return found == taskProperties.end() ? kNone : *found;
}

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
    if (IsEventCompleted() || !SessionStartPopups::ShowUnlessSuppressed()) co_return;
    if (!Stored::GetTaskEventTutorialCompleted() && RemoteValues::TutorialSystemActive()) {
        firstTimeForceLandCheck_ = false;
        canCheckProgress_ = true;
        forceLanded_ = true;
        StartTutorial();
        co_await Until([this] { return !tutorialRunning_ && !IsPanelOpen() && !presenting_; });
        co_return;
    }
    if (forceLanded_ || !(isNewEdition_ || Config()->SessionStartForceLand)) co_return;
    firstTimeForceLandCheck_ = false;
    forceLanded_ = true;
    if (isNewEdition_) canCheckProgress_ = true;
    ShowPanel(false);
    mainButton->ShowButton();
    co_await Until([this] { return !IsPanelOpen() && !presenting_; });
}

void TaskEventManager::OnLevelEnd(bool isWin) {
    for (const Ref<TaskEventTaskView>& row : rows_) row->CommitLevel(isWin);
    // The level that was just won is the one before the event's first: from now on it runs as a new edition.
    if (isWin && Entry()->StartLevel == Service<ILevelBasedGameplayAPI>()->CurrentLevel() + 1) {
        isNewEdition_ = true;
        forceLanded_ = false;
    }
    if (mainButton) mainButton->CalculateUnclaimedTasks();
}

void TaskEventManager::OnEventOver() {
    HidePanel();
    if (mainButton) mainButton->SceneObject()->SetActive(false);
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
    if (seconds % 60 == 0) ReportTask(TaskEventTaskType::PlayMinute);
}

bool TaskEventManager::IsPanelOpen() const {
    return panel && panel->IsActive();
}

void TaskEventManager::SendStarted() {
    if (startedSent_) return;
    startedSent_ = true;
    Service<ITrackAPI>()->TaskEventStarted(StartDate().ToString(kDay), EndDate().ToString(kDay), EventID(),
                                           ListIndex());
}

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
    tutorial.OnTutorialComplete = [self] {
        self->tutorialRunning_ = false;
        Stored::SetTaskEventTutorialCompleted(true);
        self->SendStarted();
    };
    Service<TutorialPanel>()->ShowUITutorial(std::move(tutorial));
}

void TaskEventManager::ShowPanel(bool) {
    if (!Stored::GetTaskEventLastEventFinished() && isNewEdition_ && !tutorialRunning_) SendStarted();
    panel->SetActive(true);
    Tween::KillAll(panel);
    panel->SetLocalScale(1.f);
    Tween::Sequence(panel).Append(Tween::Scale(panel, 1.03f, 0.125f)).Append(Tween::Scale(panel, 1.f, 0.125f));
    Refresh();
    Service<ITrackAPI>()->TaskEventOpened(EventID(), ListIndex());
}

void TaskEventManager::HidePanel() {
    if (!IsPanelOpen()) return;
    panel->SetActive(false);
    infoPanel->SetActive(false);
    mainButton->CalculateUnclaimedTasks();
    Service<ITrackAPI>()->TaskEventClosed(EventID(), ListIndex());
    if (!claimedRewards_.empty() && !presenting_) StartRoutine(PresentClaimed());
}

Routine TaskEventManager::PresentClaimed() {
    presenting_ = true;
    std::vector<RewardWrapperData> rewards = std::exchange(claimedRewards_, {});
    const Ref<RewardPanel> rewardPanel = Service<RewardPanel>();
    rewardPanel->ShowTaskEventTitle();
    rewardPanel->SetTitleSize(0.6f);
    co_await rewardPanel->GiveRewardRoutine("REWARDS", std::move(rewards), {}, true);
    presenting_ = false;
}

void TaskEventManager::Refresh() {
    for (const Ref<TaskEventTaskView>& row : rows_) row->UpdateUI();
    RefreshBar();
    mainButton->CalculateUnclaimedTasks();
}

void TaskEventManager::RefreshBar() {
    const int total = Stored::GetTaskEventTotalCollectibleCount();
    const int claimed = Stored::GetTaskEventLastClaimedCheckpointIndex();
    for (const Ref<EventBarCheckpoint>& checkpoint : bar->Checkpoints()) {
        checkpoint->SetClaimed(checkpoint->Index() <= claimed, false);
        checkpoint->SetFilled(total >= checkpoint->Data().Value);
    }
    bar->SetFillPercentage(total, claimed);
}

void TaskEventManager::ClaimTask(const Ref<TaskEventTaskView>&) {
    RefreshBar();
    mainButton->CalculateUnclaimedTasks();
}

void TaskEventManager::TaskCompleted() {
    const bool allDone =
        std::ranges::all_of(rows_, [](const Ref<TaskEventTaskView>& row) { return row->IsCompleted(); });
    if (allDone) {
        const DateTime now = TamsikTime::Instance()->NowTime(Entry()->UseLocalTime);
        Service<ITrackAPI>()->TaskEventCompleted(now.ToString(kDay), EventID(),
                                                 std::max(0, int((EndDate() - now).TotalDays())), ListIndex());
    }
    if (mainButton) mainButton->CalculateUnclaimedTasks();
}

void TaskEventManager::ClaimCheckpoint(int index) {
    const std::vector<EventBarCheckpointData> points = Config()->BarConfig.CheckPointDatas;
    const int total = Stored::GetTaskEventTotalCollectibleCount();
    // Every reached checkpoint below the one tapped is claimed first, so that the stored index covers them all.
    for (int i = Stored::GetTaskEventLastClaimedCheckpointIndex() + 1; i <= index && i < int(points.size()); ++i) {
        const EventBarCheckpointData& point = points[size_t(i)];
        if (point.Value > total) break;
        for (const RewardData& reward : point.RewardData.Rewards) {
            Service<ITrackAPI>()->TaskEventRewardClaimed(reward.ID, EventID(), i, reward.Amount, ListIndex());
        }
        Stored::SetTaskEventLastClaimedCheckpointIndex(i);
        for (const RewardData& reward : point.RewardData.Rewards) {
            if (TryReadRewardUIType(reward.ID)) GrantReward(reward, grants::kTaskEvent);
        }
        claimedRewards_.push_back(point.RewardData);
    }
    RefreshBar();
    mainButton->CalculateUnclaimedTasks();
}

}  // namespace game
