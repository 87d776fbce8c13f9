#include "events/lifecycle/PendingWinCounts.h"

#include "board/buses/Bus.h"
#include "board/passengers/Passenger.h"
#include "core/hub/GamePlayActions.h"
#include "core/hub/TaskProgress.h"
#include "core/registry/ServiceLocator.h"
#include "events/lifecycle/LiveEvent.h"
#include "social/profile/ProfileStatType.h"

namespace game {
namespace {

/// Only these tasks count a level's progress at its end, and only for a win; the others store it as it comes.
bool IsCountedAtLevelEnd(std::string_view taskID) {
    const std::string_view type = taskID.substr(0, taskID.find('_'));
    return type == "SeatPassenger" || type == "BusFilled";
}

/// As `ReportTaskProgress` raises it: the task, and the task with its detail.
void AddTask(PendingWinRecord& record, const std::string& task, const std::string& detail) {
    if (!AreTasksCounting()) return;
    ++record.Tasks[task];
    ++record.Tasks[fmt::format("{}_{}", task, detail)];
}

struct CollectablesOfEvents {
    std::vector<PendingWinCollectables> events;
};

const std::vector<PendingWinCollectables>& Collectables() {
    return PerGame<CollectablesOfEvents>().events;
}

}  // namespace

void RegisterPendingWinCollectables(PendingWinCollectables collectables) {
    PerGame<CollectablesOfEvents>().events.push_back(std::move(collectables));
}

void PendingWinCounts::OnCreate() {
    ServiceLocator::Add<IPendingWinCounts>(this);
    GamePlayActions& hub = Hub();
    hub.OnTaskProgress.Add(this, [this](const std::string& taskID, int amount) {
        if (IsCountedAtLevelEnd(taskID)) tally_.Tasks[taskID] += amount;
    });
    hub.OnUpdateProfileStat.Add(this, [this](ProfileStatType type, float value) {
        if (type == ProfileStatType::PassengerSeated) tally_.Seated += int(value);
    });
    for (const PendingWinCollectables& event : Collectables()) {
        event.hear(*this, [this](const std::string& name, int amount) { tally_.Collectables[name] += amount; });
    }
    // A level's counts start with it and end with it, as the features that keep them do.
    hub.OnLaunchPadVisible.Add(this, [this](bool isVisible) {
        if (!isVisible) tally_ = {};
    });
    hub.OnLevelFailedGiveUp.Add(this, [this] { tally_ = {}; });
    hub.OnLevelFinished.Add(this, [this](bool) { tally_ = {}; });
}

/// A passenger that runs to its seat reports when it sits: its colour to the tasks, a seat to the profile, the bus's
/// colour to the events that collect it, and the bus to the tasks when it is the one that fills it.
void PendingWinCounts::AddSeatToCome(PendingWinRecord& record, const Passenger& passenger, const Bus& bus,
                                     bool fillsBus) const {
    AddTask(record, "SeatPassenger", ToString(passenger.ColorType()));
    ++record.Seated;
    for (const PendingWinCollectables& event : Collectables()) {
        if (const std::optional<std::string> name = event.seatToCome(bus)) ++record.Collectables[*name];
    }
    if (fillsBus) AddTask(record, "BusFilled", ToString(bus.ColorType()));
}

bool PendingWinCounts::AreReady() const {
    return std::ranges::all_of(Scene::Current().Root().FindAll<LiveEvent>(),
                               [](const Ref<LiveEvent>& event) { return event->IsInitialized(); });
}

void PendingWinCounts::Report(const PendingWinRecord& record, int seats) const {
    const auto counted = [seats](int amount) { return std::clamp(amount, 0, seats); };
    GamePlayActions& hub = Hub();
    for (const auto& [taskID, amount] : record.Tasks) {
        if (IsCountedAtLevelEnd(taskID) && counted(amount) > 0) hub.OnTaskProgress.Raise(taskID, counted(amount));
    }
    if (counted(record.Seated) > 0) {
        hub.OnUpdateProfileStat.Raise(ProfileStatType::PassengerSeated, float(counted(record.Seated)));
    }
    for (const auto& [name, amount] : record.Collectables) {
        if (counted(amount) <= 0) continue;
        for (const PendingWinCollectables& event : Collectables()) event.report(name, counted(amount));
    }
}

}  // namespace game
