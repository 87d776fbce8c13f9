// Everything that one tap sets off.

#include "board/buses/Bus.h"
#include "board/buses/BusesManager.h"
#include "board/gameplay/CharactersManager.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/IBoardBoosters.h"
#include "board/gameplay/Level.h"
#include "board/passengers/Passenger.h"
#include "board/slots/Slot.h"
#include "board/slots/SlotsManager.h"
#include "core/config/RemoteValues.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

constexpr float kTunnelWalkSeconds = 0.6f;
constexpr int kSeatsPerBus = 3;

// Gives an empty list for a null passenger and for one that holds nobody, so callers can pass an
// empty slot's passenger unchecked.
Level::SlotList HeldSlots(const Ref<Passenger>& passenger) {
    const auto holding = passenger ? passenger->As<IPassengerHoldingBehaviour>() : nullptr;
    return holding ? holding->GetHoldedSlots() : Level::SlotList();
}

/// The cells from which a hand-holding passenger may borrow a way out: its partners', then theirs.
Level::SlotList PartnerSlots(const Ref<Passenger>& passenger) {
    // Kept apart from the list that grows below, because appending to a vector while looping over
    // it would invalidate the loop's iterators. A cell may appear twice, which costs at most a
    // repeated search.
    const Level::SlotList held = HeldSlots(passenger);
    Level::SlotList candidates = held;
    for (const Ref<Slot>& slot : held) {
        std::ranges::copy(HeldSlots(slot->characterInTop), std::back_inserter(candidates));
    }
    return candidates;
}

}  // namespace

void GameplayManager::HandleTapped(Ref<Slot> slot) {
    MovePassengerOnSlot(slot, PassengerMoveReason::tap);
}

// Every refusal comes before MoveCharacter, so a refused move leaves the passenger where it
// stands. The slot must not be null, but it may be empty.
void GameplayManager::MovePassengerOnSlot(Ref<Slot> slot, PassengerMoveReason reason) {
    // A copy of the reference, not an alias of the slot's field: the steps after the move still
    // need this passenger, whatever the slot holds by then.
    const Ref<Passenger> passenger = slot->characterInTop;
    if (!passenger || !slot->CanClick() || levelFinished_ || state_ != State::Playing) return;
    // The countdown's end takes the board's taps away, whatever turns its input on again.
    if (isTimeUp_ && reason == PassengerMoveReason::tap) return;

    const GridPath path = FindPathFrom(slot);
    if (path.empty()) {
        Service<IHapticAPI>()->PlayHeavy();
        return slot->PerformFeedbackImmovable();
    }
    // Asked only after the path, so a blocked passenger still gets its feedback when the bench is
    // spoken for. Moves with another reason skip this test.
    if (reason == PassengerMoveReason::tap && AreFreePlacesSpokenFor(passenger)) return;

    // Ice and ivy crack for those who had a way out when the move began, though a pin pulled by it, or curtains
    // forced open, show the ways that it opens before they crack.
    Level::PassengerList hadWayOut = level->CharactersInLevel();
    std::erase_if(hadWayOut, [](const Ref<Passenger>& other) { return !other->hasOpenPath; });

    charactersManager->MoveCharacter(slot, path, [this] { OnCharMoved.Raise(); });
    level->CheckForAdjacentChainedPassengers(slot, passenger);
    Hub().OnTickMovePassenger.Raise(false, reason);
    // The default of one walker counts the passenger just sent, which has left the grid but is not
    // yet on the bench.
    CheckGameStuck();
    level->CheckIfTunnelsAreFree(kTunnelWalkSeconds);
    level->CheckIfGlassTunnelsAreFree(kTunnelWalkSeconds);
    level->CrackActiveFrozenPassengers(hadWayOut);
    level->CrackActiveEntangledPassengers(hadWayOut);
    level->CheckIfCharactersCanMove();
    level->CheckIfCharacterKeyPassenger(passenger);
    level->CheckIfCharacterWoodKeyPassenger(passenger);
    Service<IBoardBoosters>()->CheckIfCanUsePickPassengerBooster();
}

// The slot must hold a passenger. Its own way out wins; partners' cells are searched in order only
// while no path is found, and a path borrowed from one is then walked by the tapped passenger.
GridPath GameplayManager::FindPathFrom(const Ref<Slot>& slot) const {
    const Ref<Passenger>& passenger = slot->characterInTop;
    if (!passenger->CanMove()) return {};

    GridPath path = level->FoundShortPath(slot);
    for (const Ref<Slot>& partnerSlot : PartnerSlots(passenger)) {
        if (path.empty()) path = level->FoundShortPath(partnerSlot);
    }
    return path;
}

// A passenger that a present bus accepts needs no place, so it is never held back. Otherwise, with
// two empty places and two passengers needing one, the tap is dropped; with one needing a place,
// it goes ahead.
bool GameplayManager::AreFreePlacesSpokenFor(const Ref<Passenger>& passenger) const {
    if (RemoteValues::NewInputSystem() || CanPassengerEnterBus(busesManager->BusInGame(), passenger)) return false;
    return charactersManager->NumberNeedingAPlace() == slotsManager->GetNumberOfEmptySlots();
}

// The order of the list decides between several fitting buses, and null entries are skipped. The
// pick booster waives only the test that the passenger can move: room, colour and the reserved
// check still apply.
Ref<Bus> GameplayManager::FindBusFor(const std::vector<Ref<Bus>>& buses, const Ref<Passenger>& passenger,
                                     bool isPickBooster) {
    if (!isPickBooster && !passenger->CanMove()) return {};
    const auto found = std::ranges::find_if(buses, [&](const Ref<Bus>& bus) {
        return bus && !bus->IsBusFull() && bus->ColorType() == passenger->ColorType() &&
               bus->CanEnterPassengerInBus(passenger->IsReserved());
    });
    return found == buses.end() ? nullptr : *found;
}

bool GameplayManager::CanPassengerEnterBus(const std::vector<Ref<Bus>>& buses, const Ref<Passenger>& passenger,
                                           bool isPickBooster) {
    return bool(FindBusFor(buses, passenger, isPickBooster));
}

int GameplayManager::CountOffGrid(int walkers) const {
    return slotsManager->TotalPassengersWaiting() + walkers;
}

// A check that changes the board does not end the run: the later ones ask the level afresh and see
// what it left.
void GameplayManager::CheckGameStuck(int walkers) {
    CheckGameStuckBecauseOfCurtains(walkers);
    CheckGameStuckBecauseOfFrozenPassengers(walkers);
    CheckGameStuckBecauseOfConveyor(walkers);
    CheckGameStuckBecauseOfIvyPassengers(walkers);
}

void GameplayManager::CheckGameStuckBecauseOfCurtains(int walkers) {
    // Division rounded up: seven places give (7 + 2) / 3 = 3 buses. With four or more buses
    // remaining, the curtains stay as they are.
    const int busesOnBench = (slotsManager->TotalSlots() + kSeatsPerBus - 1) / kSeatsPerBus;
    if (busesManager->RemainingBuses() > busesOnBench) return;
    if (level->CheckIfOnlyClosedCloaksRemain(CountOffGrid(walkers))) level->ForceOpenCurtains();
}

void GameplayManager::CheckGameStuckBecauseOfShutCloaks() {
    if (!level || state_ != State::Playing) return;
    if (std::ranges::none_of(level->Characters(), &Passenger::IsCurtained)) return;
    for (const Ref<Slot>& slot : level->GetSlotsWithCharacterInTop()) {
        // A passenger counts only if the grid lookup returns this very slot for its index. One
        // such passenger with a path is enough to leave the cloaks shut.
        if (level->GetSlotByGridIndex(slot->GridIndex()) == slot && !FindPathFrom(slot).empty()) return;
    }
    level->ForceOpenCurtains();
}

void GameplayManager::CheckGameStuckBecauseOfFrozenPassengers(int walkers) {
    if (!level->CheckIfOnlyFrozenCharactersRemained(CountOffGrid(walkers))) return;
    // Thawing comes first, so that the refresh of who can move sees the passengers already freed.
    level->UnfreezeAllPassengers();
    level->CheckIfCharactersCanMove();
}

void GameplayManager::CheckGameStuckBecauseOfConveyor(int walkers) {
    if (level->CheckIfOnlyConveyorCharactersRemained(CountOffGrid(walkers))) level->RotatePassengerToExit();
}

void GameplayManager::CheckGameStuckBecauseOfIvyPassengers(int walkers) {
    if (!level->CheckIfOnlyEntangledCharactersRemained(CountOffGrid(walkers))) return;
    level->UnTangledAllPassengers();
    level->CheckIfCharactersCanMove();
}

void GameplayManager::CheckGameStuckAfterSpread() {
    // Whoever has left the grid counts as off it, walking or waiting; so only those standing on it are weighed.
    const auto onGrid =
        std::ranges::count_if(level->AllSlots(), [](const Ref<Slot>& slot) { return bool(slot->characterInTop); });
    // With ten passengers unseated and seven standing on slots, three are passed as off the grid.
    // Covered slots are included in the count, so a passenger under an obstacle is not mistaken
    // for one that has left.
    if (!level->CheckIfOnlyEntangledCharactersRemained(int(std::ssize(level->Characters()) - onGrid))) return;
    level->UnTangledAllPassengers();
    level->CheckIfCharactersCanMove();
}

}  // namespace game
