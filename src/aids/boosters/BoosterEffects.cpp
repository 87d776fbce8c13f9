// What each booster does to the board once it has been paid for.

#include "aids/boosters/BoostersManager.h"
#include "board/buses/Bus.h"
#include "board/buses/BusesManager.h"
#include "board/gameplay/CharactersManager.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/passengers/IPassengerBehaviour.h"
#include "board/passengers/Passenger.h"
#include "board/slots/Slot.h"
#include "board/slots/SlotWaiting.h"
#include "board/slots/SlotsManager.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "mechanics/glass_tunnel/GlassTunnel.h"
#include "mechanics/tunnel/Tunnel.h"

namespace game {
namespace {

constexpr float kUndoLockSeconds = 0.5f;
constexpr float kRepeatedUndoSeconds = 0.2f;
constexpr float kReleaseSeconds = 0.6f;

Ref<GameplayManager> Gameplay() {
    return Service<GameplayManager>();
}

// Counts the walk back as work under way, so that nothing takes the board for settled meanwhile.
Routine WaitUntilSet(std::shared_ptr<bool> flag) {
    // The lambda holds its own share of the flag, so the flag outlives the function that made it.
    co_await Until([flag] { return *flag; });
}

/// Nearest first; equal distances keep their order.
void SortByDistance(std::vector<Ref<Slot>>& slots, Vec3 to) {
    // Pairs compare by distance and then by index, which is what keeps ties in order: distances 2,
    // 1, 1 give the slots 1, 2, 0.
    std::vector<std::pair<float, size_t>> keys;
    for (size_t i = 0; i < slots.size(); ++i) keys.emplace_back(glm::distance(slots[i]->GetWorldPosition(), to), i);
    std::ranges::sort(keys);
    std::vector<Ref<Slot>> sorted;
    for (const auto& key : keys) sorted.push_back(slots[key.second]);
    slots = std::move(sorted);
}

}  // namespace

// Undo and the passenger pick are carried out here; extra slots and the double bus are only
// announced through the hub, and their listeners do the work. `buttons` is indexed by the enum's
// value, so it must keep that order.
void BoostersManager::ApplyEffect(BoosterType type) {
    const Ref<BoosterButtonView>& button = buttons.at(size_t(type));
    switch (type) {
        case BoosterType::Undo: DoBoosterUndo(); break;
        case BoosterType::AddSlots:
            Hub().OnBoosterAddSlots.Raise();
            button->PlayFXTapped();
            break;
        case BoosterType::PickPassenger:
            PickPassengerBooster();
            button->PlayFXTapped();
            Hub().OnBoosterPickPassenger.Raise();
            break;
        case BoosterType::DoubleBus:
            button->PlayFXTapped();
            Hub().OnBoosterDoubleBus.Raise();
            break;
    }
}

void BoostersManager::DoBoosterUndo() {
    // Clears the flag for half a second, whether or not there turns out to be a move to undo.
    isBoosterEnabled_ = false;
    Tween::After(this, kUndoLockSeconds, [this] { isBoosterEnabled_ = true; });
    UndoBooster();
    buttons.at(size_t(BoosterType::Undo))->PlayFXTapped();
}

// Takes back one move. False means that nothing changed: the level is over or no move is recorded.
// The hub hears of it only after the passenger has been sent back.
bool BoostersManager::UndoBooster() {
    if (Gameplay()->LevelFinished()) return false;
    const std::optional<BoosterUndoManager::Record> record = undoManager_.GetUndo();
    if (!record) return false;
    UndoPassengerToWaitingSlot(*record);
    Hub().OnBoosterUndo.Raise();
    return true;
}

// Works in two stages. At once, the old move is cancelled, a cell is chosen and taken, and input
// stops. When the walk ends, the callback restores what the move had set off in the mechanics, and
// only then lets the player act again.
void BoostersManager::UndoPassengerToWaitingSlot(const BoosterUndoManager::Record& record) {
    const Ref<GameplayManager> gameplay = Gameplay();
    const Ref<Level> level = gameplay->level;
    const Ref<Passenger> passenger = record.passenger;
    const Ref<Slot> slotInitial = record.slotInitial;

    // The walk to the bench must end before a new one starts, or both would steer the same
    // passenger.
    passenger->KillTweens();
    gameplay->charactersManager->StopWalkingToBench(passenger);
    // Frees the waiting place, so that the closing up further down sees it empty.
    record.slotWaitingDestination->characterInTop = nullptr;
    // A tunnel puts its next passenger on its exit as soon as that is free, and must take it back first.
    if (slotInitial->slotTunnel) slotInitial->slotTunnel->RemoveCharacterFromSlot();
    if (slotInitial->slotGlassTunnel) slotInitial->slotGlassTunnel->RemoveCharacterFromSlot();
    level->UndoConveyorObstacle(passenger, slotInitial);
    // A block whose slide followed the move slides back off the cell first.
    level->UndoMovingObstacle(passenger, slotInitial);
    // A passenger for whom the level finds a conveyor slot returns to that slot, and not to the
    // one recorded with the move.
    const Ref<Slot> conveyorSlot = level->GetConveyorSlot(passenger);
    Ref<Slot> target = conveyorSlot ? conveyorSlot : slotInitial;
    // Another may have stepped onto its cell since, as the lines of the capture build close up after every move, or a
    // block that slid on with a later move may rest there: a passenger put on it would never be free.
    if (target->characterInTop || level->IsHeldByMovingObstacle(target)) {
        // If no free slot is found, the first target is kept.
        if (const Ref<Slot> free = level->NearestFreeSlot(target)) target = free;
    }
    // The cell is taken before the walk begins, so another undo in the meantime finds it occupied
    // and looks for a free one.
    target->characterInTop = passenger;

    gameplay->StopGameplayInputs();
    gameplay->charactersManager->OrderPassengersToTheLeft();
    Hub().OnTickMovePassenger.Raise(true, PassengerMoveReason::tap);
    // Shared by the waiting routine and the walk's callback. The wait is registered before the
    // walk starts, so there is no gap in which the board looks settled.
    const auto isBack = std::make_shared<bool>(false);
    Pending(StartRoutine(WaitUntilSet(isBack)));
    passenger->MoveToSlotWithUndo(target, [passenger, level, gameplay, isBack] {
        *isBack = true;
        if (!level) return;
        passenger->UndoCharactersUnchained();
        passenger->UndoCharacterBomb();
        passenger->UndoCharacterSpreading();
        level->UpdateConveyorPassengersState();
        level->UndoFreeze(passenger);
        level->UndoEntangled(passenger);
        level->CheckIfTunnelsAreFree(kReleaseSeconds);
        level->CheckIfGlassTunnelsAreFree(kReleaseSeconds);
        level->CheckIfCharactersCanMove();
        level->UndoCharactersBombInSlots(passenger);
        level->UndoCharactersSpreadingInSlots(passenger);
        level->UndoLockedArea(passenger);
        // Input returns only after the mechanics are restored, and the slots are checked last,
        // against the restored board.
        gameplay->ResumeGameplayInputs();
        gameplay->slotsManager->CheckSlots();
    });
}

void BoostersManager::DoUndoXTimes(int times) {
    Pending(StartRoutine(UndoXTimes(times)));
}

// Undoes moves 0.2 seconds apart, so three take 0.6 seconds. It calls `UndoBooster` directly,
// without the button's effect or the half-second lock, and keeps its pace when there is nothing
// left to undo. A count of 0 does nothing.
Routine BoostersManager::UndoXTimes(int times) {
    for (int i = 0; i < times; ++i) {
        UndoBooster();
        co_await Seconds(kRepeatedUndoSeconds);
    }
}

// Gathers the slots whose passenger matches the colour of a bus in play, on the board and on
// conveyors. Two buses of one colour list a slot twice, which changes no result: callers test for
// emptiness or take the first match.
std::vector<Ref<Slot>> BoostersManager::PickCandidates() const {
    const Ref<GameplayManager> gameplay = Gameplay();
    std::vector<Ref<Slot>> candidates;
    if (!gameplay->level) return candidates;
    for (const Ref<Bus>& bus : gameplay->busesManager->BusInGame()) {
        std::ranges::copy(gameplay->level->GetSlotsWithCharacterInTop(bus->ColorType()),
                          std::back_inserter(candidates));
        std::ranges::copy(gameplay->level->GetConveyorSlotsWithCharacterInTop(bus->ColorType()),
                          std::back_inserter(candidates));
    }
    return candidates;
}

void BoostersManager::CheckIfCanUsePickPassengerBooster() {
    const size_t pick = size_t(BoosterType::PickPassenger);
    const bool hasBuses = !Gameplay()->busesManager->BusInGame().empty();
    // With no bus in play the button is not marked disabled. Seats are not considered here, so
    // `ChoosePick` can still find nobody for an enabled button.
    viewModels_[pick].isDisabled = hasBuses && PickCandidates().empty();
    UpdateViewModels();
    if (Config()->Of(BoosterType::PickPassenger).isEnabled) buttons[pick]->Render(viewModels_[pick]);
}

// Finds the passenger to send and the bus to send it to, without changing the board. Passengers
// who can't move by themselves go before those who can, and within each group the nearest to the
// front bus comes first.
std::optional<BoostersManager::Pick> BoostersManager::ChoosePick() const {
    const Ref<GameplayManager> gameplay = Gameplay();
    const std::vector<Ref<Bus>> buses = gameplay->busesManager->BusInGame();
    // A full front bus ends the search, even if a bus behind it has seats.
    if (gameplay->LevelFinished() || buses.empty() || buses.front()->IsBusFull()) return std::nullopt;

    std::vector<Ref<Slot>> blocked;
    std::vector<Ref<Slot>> movable;
    for (const Ref<Slot>& slot : PickCandidates()) {
        (slot->characterInTop->CanMove() ? movable : blocked).push_back(slot);
    }
    const Vec3 stop = buses.front()->Position();
    SortByDistance(blocked, stop);
    SortByDistance(movable, stop);

    // The bus is the outer loop: a movable passenger who fits the front bus wins over a blocked
    // one who fits only the second.
    for (const Ref<Bus>& bus : buses) {
        for (const auto* part : {&blocked, &movable}) {
            for (const Ref<Slot>& slot : *part) {
                const Ref<Passenger> passenger = slot->characterInTop;
                if (!passenger) continue;
                // A reserved passenger needs a reserved seat that is still open on this very bus.
                if (passenger->IsReserved() && bus->ReservedSlots() <= 0) continue;
                if (!GameplayManager::CanPassengerEnterBus({bus}, passenger, true)) continue;
                return Pick{bus, slot};
            }
        }
    }
    return std::nullopt;
}

void BoostersManager::PickPassengerBooster() {
    if (const std::optional<Pick> pick = ChoosePick()) SendCharacterToBusWithPickBooster(pick->bus, pick->slot);
}

void BoostersManager::SendCharacterToBusWithPickBooster(const Ref<Bus>& bus, const Ref<Slot>& slot) {
    const Ref<GameplayManager> gameplay = Gameplay();
    const Ref<Level> level = gameplay->level;
    // Takes the passenger and empties the slot in one step, so the checks below already see the
    // cell as free.
    const Ref<Passenger> passenger = std::exchange(slot->characterInTop, nullptr);
    gameplay->lastBusCharacter = passenger;
    // Runs from the bus's callback, not here: the lines after this call don't wait for it.
    bus->PutCharacterInBusWithPickBooster(passenger, [passenger, gameplay] {
        Service<IHapticAPI>()->PlaySoft();
        gameplay->busesManager->CheckBuses(passenger);
    });
    level->CheckObstaclesPickPassenger(passenger);
    // The slot is passed along because it no longer points to the passenger, so neighbours must be
    // found from the slot itself.
    level->CheckForAdjacentChainedPassengers(slot, passenger);
    level->RemoveCharacter(passenger);
    // Tunnels and movement are checked last, once the passenger is off the level and its cell can
    // be filled or crossed.
    level->CheckIfTunnelsAreFree(kReleaseSeconds);
    level->CheckIfGlassTunnelsAreFree(kReleaseSeconds);
    level->CheckIfCharactersCanMove();
}

// The two size tests together demand exactly one bus in play. It and the queued bus must both have
// room; the test for an empty list comes before `front()`, which needs an element.
bool BoostersManager::CanUseDoubleBus() const {
    const Ref<BusesManager> buses = Gameplay()->busesManager;
    const std::vector<Ref<Bus>>& inGame = buses->BusInGame();
    const Ref<Bus>& queued = buses->BusInQueue();
    return inGame.size() <= 1 && queued && !queued->IsBusFull() && !inGame.empty() && !inGame.front()->IsBusFull();
}

}  // namespace game
