/*
 * Slides a block ahead after passengers' moves and takes its latest slide back on undo. Each move
 * is noted, and a few frames later a look ahead collects the free cells, records them with the
 * movers and starts a routine that steps across them. The cell where the block will rest leaves
 * play as soon as the slide is decided, so paths and other blocks reckon with its end, not its
 * progress. A newer slide or an undo flags the running routine to stop, then waits for it to clear
 * both flags. The level must be set by InitConfig before anything else runs.
 */
#include "mechanics/moving_obstacle/MovingObstacle.h"

#include "board/gameplay/Level.h"
#include "board/gameplay/PendingWork.h"
#include "board/level/CellConfig.h"
#include "board/level/LevelConfig.h"
#include "board/slots/Slot.h"
#include "core/feedback/ISoundAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "mechanics/Headings.h"
#include "mechanics/conveyor/ConveyorObstacle.h"
#include "mechanics/glass_tunnel/GlassTunnel.h"
#include "mechanics/locked_area/LockedArea.h"
#include "mechanics/pin/PinObstacle.h"
#include "mechanics/tunnel/Tunnel.h"

namespace game {
namespace {

// Must match the spacing of the slots: the model is drawn back by this much after the root has
// jumped ahead, and any difference would show as a jerk at each step.
constexpr float kCell = 1.3f;
/// The frames that the board takes to finish the move before the block looks ahead.
constexpr int kFramesBeforeSlide = 3;
/// A whole slide takes 1.4 / 1.75 = 0.8 s, however far it goes.
constexpr float kSlideStepTime = 1.4f;
constexpr float kAnimatorSpeed = 1.75f;
constexpr float kVanishSeconds = 0.25f;

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::ranges::find(list, item) != list.end();
}

}  // namespace

void MovingObstacle::InitConfig(Ref<Level> level) {
    level_ = level;
    currentPosition_ = GridIndex();
    Hub().OnCharacterMoved.Add(this, &MovingObstacle::OnCharacterMoved);
    direction_ = cellConfig->MovingObstacleData.Direction;
    Face(direction_);
}

void MovingObstacle::RemoveBlockedSlots() {
    // When no slot is in play at that cell, the block simply holds none.
    currentBlockedSlot_ = level_->GetSlotByGridIndex(currentPosition_);
    if (currentBlockedSlot_) level_->RemoveSlotInSlotList(currentBlockedSlot_);
}

void MovingObstacle::OnCharacterMoved(Ref<Passenger> passenger, Ref<Slot> /*slot*/) {
    if (removed_) return;
    movers_.push_back(passenger);
    const Ref<MovingObstacle> self = this;
    // The look ahead runs later, so it tests its reference to the block first, in case the block
    // is gone by then.
    const Run later = Run::AfterFrame(
        [self, passenger] {
            if (self) self->RequestSlide(passenger);
        },
        kFramesBeforeSlide);
    // Registers a test that stays true until the delayed look ahead is no longer due.
    PerGame<PendingWork>().Add([later] { return later.IsRunning(); });
}

void MovingObstacle::RequestSlide(Ref<Passenger> passenger) {
    if (removed_) return;
    // Copied rather than referenced, because pushing a new record further down may move the stored
    // ones. It stays empty when no slide is running.
    const std::vector<Ref<Slot>> currentPath =
        moveRoutineStarted_ && !lastPaths_.empty() ? lastPaths_.back().path : std::vector<Ref<Slot>>();
    // Its own resting cell goes back into play for the search. During a slide that cell lies ahead
    // of the block, which would otherwise be stopped by itself. The ways out below take the cell
    // out of play again if the block still rests on one.
    if (currentBlockedSlot_) level_->AddSlotInSlotList(currentBlockedSlot_);
    const std::vector<Ref<Slot>> found = FindNextSlot();
    if (found.empty()) {
        // Its own move freed nothing ahead; a later one that does takes the slide.
        if (const auto mover = std::ranges::find(movers_, passenger); mover != movers_.end()) movers_.erase(mover);
        if (currentBlockedSlot_) level_->RemoveSlotInSlotList(currentBlockedSlot_);
        return;
    }
    // Looking ahead while the slide of the moves before it runs, and finding no cell beyond where that slide stops,
    // the move joins that slide, whose undo it shares.
    if (!currentPath.empty() && found.back() == currentBlockedSlot_) {
        PassengerPathReference& running = lastPaths_.back();
        movers_.push_back(passenger);
        // Emptying the list here keeps these moves from being credited to a later slide as well.
        for (const Ref<Passenger>& mover : std::exchange(movers_, {})) {
            if (!Contains(running.passengers, mover)) running.passengers.push_back(mover);
        }
        level_->RemoveSlotInSlotList(currentBlockedSlot_);
        return;
    }

    Face(direction_);
    // The moves that came within the frames before this look ahead slide it together, and the undo of any of them
    // takes the slide back: otherwise a passenger undone onto a cell that the slide took would stand on the block.
    PassengerPathReference record{std::exchange(movers_, {}), {}};
    // An earlier look ahead may already have emptied the list, this passenger included. With two
    // moves one frame apart, the first look takes both, and the second still has to name its own.
    if (!Contains(record.passengers, passenger)) record.passengers.push_back(passenger);
    if (currentBlockedSlot_) record.path.push_back(currentBlockedSlot_);
    for (const Ref<Slot>& slot : found) {
        // Cells of the running slide are left out, as its own record has them. If a slide A, B, C
        // has reached B when D comes free, the search finds C and D, and the new record is C, D:
        // it starts where the old one was to stop.
        if (!Contains(currentPath, slot)) record.path.push_back(slot);
    }
    lastPaths_.push_back(std::move(record));
    // A block that slides off the board comes to rest nowhere, and so holds no cell for the others.
    currentBlockedSlot_ = removed_ ? nullptr : found.back();
    // Only a request: the running slide finishes its current step, then clears the flags and lets
    // the new one begin.
    if (moveRoutineStarted_) moveRoutineCancelled_ = true;
    Pending(StartRoutine(SlideWhenFree(found, {})));
    if (currentBlockedSlot_) level_->RemoveSlotInSlotList(currentBlockedSlot_);
    Refresh();
    Service<ISoundAPI>()->PlaySFX(SoundType::BlockSlide);
}

std::vector<Ref<Slot>> MovingObstacle::FindNextSlot() {
    const LevelConfig& config = level_->CurrentLevelConfig();
    std::vector<Ref<Slot>> found;
    Vec2Int cell = currentPosition_;
    // A straight way cannot have more cells than the board, so this bound ends the walk whatever
    // the cells answer.
    for (int step = 0; step < config.gridX * config.gridY; ++step) {
        cell = Level::GetNextSlotByDirection(cell, direction_, 1);
        if (Blocks(cell)) break;
        // Not empty here, because Blocks answers true for a cell without a usable slot.
        found.push_back(FreeSlotAt(cell));
    }
    return found;
}

// Also changes state: where the block's way ends for good, the assignment sets the flag and
// returns true in one go. The cells found before it are still slid over.
bool MovingObstacle::Blocks(Vec2Int cell) {
    // Slot rows run one higher than the rows of the level's records, so row 1 reads record 0.
    // Without a record the cell is off the board.
    const CellConfig* record = level_->CurrentLevelConfig().GetCellConfig(cell.x, cell.y - 1);
    if (!record || record->IsCellDisabled() || record->isTunnel || record->isGlassTunnel) return removed_ = true;

    for (const auto& area : level_->Obstacles<LockedArea>()) {
        if (!area->IsOpened() && Contains(area->BlockedSlotIndexes(), cell)) return true;
    }
    for (const auto& pin : level_->Obstacles<PinObstacle>()) {
        if (pin->IsRemoved()) continue;
        for (const Ref<Slot>& slot : pin->BlockedSlots()) {
            if (slot->GridIndex() == cell) return true;
        }
    }
    for (const auto& tunnel : level_->Obstacles<Tunnel>()) {
        // Only the cell in front of a tunnel stops the block, and only while passengers are left
        // inside.
        if (tunnel->PassengersLeft() > 0 && tunnel->FrontSlot() && tunnel->FrontSlot()->GridIndex() == cell)
            return true;
    }
    for (const auto& tube : level_->Obstacles<GlassTunnel>()) {
        const std::vector<Ref<Slot>>& run = tube->RunSlots();
        for (size_t i = 0; i < run.size(); ++i) {
            if (!run[i] || run[i]->GridIndex() != cell) continue;
            // Every cell of the tube but the last ends the block. In a run of four, cells 0 to 2
            // do, while cell 3 only stops it as long as passengers are inside and otherwise counts
            // as an ordinary cell.
            if (i + 1 < run.size()) return removed_ = true;
            if (tube->GetPassengerCountInTunnel() > 0) return true;
        }
    }
    for (const auto& conveyor : level_->Obstacles<ConveyorObstacle>()) {
        if (conveyor->IsInsideCell(cell)) return removed_ = true;
    }
    const Ref<Slot> slot = FreeSlotAt(cell);
    return !slot || slot->characterInTop;
}

Ref<Slot> MovingObstacle::FreeSlotAt(Vec2Int cell) const {
    // Blocks that slide in the same move stop where the others come to rest, not where they happen to be.
    const Ref<Slot> slot = level_->GetSlotByGridIndex(cell);
    return slot ? slot : SlotOnlyPassedThrough(cell);
}

Ref<Slot> MovingObstacle::SlotOnlyPassedThrough(Vec2Int cell) const {
    for (const Ref<MovingObstacle>& other : level_->Obstacles<MovingObstacle>()) {
        const Ref<Slot>& passing = other->passingSlot_;
        if (other.Get() != this && passing && passing->GridIndex() == cell && !IsHeldByABlock(passing)) return passing;
    }
    return {};
}

bool MovingObstacle::IsHeldByABlock(const Ref<Slot>& slot) const {
    // This block counts too. Pass a real slot, since an empty one would match any block that holds
    // none.
    return std::ranges::any_of(level_->Obstacles<MovingObstacle>(),
                               [&](const Ref<MovingObstacle>& block) { return block->currentBlockedSlot_ == slot; });
}

void MovingObstacle::GiveBack(const Ref<Slot>& slot) {
    if (!IsHeldByABlock(slot)) level_->AddSlotInSlotList(slot);
}

void MovingObstacle::Face(RotationEnum heading) {
    SceneObject()->SetLocalEuler({0, YawFacingExits(heading), 0});
}

void MovingObstacle::Refresh() {
    level_->ResetPathfinding();
    level_->InitializePathfinding();
    level_->CheckIfCharactersCanMove();
}

Routine MovingObstacle::SlideWhenFree(std::vector<Ref<Slot>> slots, Action onFinish) {
    // Waiting for both flags keeps two routines from moving the block at once.
    co_await Until([this] { return !moveRoutineCancelled_ && !moveRoutineStarted_; });
    co_await MoveAlongSlots(std::move(slots), std::move(onFinish));
}

Routine MovingObstacle::MoveAlongSlots(std::vector<Ref<Slot>> slots, Action onFinish) {
    // The whole slide shares 0.8 s, so four cells take 0.2 s each. With no slots the result goes
    // unused.
    const float stepSeconds = kSlideStepTime / (float(slots.size()) * kAnimatorSpeed);
    moveRoutineStarted_ = true;
    for (size_t i = 0; i < slots.size(); ++i) {
        const Ref<Slot>& slot = slots[i];
        // The root jumps to the new cell at once, and only the model glides after it.
        SetPosition(slot->Position());
        // The block is drawn back to the cell that it comes from and slides forward into this one.
        modelParent->SetLocalPosition({0, 0, -kCell});
        Pending(Tween::LocalMove(modelParent, Vec3(0), stepSeconds)).Ease(Ease::Linear);
        if (feelStep) feelStep();
        currentPosition_ = slot->GridIndex();
        passingSlot_ = slot;
        level_->RemoveSlotInSlotList(slot);
        Refresh();
        co_await Seconds(stepSeconds);
        // The last cell stays out of play, because the block rests there.
        if (i + 1 < slots.size()) {
            GiveBack(slot);
            Refresh();
        }
        // Looked at only after a full step, so a stopped slide leaves the block squarely on a
        // cell. The finishing action is skipped.
        if (moveRoutineCancelled_) {
            moveRoutineCancelled_ = moveRoutineStarted_ = false;
            passingSlot_ = nullptr;
            co_return;
        }
    }
    passingSlot_ = nullptr;
    // Nothing holds the last cell for a block that has ended, so it goes back into play here while
    // the block shrinks away.
    if (removed_ && !slots.empty()) {
        Pending(Tween::Scale(modelParent, 0.f, kVanishSeconds)).Ease(Ease::InBack);
        GiveBack(slots.back());
        Refresh();
    }
    Call(onFinish);
    moveRoutineCancelled_ = moveRoutineStarted_ = false;
}

void MovingObstacle::UndoPassenger(Ref<Passenger> passenger, Ref<Slot> /*slot*/) {
    // Only the newest record can be taken back, so a passenger named in an older one leaves the
    // block where it is.
    if (removed_ || lastPaths_.empty() || !Contains(lastPaths_.back().passengers, passenger)) return;
    std::vector<Ref<Slot>> path = std::move(lastPaths_.back().path);
    lastPaths_.pop_back();
    if (path.empty()) return;

    // The number of cells cancels out, leaving 0.8 s for any path.
    undoDuration_ = kSlideStepTime / (float(path.size()) * kAnimatorSpeed) * float(path.size());
    std::ranges::reverse(path);
    // Reversed, a path A, B, C reads C, B, A. C is freed, A becomes the resting cell, and the
    // slide back covers B and A.
    level_->AddSlotInSlotList(path.front());
    currentBlockedSlot_ = path.back();
    path.erase(path.begin());

    Face(Reverse(direction_));
    level_->RemoveSlotInSlotList(currentBlockedSlot_);
    // Set before the block gets there, so a look ahead in the meantime searches from the cell it
    // returns to.
    currentPosition_ = currentBlockedSlot_->GridIndex();
    if (moveRoutineStarted_) moveRoutineCancelled_ = true;
    const Ref<MovingObstacle> self = this;
    // The block faces backwards for the return and turns to its heading at the end. If this slide
    // is cut short, the next slide ahead turns it instead.
    Pending(StartRoutine(SlideWhenFree(path, [self] {
        if (self) self->Face(self->direction_);
    })));
    Refresh();
}

float MovingObstacle::GetUndoExtraDuration(const Ref<Passenger>& /*passenger*/) {
    // Reading clears the value, so one slide back lengthens only one undo.
    return std::exchange(undoDuration_, 0.f);
}

}  // namespace game
