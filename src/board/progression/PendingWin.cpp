#include "board/progression/PendingWin.h"

#include "board/buses/Bus.h"
#include "board/buses/BusesManager.h"
#include "board/gameplay/GameplayManager.h"
#include "board/level/LevelConfig.h"
#include "board/passengers/Passenger.h"
#include "board/progression/ILevelBasedGameplayAPI.h"
#include "board/slots/SlotBus.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/storage/StoredValue.h"

namespace game {

bool PendingWin::IsStored() {
    return !ReadStored(kKey, std::string()).empty();
}

void PendingWin::OnCreate() {
    ServiceLocator::Add<PendingWin>(this);
    // The hand-over stores the win in this frame, so the record goes with it.
    Hub().OnLevelFinished.Add(this, [this](bool) { Forget(); });
}

void PendingWin::Store(int level, int levelID) {
    const Ref<IPendingWinCounts> counts = Service<IPendingWinCounts>();
    PendingWinRecord record = counts->Tally();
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
            counts->AddSeatToCome(record, *passenger, *bus, fillsBus);
        }
    }
    WriteStored(kKey, ToJson(record));
}

Routine PendingWin::Complete() {
    const Ref<IPendingWinCounts> counts = Service<IPendingWinCounts>();
    co_await Until([counts] { return counts->AreReady(); });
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

    // In one frame, as the hand-over does: the level's reports, its end, and the win.
    counts->Report(*record, seats);
    Hub().OnLevelFinished.Raise(true);
    Hub().OnPendingWinCompleted.Raise();
}

void PendingWin::Forget() {
    WriteStored(kKey, std::string());
}

}  // namespace game
