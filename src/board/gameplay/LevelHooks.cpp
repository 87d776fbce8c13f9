// How a stage reacts to a move, a pick or an undo.

#include "board/gameplay/Level.h"
#include "board/gameplay/ObstacleModule.h"
#include "board/passengers/Passenger.h"
#include "board/pathfinding/Pathfinding.h"
#include "board/slots/Slot.h"
#include "core/feedback/ISoundAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "mechanics/conveyor/ConveyorObstacle.h"
#include "mechanics/glass_tunnel/GlassTunnel.h"
#include "mechanics/moving_obstacle/MovingObstacle.h"
#include "mechanics/tunnel/Tunnel.h"

namespace game {
namespace {

using PassengerList = Level::PassengerList;

// These give copies, which stay sound while a passenger changes its kind or the stage's lists.
PassengerList OfKind(PassengerList passengers, PassengerType kind) {
    // The list came in by value, so erasing here leaves the caller's list whole.
    std::erase_if(passengers, [kind](const Ref<Passenger>& passenger) { return !passenger->IsTypeOf(kind); });
    return passengers;
}

PassengerList Without(PassengerList passengers, const Ref<Passenger>& leftOut) {
    std::erase(passengers, leftOut);
    return passengers;
}

// Keeps the list free of duplicates, which the counts below depend on: a passenger listed twice
// would make the grid look fuller than it is.
void AppendOnce(PassengerList& passengers, const Ref<Passenger>& passenger) {
    if (std::ranges::find(passengers, passenger) == passengers.end()) passengers.push_back(passenger);
}

}  // namespace

// Two lists with different lifetimes: RemoveCharacter takes a passenger off the first, while the
// second keeps it until ResetLevel, so that an undo and the final clean-up still reach those that
// have left.
void Level::AddCharacter(Ref<Passenger> character) {
    AppendOnce(characters_, character);
    AppendOnce(charactersInLevel_, character);
}

// Taken by value, since a reference to an element of the list itself would change under the erase
// that compares against it.
void Level::RemoveCharacter(Ref<Passenger> character) {
    std::erase(characters_, character);
    // A lone passenger behind a curtain has nobody left whose move could open it, so the curtain
    // is opened for it.
    if (characters_.size() == 1 && characters_.front()->IsCurtained()) ForceOpenCurtains();
}

void Level::CheckIfCharactersCanMove() {
    // The cells with a path are worked out once for the whole grid rather than by a search for
    // each passenger.
    const GridSet withPath = pathfinding->CellsWithPath();
    for (const Ref<Slot>& slot : GetSlotsWithCharacterInTop()) {
        const Ref<Passenger> passenger = slot->characterInTop;
        // The open path is noted even for a stuck passenger, but only one that has a path and is
        // not stuck is switched on.
        passenger->hasOpenPath = withPath.contains(slot->GridIndex());
        passenger->SetCharacterOnOff(passenger->hasOpenPath && !passenger->isItStucked);
    }
}

void Level::CheckForAdjacentChainedPassengers(const Ref<Slot>& slot, const Ref<Passenger>& character) {
    for (const Ref<Slot>& adjacent : GetAdjacentSlots(slot->GridIndex())) {
        const Ref<Passenger> neighbour = adjacent->characterInTop;
        if (!neighbour || !neighbour->IsTypeOf(PassengerType::Chained)) continue;
        // Every chained neighbour is freed, but the passenger that moved is told only of those
        // that can already reach an exit; an empty path means that there is no way out.
        if (!FoundShortPath(adjacent).empty()) character->AddCharacterUnchained(neighbour);
        neighbour->Unchain();
    }
}

void Level::CheckIfTunnelsAreFree(float moveCharacterDuration) {
    for (const Ref<Tunnel>& tunnel : Obstacles<Tunnel>()) {
        // A tunnel that releases nobody gives null. A released passenger must join the lists, or
        // the counts and the undo would miss it.
        if (const Ref<Passenger> released = tunnel->AddCharacterToSlot(moveCharacterDuration)) AddCharacter(released);
    }
}

void Level::CheckIfGlassTunnelsAreFree(float moveCharacterDuration) {
    for (const Ref<GlassTunnel>& tunnel : Obstacles<GlassTunnel>()) {
        // One glass tunnel may give several passengers in a single call, and some of the entries
        // may be null.
        for (const Ref<Passenger>& made : tunnel->AddCharacterToSlot(moveCharacterDuration)) {
            if (made) AddCharacter(made);
        }
    }
}

// The caller passes the passengers to consider, and only those of the frozen kind among them have
// their timer reduced.
void Level::CrackActiveFrozenPassengers(const PassengerList& hadOpenPath) {
    for (const Ref<Passenger>& passenger : OfKind(hadOpenPath, PassengerType::Frozen)) passenger->ReduceIceTimer();
}

void Level::CrackActiveEntangledPassengers(const PassengerList& hadOpenPath) {
    for (const Ref<Passenger>& passenger : OfKind(hadOpenPath, PassengerType::SpreadingIvy)) {
        passenger->ReduceIvyTimer();
    }
}

void Level::CheckIfCharacterKeyPassenger(const Ref<Passenger>& passenger) {
    passenger->UnlockChain();
}

void Level::CheckIfCharacterWoodKeyPassenger(const Ref<Passenger>& passenger) {
    passenger->UnlockWoodKey();
}

// Passengers in the waiting slots are still in the list, so they are taken off: 10 listed with 3
// waiting leaves 7 on the grid.
int Level::CountOnGrid(int charactersInWaitingSlots) const {
    return int(characters_.size()) - charactersInWaitingSlots;
}

bool Level::CheckIfOnlyClosedCloaksRemain(int charactersInWaitingSlots) const {
    const auto closed = std::ranges::count_if(characters_, &Passenger::IsCurtained);
    // The first test keeps an empty grid from passing as 0 of 0. With 5 passengers, 2 of them
    // waiting, 3 closed curtains are enough.
    return closed > 0 && closed >= CountOnGrid(charactersInWaitingSlots);
}

bool Level::CheckIfOnlyFrozenCharactersRemained(int charactersInWaitingSlots) const {
    // Thawed passengers of the kind still count, but the one just sent may be one of them: then only the
    // still-frozen count matches what is left on the grid.
    const int onGrid = CountOnGrid(charactersInWaitingSlots);
    const auto ofKind = std::ssize(OfKind(characters_, PassengerType::Frozen));
    const auto frozen = std::ranges::count_if(characters_, &Passenger::IsFrozen);
    // Say 5 are listed and 2 wait, so 3 are on the grid. If 4 are of the kind but one of them has
    // thawed and waits, the first test fails on 4 against 3 and the second passes on 3 against 3.
    return (ofKind > 0 && ofKind == onGrid) || (frozen > 0 && frozen == onGrid);
}

bool Level::CheckIfOnlyConveyorCharactersRemained(int charactersInWaitingSlots) const {
    int inside = 0;
    for (const auto& conveyor : Obstacles<ConveyorObstacle>()) inside += conveyor->GetCharactersInsideCount();
    // Those held on the belt are among the inside ones already.
    const auto conveyors = Obstacles<ConveyorObstacle>();
    const auto held = std::ranges::count_if(characters_, [&](const Ref<Passenger>& passenger) {
        const bool isHeld = passenger->IsFrozen() || passenger->IsCurtained() || passenger->IsEntangled();
        return isHeld && std::ranges::none_of(conveyors, [&](const auto& belt) { return belt->IsOnBelt(passenger); });
    });
    // Held passengers off the belt cannot move either, so they are set aside: with 8 listed, 2
    // waiting and 2 held, 4 inside the conveyors are all that remains.
    return inside > 0 && inside == CountOnGrid(charactersInWaitingSlots) - held;
}

bool Level::CheckIfOnlyEntangledCharactersRemained(int charactersInWaitingSlots) const {
    const auto entangled = std::ranges::count_if(characters_, &Passenger::IsEntangled);
    // As with the other checks, there must be at least one, or an empty grid would count as
    // nothing but entangled passengers.
    return entangled > 0 && entangled == CountOnGrid(charactersInWaitingSlots);
}

void Level::ForceOpenCurtains() {
    Hub().OnForceOpenCurtains.Raise();
    // Opening the curtains changes who may move, so the state of the passengers is refreshed after
    // the listeners have acted.
    CheckIfCharactersCanMove();
}

void Level::UnfreezeAllPassengers() {
    for (const Ref<Passenger>& passenger : OfKind(characters_, PassengerType::Frozen)) {
        // The kind outlasts the ice, so those already thawed are passed over and cause neither
        // effect nor sound. For the rest, the timer is reduced until the ice is gone, which relies
        // on each call bringing that nearer.
        if (!passenger->IsFrozen()) continue;
        passenger->RenderActivatedFrozenState();
        while (passenger->IsFrozen()) passenger->ReduceIceTimer();
        Service<ISoundAPI>()->PlaySFX(SoundType::IceCrack);
    }
}

void Level::RotatePassengerToExit() {
    for (const auto& conveyor : Obstacles<ConveyorObstacle>()) conveyor->RotatePassengersToExit();
}

void Level::UnTangledAllPassengers() {
    for (const Ref<Passenger>& passenger : OfKind(characters_, PassengerType::SpreadingIvy)) {
        // The ivy timer is run down in one go; the loop ends only because each reduction brings
        // the passenger closer to being free.
        passenger->RenderActivatedEntangledState();
        while (passenger->IsEntangled()) passenger->ReduceIvyTimer();
    }
}

// Goes through everybody made for the level, including those already off the grid, and leaves out
// the passenger being taken back.
void Level::UndoCharactersBombInSlots(const Ref<Passenger>& passenger) {
    for (const Ref<Passenger>& other : Without(charactersInLevel_, passenger)) other->UndoTickBomb();
}

void Level::UndoCharactersSpreadingInSlots(const Ref<Passenger>& passenger) {
    for (const Ref<Passenger>& other : Without(charactersInLevel_, passenger)) other->UndoTickSpreading();
}

// Unlike the bomb and spreading undo, this walks only the passengers still in play.
void Level::UndoFreeze(const Ref<Passenger>& passenger) {
    for (const Ref<Passenger>& other : Without(characters_, passenger)) other->UndoFreeze();
}

void Level::UndoEntangled(const Ref<Passenger>& passenger) {
    for (const Ref<Passenger>& other : Without(characters_, passenger)) other->UndoEntangled();
}

// Which obstacles take part depends on the moment their module names for the undo, here after the
// passenger's return, so a new kind joins by its module alone. No slot is passed at this stage.
void Level::UndoLockedArea(const Ref<Passenger>& passenger) {
    for (const Ref<Obstacle>& area : ObstaclesOf(ObstacleKindsUndone(ObstacleUndo::AfterReturn))) {
        area->UndoPassenger(passenger, nullptr);
    }
}

// The part of an undo that happens as the passenger returns, which is why the slot it goes to is
// passed along.
void Level::UndoMovingObstacle(const Ref<Passenger>& passenger, const Ref<Slot>& slot) {
    for (const Ref<Obstacle>& block : ObstaclesOf(ObstacleKindsUndone(ObstacleUndo::OnReturn))) {
        block->UndoPassenger(passenger, slot);
    }
}

// The earliest of the three undo moments, before the passenger is back. Callers must keep to the
// order before, on, after.
void Level::UndoConveyorObstacle(const Ref<Passenger>& passenger, const Ref<Slot>& slot) {
    for (const Ref<Obstacle>& conveyor : ObstaclesOf(ObstacleKindsUndone(ObstacleUndo::BeforeReturn))) {
        conveyor->UndoPassenger(passenger, slot);
    }
}

void Level::UpdateConveyorPassengersState() {
    for (const auto& conveyor : Obstacles<ConveyorObstacle>()) conveyor->UpdatePassengersState();
}

float Level::GetUndoExtraTimeForMovingObstacle(const Ref<Passenger>& passenger) {
    for (const Ref<MovingObstacle>& block : Obstacles<MovingObstacle>()) {
        // The first block that asks for time decides; the durations of several blocks are not
        // added up.
        if (const float seconds = block->GetUndoExtraDuration(passenger); seconds != 0) return seconds;
    }
    return 0;
}

void Level::CheckObstaclesPickPassenger(const Ref<Passenger>& passenger) {
    // The list is gathered before the first call, so an obstacle that appears in response to this
    // pick does not react to it.
    for (const Ref<Obstacle>& obstacle : ObstaclesOf(ObstacleKindsBy(&ObstacleModule::pickOrder))) {
        obstacle->OnPassengerPicked(passenger);
    }
}

}  // namespace game
