/*
 * Moves passengers up the columns of the board towards row 0. Each level start drops the old slot
 * table and runs `Prepare`, which builds a new one and hooks the march to the move event if the
 * switch is on. A march runs one routine per column; it hands a passenger to its new slot first
 * and lets it walk there afterwards. When the walk ends, the passenger is settled and the slots,
 * tunnels and remaining characters are checked again.
 */
#include "devtools/capture/PassengerQueueMarchManager.h"

#include "board/gameplay/CharactersManager.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/passengers/Passenger.h"
#include "board/slots/Slot.h"
#include "board/slots/SlotsManager.h"
#include "core/config/DeveloperGate.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "devtools/capture/CustomToggleButton.h"

namespace game {
namespace {

constexpr float kPrepareSeconds = 0.1f;
constexpr float kRowSeconds = 0.01f;
constexpr float kSettleSeconds = 0.01f;
constexpr float kTunnelMoveSeconds = 0.6f;

}  // namespace

void PassengerQueueMarchManager::Start() {
    if (!SpecialUtils::IsDevEnabled()) return SceneObject()->SetActive(false);
    gameplayManager_ = Service<GameplayManager>();
    charactersManager_ = gameplayManager_->charactersManager;
    gameplayManager_->OnStartLevel.Add(this, &PassengerQueueMarchManager::Initialize);
}

void PassengerQueueMarchManager::Initialize(int /*level*/) {
    // The last level's table is dropped, so that the march stops once the switch is off.
    level_ = nullptr;
    // The move listener of an earlier level may still be attached; over an empty table it starts
    // no lane.
    slotMatrix_.clear();
    Pending(StartRoutine(Prepare()));
}

Routine PassengerQueueMarchManager::Prepare() {
    co_await Seconds(kPrepareSeconds);
    if (!CustomToggleButton::GetToggleState(CustomToggleType::PassengerQueueMarch, false)) co_return;
    CreateSlotMatrix();
    MarchTheLanes(false, {});
    // Removed before it is added, so that a second level start does not leave two listeners and
    // two marches per move.
    Hub().OnTickMovePassenger.Remove(this, &PassengerQueueMarchManager::MarchTheLanes);
    Hub().OnTickMovePassenger.Add(this, &PassengerQueueMarchManager::MarchTheLanes);
}

void PassengerQueueMarchManager::CreateSlotMatrix() {
    if (!level_) level_ = gameplayManager_->level;
    // The highest index plus one on each axis: a slot at (4, 7) needs at least 5 columns of 8
    // cells. Cells without a slot stay null.
    Vec2Int size{1, 1};
    for (const Ref<Slot>& slot : level_->Slots()) size = glm::max(size, slot->GridIndex() + 1);
    slotMatrix_.assign(size_t(size.x), std::vector<Ref<Slot>>(size_t(size.y)));
    for (const Ref<Slot>& slot : level_->Slots()) {
        slotMatrix_[size_t(slot->GridIndex().x)][size_t(slot->GridIndex().y)] = slot;
    }
}

void PassengerQueueMarchManager::MarchTheLanes(bool /*isUndo*/, PassengerMoveReason /*reason*/) {
    for (int x = 0; x < int(slotMatrix_.size()); ++x) Pending(StartRoutine(MarchLane(x)));
}

Routine PassengerQueueMarchManager::MarchLane(int x) {
    // Front rows go first, so that the cells they leave are free for the rows behind. With
    // passengers in rows 3 and 4 and rows 1 and 2 free, the first goes to row 1 and the second to
    // row 2.
    for (int y = 1; y < int(slotMatrix_.at(size_t(x)).size()); ++y) {
        co_await Seconds(kRowSeconds);
        const Ref<Slot> slot = SlotAt(x, y);
        if (!slot || !slot->characterInTop) continue;
        const Ref<Slot> destination = GetFurthestEmptySlot(slot);
        if (destination != slot) MoveToDestination(slot, destination);
    }
}

Ref<Slot> PassengerQueueMarchManager::SlotAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= int(slotMatrix_.size()) || y >= int(slotMatrix_[size_t(x)].size())) return {};
    return slotMatrix_[size_t(x)][size_t(y)];
}

Ref<Slot> PassengerQueueMarchManager::GetFurthestEmptySlot(const Ref<Slot>& slot) const {
    const auto isFree = [](const Ref<Slot>& cell) { return cell && !cell->characterInTop; };
    const Vec2Int from = slot->GridIndex();
    Ref<Slot> furthest = slot;
    // The search ends at the first taken or missing cell, so nobody passes another passenger: from
    // row 5 with row 2 taken, the result is row 3.
    for (int y = from.y - 1; y >= 0 && isFree(SlotAt(from.x, y)); --y) furthest = SlotAt(from.x, y);
    return furthest;
}

void PassengerQueueMarchManager::MoveToDestination(Ref<Slot> current, Ref<Slot> destination) {
    const Ref<Passenger> passenger = std::exchange(current->characterInTop, nullptr);
    charactersManager_->AddCharacterToMovingList(passenger);
    // Taken at once, so that the rows behind see where it is going.
    destination->characterInTop = passenger;
    passenger->SetSlot(destination);
    passenger->MoveAlongPath(
        {current->StandingPosition(), destination->StandingPosition()}, current,
        [this](Ref<Passenger> walker, Ref<Slot>, std::vector<Vec3>) { HandleCharacterMovedToGridSlot(walker); });
}

void PassengerQueueMarchManager::HandleCharacterMovedToGridSlot(Ref<Passenger> passenger) {
    Pending(StartRoutine(ResetCharacterAfterMovingToGridSlot(passenger)));
}

Routine PassengerQueueMarchManager::ResetCharacterAfterMovingToGridSlot(Ref<Passenger> passenger) {
    passenger->StopCharacterMovement();
    passenger->ResetRotationAndAnimation();
    co_await Seconds(kSettleSeconds);
    // The passenger may have gone during the wait.
    if (!passenger) co_return;
    passenger->ResumeCharacterMovement();
    passenger->ResetRotation();
    charactersManager_->RemoveCharacterFromMovingList(passenger);
    gameplayManager_->slotsManager->CheckSlots();
    // Null when a new level started during the walk, as `Initialize` clears it.
    if (level_) {
        level_->CheckIfTunnelsAreFree(kTunnelMoveSeconds);
        level_->CheckIfGlassTunnelsAreFree(kTunnelMoveSeconds);
        level_->CheckIfCharactersCanMove();
    }
}

}  // namespace game
