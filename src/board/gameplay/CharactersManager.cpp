/*
 * Moves passengers from their cells to the exit row and settles where each goes from there.
 * MoveCharacter starts a walk whose end calls HandleCharacterReachedExit, which picks a bus, the
 * capture detour, the bench or a wait at the exit. Those left waiting go through the same decision
 * again whenever movement resumes or a retry is asked for. Three lists carry the state: passengers
 * in motion, passengers standing at the exit, and the part of the moving ones who already hold a
 * bench place. A passenger leaves its old list before it is entered in a new one, as adding makes
 * no check for duplicates.
 */
#include "board/gameplay/CharactersManager.h"

#include "board/buses/Bus.h"
#include "board/buses/BusesManager.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/IBoardBoosters.h"
#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/passengers/Passenger.h"
#include "board/slots/Slot.h"
#include "board/slots/SlotWaiting.h"
#include "board/slots/SlotsManager.h"
#include "core/config/CaptureSettings.h"
#include "core/config/DeveloperGate.h"
#include "core/config/RemoteValues.h"
#include "core/feedback/IHapticAPI.h"
#include "core/feedback/ISoundAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

constexpr float kCloseUpSeconds = 0.3f;
constexpr Vec3 kDetourTurningPoint{0, 0, -0.75f};
constexpr float kDetourRejoinSeconds = 0.01f;

Ref<IBoardBoosters> UndoLog() {
    return Service<IBoardBoosters>();
}

}  // namespace

// Registers the service only; gameplayManager_ stays unset until GameplayManager::Start calls
// Configure, and most methods here need it.
void CharactersManager::OnCreate() {
    ServiceLocator::Add<CharactersManager>(this);
}

// The cell is emptied before the walk starts, so it counts as free while its passenger is still on
// the way. `onCharMoved` runs once the walk has been set going; its end is reported to
// HandleCharacterReachedExit, with this slot as `slotFrom`.
void CharactersManager::MoveCharacter(Ref<Slot> slot, const GridPath& path, const Action& onCharMoved) {
    const Ref<Passenger> character = std::exchange(slot->characterInTop, nullptr);
    AddCharacterToMovingList(character);

    std::vector<Vec3> positions;
    for (const Ref<IGridObject>& cell : path) positions.push_back(cell->GetWorldPosition());

    if (RemoteValues::fourthOfJulyIsActive() || RemoteValues::ThanksgivingActive()) {
        character->CollectCarried();
    }
    character->MoveAlongPath(std::move(positions), slot,
                             std::bind_front(&CharactersManager::HandleCharacterReachedExit, this));

    Hub().OnCharacterMoved.Raise(character, slot);
    Service<IHapticAPI>()->PlaySoft();
    Service<ISoundAPI>()->PlaySFX(SoundType::Move);
    Call(onCharMoved);
}

void CharactersManager::HandleCharacterReachedExit(Ref<Passenger> character, Ref<Slot> slotFrom,
                                                   std::vector<Vec3> movementPath) {
    // Off both lists first, whether it comes from a path or from a retry; the branches below list
    // it again if it walks on or has to stay.
    RemoveCharacterFromMovingList(character);
    std::erase(waitingAtExitCharacters_, character);
    gameplayManager_->CheckGameStuck();
    gameplayManager_->CheckGameStuckBecauseOfShutCloaks();

    const Ref<Bus> bus = GameplayManager::FindBusFor(gameplayManager_->busesManager->BusInGame(), character);
    // A matching bus is not enough: with a full bench, a passenger that is not Holding may board
    // only if SleightOfHandFree is on. Otherwise it falls through to the branches below despite
    // its bus.
    if (bus && CanPassengerEnterBusBySleightOfHand(character)) {
        BoardBus(character, bus, [] { Service<IHapticAPI>()->PlaySoft(); });
    } else if (!movementPath.empty() && slotFrom && !slotFrom->characterInTop && SpecialUtils::IsDevEnabled() &&
               Capture().bypassWaitingSlot) {
        // Back to its cell only while the cell is still free: the capture tools may have filled it.
        SendOnDetour(character, slotFrom, std::move(movementPath));
    } else if (const Ref<SlotWaiting> place = gameplayManager_->slotsManager->GetEmptySlot()) {
        SendToBench(character, slotFrom, place);
    } else {
        waitingAtExitCharacters_.push_back(character);
        character->ResetRotationAndAnimation();
    }
    // Asked after every outcome. While the board's gate is shut and time has not run out, CheckWin
    // only notes that the check is owed.
    gameplayManager_->CheckWin();
}

bool CharactersManager::CanPassengerEnterBusBySleightOfHand(const Ref<Passenger>& character) const {
    return RemoteValues::SleightOfHandFree() || !gameplayManager_->slotsManager->AreAllSlotFull() ||
           character->IsTypeOf(PassengerType::Holding);
}

void CharactersManager::BoardBus(Ref<Passenger> character, const Ref<Bus>& bus, Action onSeated) {
    gameplayManager_->lastBusCharacter = character;
    UndoLog()->RemoveUndoIfPlayerEnterBus(character);
    // A passenger picked up on its way to the bench must leave both lists here; for one that was
    // not walking there this does nothing.
    StopWalkingToBench(character);
    // The seat callback runs later, so it holds the passenger and `onSeated` by value.
    bus->PutCharacterInBus(character, [this, character, onSeated](Ref<SlotBus>) {
        Hub().OnPassengerSeated.Raise(character);
        Call(onSeated);
        gameplayManager_->busesManager->CheckBuses(character);
    });
    gameplayManager_->level->RemoveCharacter(character);
}

void CharactersManager::SendToBench(Ref<Passenger> character, const Ref<Slot>& slotFrom,
                                    const Ref<SlotWaiting>& place) {
    // The place is taken at departure, not on arrival, so the bench can be full while some of its
    // passengers are still walking.
    place->characterInTop = character;
    // A retried passenger comes without a slot, so no undo step is recorded for it here.
    if (slotFrom) UndoLog()->AddToUndoList(character, slotFrom, place);

    // Still moving on its way there, though it needs no other place.
    AddCharacterToMovingList(character);
    walkingToBench_.push_back(character);
    character->MoveToSlot(place, [this, character] {
        StopWalkingToBench(character);
        // The handling stops those still walking, and starts them again once it is decided; while the board's gate
        // is shut it does not start, and they walk on.
        if (!gameplayManager_->slotsManager->AreAllSlotFull()) return;
        // True lets a matching queued bus rescue the full bench even without the double bus
        // booster; false needs that booster.
        gameplayManager_->HandleAllSlotsAreFull(RemoteValues::SleightOfHandFree() ||
                                                character->IsTypeOf(PassengerType::Holding));
    });
}

void CharactersManager::SendOnDetour(Ref<Passenger> character, Ref<Slot> slotFrom, std::vector<Vec3> path) {
    AddCharacterToMovingList(character);
    // Needs at least one bus in the game, as at(0) throws on an empty list.
    const Vec3 door = gameplayManager_->busesManager->BusInGame().at(0)->GetEntryTransform()->Position();
    // The way back starts 0.75 before the door on z and ends at the cell: a door at (2, 0, 5)
    // gives a first point of (2, 0, 4.25).
    path.insert(path.begin(), door + kDetourTurningPoint);
    path.push_back(slotFrom->StandingPosition());

    character->MoveToBusDoor(door, [this, character, slotFrom, path] {
        character->MoveAlongPath(path, slotFrom, [this](Ref<Passenger> passenger, Ref<Slot> slot, const auto&) {
            HandleCharacterMovedToGridSlot(passenger, slot);
        });
    });
}

// Fills the cell at once, but lets the passenger rejoin the level a moment later, when its
// movement is resumed and the slots are checked.
void CharactersManager::HandleCharacterMovedToGridSlot(Ref<Passenger> passenger, Ref<Slot> slot) {
    slot->characterInTop = passenger;
    passenger->StopCharacterMovement();
    passenger->SetCharacterOnOff(true);
    passenger->ResetRotationAndAnimation();
    RemoveCharacterFromMovingList(passenger);

    Pending(Tween::After(passenger, kDetourRejoinSeconds, [this, passenger] {
        passenger->ResumeCharacterMovement();
        passenger->ResetRotation();
        gameplayManager_->level->AddCharacter(passenger);
        gameplayManager_->slotsManager->CheckSlots();
        passenger->Reinitialize();
        // It stands again where it may be sent.
        gameplayManager_->level->CheckIfCharactersCanMove();
    }));
}

void CharactersManager::SetAreCharactersPaused(bool paused) {
    paused ? StopAllCharacterMovement() : ResumeCharactersMovement();
}

void CharactersManager::StopAllCharacterMovement() {
    for (const Ref<Passenger>& character : movingCharacters_) character->StopCharacterMovement();
    for (const Ref<Passenger>& character : waitingAtExitCharacters_) character->StopCharacterMovement();
}

// Those at the exit are not simply resumed: each gets a fresh decision, since a bus or a place may
// have come free during the pause.
void CharactersManager::ResumeCharactersMovement() {
    for (const Ref<Passenger>& character : movingCharacters_) character->ResumeCharacterMovement();
    RetryCharactersWaitingAtExit();
}

void CharactersManager::RetryCharactersWaitingAtExit() {
    // Whoever still finds nothing is listed again, so the order is kept.
    const std::vector<Ref<Passenger>> waiting = waitingAtExitCharacters_;
    for (const Ref<Passenger>& character : waiting) HandleCharacterReachedExit(character, nullptr, {});
}

void CharactersManager::OrderPassengersToTheLeft() {
    const Ref<SlotsManager> bench = gameplayManager_->slotsManager;
    const SlotsManager::Places& places = bench->Slots();
    for (auto place = places.begin(); place != places.end(); ++place) {
        const Ref<SlotWaiting> target = bench->GetEmptySlot();
        // Skips empty places, and passengers with no free place to their left: find returns
        // `place` itself when the target is not among those before it.
        if (!(*place)->characterInTop || std::find(places.begin(), place, target) == place) continue;

        // Both places change hands before the move starts, so the next round already sees the gap
        // left here. If the first gap is the one returned, empty, A, empty, B becomes A, B, empty,
        // empty.
        const Ref<Passenger> character = std::exchange((*place)->characterInTop, nullptr);
        target->characterInTop = character;
        // Ends a walk still heading for the old place, which would otherwise compete with the new
        // move.
        character->KillTweens();
        UndoLog()->MoveUndoToPlace(character, target);
        // Its walk there, if it was still on it, ends with this one.
        Pending(Tween::Move(character, target->Position(), kCloseUpSeconds).OnComplete([this, character] {
            StopWalkingToBench(character);
            if (!character->isInBus) character->ResetRotationAndAnimation();
        }));
    }
}

bool CharactersManager::IsAnyoneWalking() const {
    return std::ranges::any_of(movingCharacters_, [](const Ref<Passenger>& walker) { return walker->MoveSpeed() > 0; });
}

// Relies on everyone in walkingToBench_ also being in movingCharacters_. With 5 moving, 2 of them
// bound for the bench, and 1 at the exit, the result is 5 - 2 + 1 = 4.
int CharactersManager::NumberNeedingAPlace() const {
    return NumberOfMovingCharacters() - int(walkingToBench_.size()) + NumberOfWaitingCharacters();
}

void CharactersManager::StopWalkingToBench(const Ref<Passenger>& character) {
    // The moving list is touched only if the passenger really was bound for the bench, so one on a
    // grid path stays listed, and a second call does no harm.
    if (std::erase(walkingToBench_, character) > 0) RemoveCharacterFromMovingList(character);
}

void CharactersManager::AddCharacterToMovingList(Ref<Passenger> character) {
    movingCharacters_.push_back(std::move(character));
}

void CharactersManager::RemoveCharacterFromMovingList(Ref<Passenger> character) {
    std::erase(movingCharacters_, character);
}

}  // namespace game
