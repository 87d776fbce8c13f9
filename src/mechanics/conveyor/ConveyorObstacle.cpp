/*
 * Carries passengers round a closed ring of slots, one cell for each turn. InitConfig lays the
 * ring out in order in slots_, with isExit_ beside it under the same index, and nearly every other
 * method reads these two. Moves, picks and undos put turns in a queue that RunQueue works off one
 * by one through Step, which shifts the passengers and then refreshes the level's paths.
 * RotatePassengersToExit runs Step directly, outside the queue.
 */
#include "mechanics/conveyor/ConveyorObstacle.h"

#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/level/CellConfig.h"
#include "board/level/HelperMethods.h"
#include "board/passengers/Passenger.h"
#include "board/slots/Slot.h"
#include "board/slots/SlotsManager.h"
#include "core/feedback/ISoundAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"

namespace game {
namespace {

constexpr float kStepSeconds = 0.3f;
constexpr float kTurnToNextSeconds = 0.1f;
constexpr float kSettleFacingSeconds = 0.15f;
constexpr float kFirstFacingSeconds = 0.05f;
constexpr float kGateDip = -1.5f;
constexpr float kGateDownSeconds = 0.1f;
constexpr float kGateUpSeconds = 0.15f;

// Facings come out of atan2, so an exact comparison could miss a right angle by a rounding error.
// The tolerance grows with the target: for 180 it is 0.00018 degrees.
bool About(float angle, float target) {
    return std::abs(angle - target) <= std::max(std::abs(target) * 1e-6f, 8 * std::numeric_limits<float>::min());
}

}  // namespace

// Fills slots_ and isExit_ for the whole ring before placing anyone, because FacingAt and
// StandingPoint look at the next cell as well as their own.
void ConveyorObstacle::InitConfig(Ref<Level> level) {
    level_ = level;
    Hub().OnTickMovePassenger.AddOnce(this, &ConveyorObstacle::OnTickMovePassenger);

    const ConveyorObstacleData& data = cellConfig->ConveyorObstacleData;
    std::vector<Vec2Int> exits;
    for (const Vec2Int cell : data.ExitCells) exits.emplace_back(cell.x, cell.y + 1);
    std::vector<Vec2Int> ring;
    for (const Vec2Int cell : data.Cells) {
        // Slots lie one row further on than the cells in the level data, so a stored (2, 0) means
        // slot (2, 1). The exits are shifted likewise, or none would match.
        ring.emplace_back(cell.x, cell.y + 1);
        slots_.push_back(level->GetSlotByGridIndex(ring.back()));
        isExit_.push_back(std::ranges::find(exits, ring.back()) != exits.end());
    }

    const size_t n = ring.size();
    std::vector<BeltCell> cells;
    for (size_t i = 0; i < n; ++i) {
        // Adding n before taking 1 keeps the unsigned index from wrapping below zero: in a ring of
        // 8, the cell before 0 is (0 + 8 - 1) % 8 = 7.
        const size_t previous = (i + n - 1) % n, next = (i + 1) % n;
        if (slots_[i]) slots_[i]->DisableModel();
        cells.push_back({level->GetGridWorldPosition(ring[i]) - Position(),
                         HelperMethods::GetNeighborCellDirection(ring[i], ring[previous]),
                         HelperMethods::GetNeighborCellDirection(ring[i], ring[next]), isExit_[i], isExit_[previous],
                         isExit_[next]});
    }
    // The dressing is optional; without it no gates are assigned here, and Step then has none to
    // move.
    if (dress) gates_ = dress(cells);

    for (size_t i = 0; i < n; ++i) {
        const Ref<Passenger> passenger = slots_[i] ? slots_[i]->characterInTop : nullptr;
        if (!passenger) continue;
        passengerSlots_.emplace_back(passenger, i);
        // A passenger starts switched on only if it stands on an exit cell.
        passenger->SetCharacterOnOff(isExit_[i]);
        const Vec3 facing{0, FacingAt(i), 0};
        Pending(Tween::Rotate(passenger->model, facing, kFirstFacingSeconds)).Ease(Ease::InOutSine);
        passenger->UpdateOriginalRotation(facing);
        passenger->SetPosition(StandingPoint(i));
    }
}

// Exit cells stay in the level's list, since BlockedSlots leaves them out.
void ConveyorObstacle::RemoveBlockedSlots() {
    for (const Ref<Slot>& slot : BlockedSlots()) level_->RemoveSlotInSlotList(slot);
}

void ConveyorObstacle::OnTickMovePassenger(bool isUndo, PassengerMoveReason reason) {
    // Undos are left to UndoPassenger, which turns the belt back, and a move made for holding
    // hands does not turn it at all.
    if (reason != PassengerMoveReason::holding_hands && canRotate_ && !isUndo) OnPassengerMoved(false);
}

void ConveyorObstacle::OnPassengerMoved(bool isPickPassenger) {
    if (!canRotate_) return;
    // The board's own check turns the ring to an exit instead.
    const int offGrid = Service<SlotsManager>()->TotalPassengersWaiting() + 1;
    if (!isPickPassenger && level_->CheckIfOnlyConveyorCharactersRemained(offGrid)) return;
    // After a pick the stuck check follows the turn, while an ordinary move leaves it out.
    RotateConveyor(true, isPickPassenger);
}

void ConveyorObstacle::OnPassengerPicked(Ref<Passenger> /*passenger*/) {
    OnPassengerMoved(true);
}

void ConveyorObstacle::UndoPassenger(Ref<Passenger> /*passenger*/, Ref<Slot> /*slot*/) {
    if (canRotate_) RotateConveyor(false, true);
}

// Requests made during a turn join the queue and are handled by the routine already running, so
// two queued turns never overlap.
void ConveyorObstacle::RotateConveyor(bool forward, bool thenCheckStuck) {
    rotationQueue_.push_back({forward, thenCheckStuck});
    if (!queueRoutine_.IsRunning()) queueRoutine_ = Pending(StartRoutine(RunQueue()));
}

Routine ConveyorObstacle::RunQueue() {
    while (!rotationQueue_.empty()) {
        const Turn turn = rotationQueue_.front();
        co_await Step(turn.forward, kStepSeconds, Ease::InOutSine);
        // The turn leaves the queue only after its step has finished, and the stuck check comes
        // last, so it sees the passengers in their new cells.
        rotationQueue_.pop_front();
        if (turn.thenCheckStuck) CheckStuckWithoutWalker();
    }
}

void ConveyorObstacle::CheckStuckWithoutWalker() {
    // After an undo or a pick nobody is on the way to the exit row, so only the bench counts as off the grid.
    Service<GameplayManager>()->CheckGameStuckBecauseOfConveyor(0);
}

size_t ConveyorObstacle::Next(size_t cell, bool forward) const {
    const size_t n = slots_.size();
    return forward ? (cell + 1) % n : (cell + n - 1) % n;
}

// Gives the angle towards the next cell, in the range 0 to 360. A step along -x gives -90 from
// atan2 and becomes 270, the value StandingPoint compares with. Exit cells face 0, as do cells
// with a missing slot on either side of the step.
float ConveyorObstacle::FacingAt(size_t cell) const {
    if (isExit_.at(cell)) return 0;
    const Ref<Slot>& here = slots_[cell];
    const Ref<Slot>& next = slots_[Next(cell, true)];
    if (!here || !next) return 0;
    const Vec3 way = next->Position() - here->Position();
    const float degrees = glm::degrees(std::atan2(way.x, way.z));
    return degrees < 0 ? degrees + 360 : degrees;
}

// Shifts the passenger according to its facing: none at 180, back and to one side at 90, mirrored
// at 270, and the usual slot offset otherwise.
Vec3 ConveyorObstacle::StandingPoint(size_t cell) const {
    const float facing = FacingAt(cell);
    Vec3 offset = Slot::kStandingOffset;
    if (About(facing, 180)) offset = Vec3(0);
    if (About(facing, 90)) offset = {-0.15f, 0, -0.15f};
    if (About(facing, 270)) offset = {0.15f, 0, -0.15f};
    return slots_.at(cell)->Position() + offset;
}

// Moves the whole ring by one cell. The slots and the tracked cells change hands at once, while
// the figures take the given seconds to glide there; paths are refreshed after that wait. If the
// ring is empty or any slot is missing, nothing moves.
Routine ConveyorObstacle::Step(bool forward, float seconds, Ease ease) {
    const size_t n = slots_.size();
    if (n == 0 || std::ranges::find(slots_, nullptr) != slots_.end()) co_return;
    for (auto& [passenger, cell] : passengerSlots_) cell = Next(cell, forward);
    for (const Ref<Object>& gate : gates_) {
        // The next queued step starts without a pause, so the gate may still be on its 0.15 s rise
        // from the last one.
        Tween::KillAll(gate);
        Pending(Tween::LocalMoveY(gate, kGateDip, kGateDownSeconds)).Ease(Ease::OutSine);
    }

    // The occupants are copied first, because writing straight into the next slot would overwrite
    // a passenger who has not moved yet.
    std::vector<Ref<Passenger>> before(n);
    for (size_t cell = 0; cell < n; ++cell) before[cell] = slots_[cell]->characterInTop;
    for (size_t cell = 0; cell < n; ++cell) {
        const Ref<Passenger>& passenger = before[cell];
        if (!passenger) continue;
        const size_t to = Next(cell, forward);
        // Passengers heading for an inner cell are switched off before they move; those heading
        // for an exit are left as they are.
        if (!isExit_[to]) passenger->SetCharacterOnOff(false);
        Tween::KillAll(passenger);
        Tween::KillAll(passenger->model);
        const Vec3 way = slots_[to]->Position() - slots_[cell]->Position();
        Pending(Tween::Rotate(passenger->model, ToEuler(LookRotation(way)), kTurnToNextSeconds)).Ease(Ease::InOutSine);
        Pending(Tween::Move(passenger, StandingPoint(to), seconds)).Ease(ease);
        passenger->SetSlot(slots_[to]);
    }
    // Empty cells move along too: a null in the copy clears the slot ahead, so nobody is left
    // standing in two slots.
    for (size_t cell = 0; cell < n; ++cell) slots_[Next(cell, forward)]->characterInTop = before[cell];
    Service<ISoundAPI>()->PlaySFX(SoundType::BeltTurn);
    if (feelTurn) feelTurn(seconds, forward);

    co_await Seconds(seconds);

    for (size_t cell = 0; cell < n; ++cell) {
        // The slots may have changed during the wait, so the occupants are read afresh here.
        const Ref<Passenger>& passenger = slots_[cell]->characterInTop;
        if (!passenger) continue;
        const Vec3 facing{0, FacingAt(cell), 0};
        Pending(Tween::Rotate(passenger->model, facing, kSettleFacingSeconds)).Ease(Ease::InOutSine);
        passenger->UpdateOriginalRotation(facing);
    }
    // The old paths are dropped and rebuilt before the passengers are checked, so the check works
    // with the new places.
    level_->ResetPathfinding();
    level_->InitializePathfinding();
    level_->CheckIfCharactersCanMove();
    for (const Ref<Object>& gate : gates_) {
        Pending(Tween::LocalMoveY(gate, 0.f, kGateUpSeconds)).Ease(Ease::OutSine);
    }
}

// Finds the fewest forward steps that bring some passenger to an exit, then turns the belt that
// far. In a ring of 8 with its exit at 0, passengers at 3 and 6 need 5 and 2 steps, so it turns
// twice. The flag keeps a second call from starting another run meanwhile.
void ConveyorObstacle::RotatePassengersToExit() {
    if (isRotatingToExit_ || slots_.empty()) return;
    std::optional<int> nearest;
    for (size_t cell = 0; cell < slots_.size(); ++cell) {
        if (!slots_[cell] || !slots_[cell]->characterInTop) continue;
        size_t ahead = cell;
        // Counting starts at 1, so someone already on an exit is measured to the next one, or
        // round the full ring if there is no other.
        for (int steps = 1; steps <= int(slots_.size()); ++steps) {
            ahead = Next(ahead, true);
            if (!isExit_[ahead]) continue;
            nearest = std::min(nearest.value_or(steps), steps);
            break;
        }
    }
    if (!nearest) return;
    isRotatingToExit_ = true;
    Pending(StartRoutine(TurnToExit(*nearest)));
}

Routine ConveyorObstacle::TurnToExit(int count) {
    // The steps share 0.3 s however many there are: 2 steps take 0.15 s each. Linear easing keeps
    // the belt from slowing at every cell on the way.
    for (int step = 0; step < count; ++step) co_await Step(true, kStepSeconds / float(count), Ease::Linear);
    isRotatingToExit_ = false;
}

void ConveyorObstacle::UpdatePassengersState() {
    for (const Ref<Slot>& slot : BlockedSlots()) {
        if (slot->characterInTop) slot->characterInTop->SetCharacterOnOff(false);
    }
}

int ConveyorObstacle::GetCharactersInsideCount() const {
    return int(std::ranges::count_if(BlockedSlots(), [](const Ref<Slot>& slot) { return bool(slot->characterInTop); }));
}

// Step advances each tracked cell whether or not its passenger still stands there, so the answer
// is where the belt has carried that place by now. A passenger who was not tracked gets an empty
// reference.
Ref<Slot> ConveyorObstacle::GetPassengerSlot(const Ref<Passenger>& passenger) const {
    for (const auto& [tracked, cell] : passengerSlots_) {
        if (tracked == passenger) return slots_.at(cell);
    }
    return {};
}

// Searches the inner cells only; the variant below takes in the exits as well.
ConveyorObstacle::SlotList ConveyorObstacle::GetSlotsCharacterInTopWithColorType(ColorEnum colorType) const {
    SlotList found = BlockedSlots();
    std::erase_if(found, [=](const Ref<Slot>& slot) {
        return !slot->characterInTop || slot->characterInTop->ColorType() != colorType;
    });
    return found;
}

ConveyorObstacle::SlotList ConveyorObstacle::GetAllSlotsCharacterInTopWithColorType(ColorEnum colorType) const {
    SlotList found = GetAllSlotsCharacterInTop();
    // Needs no null checks, as the list holds only slots with somebody on them.
    std::erase_if(found, [=](const Ref<Slot>& slot) { return slot->characterInTop->ColorType() != colorType; });
    return found;
}

ConveyorObstacle::SlotList ConveyorObstacle::GetAllSlotsCharacterInTop() const {
    SlotList found = slots_;
    std::erase_if(found, [](const Ref<Slot>& slot) { return !slot || !slot->characterInTop; });
    return found;
}

// Lists the ring's cells without the exits and without missing slots, so callers may use each slot
// directly. It is built anew on every call.
ConveyorObstacle::SlotList ConveyorObstacle::BlockedSlots() const {
    SlotList inside;
    for (size_t cell = 0; cell < slots_.size(); ++cell) {
        if (!isExit_[cell] && slots_[cell]) inside.push_back(slots_[cell]);
    }
    return inside;
}

bool ConveyorObstacle::IsInsideCell(Vec2Int gridIndex) const {
    return std::ranges::any_of(BlockedSlots(), [=](const Ref<Slot>& slot) { return slot->GridIndex() == gridIndex; });
}

// A passenger standing on an exit cell does not count as on the belt.
bool ConveyorObstacle::IsOnBelt(const Ref<Passenger>& passenger) const {
    return std::ranges::any_of(BlockedSlots(),
                               [&](const Ref<Slot>& slot) { return slot->characterInTop == passenger; });
}

}  // namespace game
