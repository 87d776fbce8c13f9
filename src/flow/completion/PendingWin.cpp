#include "flow/completion/PendingWin.h"

#include "board/buses/Bus.h"
#include "board/buses/BusesManager.h"
#include "board/gameplay/GameplayManager.h"
#include "board/level/LevelConfig.h"
#include "board/passengers/Passenger.h"
#include "board/passengers/QuestColors.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "board/slots/SlotBus.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/StoredValue.h"
#include "events/dynamic_quest/DynamicQuestManager.h"
#include "events/lifecycle/LiveEvent.h"
#include "events/task_event/TaskProgress.h"
#include "flow/completion/LevelCompletionMediator.h"
#include "social/profile/ProfileStatType.h"

namespace game {
namespace {

/// Only these tasks count a level's progress at its end, and only for a win; the others store it as it comes.
bool IsCountedAtLevelEnd(std::string_view taskID) {
    const std::string_view type = taskID.substr(0, taskID.find('_'));
    return type == ToString(TaskEventTaskType::SeatPassenger) || type == ToString(TaskEventTaskType::BusFilled);
}

/// As `ReportTask` raises it: the task, and the task with its detail.
void AddTask(PendingWinRecord& record, TaskEventTaskType type, const std::string& detail) {
    if (!IsTaskEventRunning()) return;
    ++record.Tasks[ToString(type)];
    ++record.Tasks[fmt::format("{}_{}", ToString(type), detail)];
}

/// What a passenger that runs to its seat reports when it sits: its colour to the tasks, a seat to the profile, the
/// bus's colour to the quest, and the bus to the tasks when it is the one that fills it.
void AddSeatToCome(PendingWinRecord& record, const Passenger& passenger, const Bus& bus, bool fillsBus) {
    AddTask(record, TaskEventTaskType::SeatPassenger, ToString(passenger.ColorType()));
    ++record.Seated;
    const Ref<DynamicQuestManager> quest = Service<DynamicQuestManager>();
    if (!IsSeasonalQuest() && quest->CurrentQuestType() == DynamicQuestType::CollectStickman &&
        quest->Collects(bus.ColorType())) {
        ++record.Collectables[ToString(DynamicQuestType::CollectStickman)];
    }
    if (fillsBus) AddTask(record, TaskEventTaskType::BusFilled, ToString(bus.ColorType()));
}

bool AreLiveEventsReady() {
    return std::ranges::all_of(Scene::Current().Root().FindAll<LiveEvent>(),
                               [](const Ref<LiveEvent>& event) { return event->IsInitialized(); });
}

}  // namespace

bool PendingWin::IsStored() {
    return !ReadStored(kKey, std::string()).empty();
}

void PendingWin::OnCreate() {
    ServiceLocator::Add<PendingWin>(this);
    GamePlayActions& hub = Hub();
    hub.OnTaskEventTaskProgress.Add(this, [this](const std::string& taskID, int amount) {
        if (IsCountedAtLevelEnd(taskID)) tally_.Tasks[taskID] += amount;
    });
    hub.OnUpdateProfileStat.Add(this, [this](ProfileStatType type, float value) {
        if (type == ProfileStatType::PassengerSeated) tally_.Seated += int(value);
    });
    hub.OnInLevelDynamicQuestCollectableCollected.Add(
        this, [this](DynamicQuestType type, int amount) { tally_.Collectables[ToString(type)] += amount; });
    // A level's counts start with it and end with it, as the features that keep them do.
    hub.OnLaunchPadVisible.Add(this, [this](bool isVisible) {
        if (!isVisible) tally_ = {};
    });
    hub.OnLevelFailedGiveUp.Add(this, [this] { tally_ = {}; });
    // The hand-over stores the win in this frame, so the record goes with it.
    hub.OnLevelFinished.Add(this, [this](bool) { Forget(); });
}

void PendingWin::Store(int level, int levelID) {
    PendingWinRecord record = tally_;
    record.Level = level;
    record.LevelID = levelID;
    // Every passenger has a seat now, but those still running to it will report only when they sit.
    const Ref<GameplayManager> gameplay = Service<GameplayManager>();
    for (const Ref<Bus>& bus : gameplay->busesManager->BusInGame()) {
        for (const Ref<SlotBus>& seat : bus->GetSlotsBus()) {
            const Ref<Passenger> passenger = seat->characterInTop;
            if (!passenger || passenger->SceneObject()->Parent() == seat->SceneObject()) continue;
            // As the stop tells it: the bus at the stop is full once the last one sent to a bus sits.
            const bool fillsBus = passenger == gameplay->lastBusCharacter && bus->IsBusFull() &&
                                  bus == gameplay->busesManager->BusInGame().front();
            AddSeatToCome(record, *passenger, *bus, fillsBus);
        }
    }
    WriteStored(kKey, ToJson(record));
}

Routine PendingWin::Complete() {
    co_await Until(AreLiveEventsReady);
    const std::optional<PendingWinRecord> record = ReadStoredRecord<PendingWinRecord>(kKey);
    const Ref<ILevelBasedGameplayAPI> levels = Service<ILevelBasedGameplayAPI>();
    const int level = levels->CurrentLevel();
    if (!record || record->Level != level) {
        Log::Error("The win left from the last session is for level {}, not {}, and is dropped",
                   record ? record->Level : 0, level);
        Forget();
        co_return;
    }
    Log::Info("Completing the win of level {} left from the last session, on level file {}", level, record->LevelID);

    // No count of a level goes past its seats, whatever a damaged record says.
    int seats = 0;
    for (const auto& stage : levels->CurrentBaseLevelConfig()) seats += stage->SeatCount();
    const auto counted = [seats](int amount) { return std::clamp(amount, 0, seats); };

    // In one frame, as the hand-over does: the level's reports, its end, and the win.
    GamePlayActions& hub = Hub();
    for (const auto& [taskID, amount] : record->Tasks) {
        if (IsCountedAtLevelEnd(taskID) && counted(amount) > 0)
            hub.OnTaskEventTaskProgress.Raise(taskID, counted(amount));
    }
    if (counted(record->Seated) > 0) {
        hub.OnUpdateProfileStat.Raise(ProfileStatType::PassengerSeated, float(counted(record->Seated)));
    }
    for (const auto& [name, amount] : record->Collectables) {
        const std::optional<DynamicQuestType> type = ReadDynamicQuestType(name);
        if (type && counted(amount) > 0) hub.OnInLevelDynamicQuestCollectableCollected.Raise(*type, counted(amount));
    }
    hub.OnLevelFinished.Raise(true);
    Service<LevelCompletionMediator>()->StoreWinWithoutPopup();
}

void PendingWin::Forget() {
    tally_ = {};
    WriteStored(kKey, std::string());
}

}  // namespace game
