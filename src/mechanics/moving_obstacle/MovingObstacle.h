#pragma once

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"
#include "board/gameplay/ObstacleModule.h"
#include "board/level/LevelEnums.h"

namespace game {

/// A one-cell block that, shortly after every move, slides along its heading as far as the cells ahead are free. It
/// vanishes for good when it slides off the board or into a tunnel, a glass tunnel or a conveyor's belt. The latest
/// slide is taken back with the move that caused it.
class MovingObstacle : public Obstacle {
public:
    static constexpr ObstacleKind kKind = ObstacleKind::Moving;
    MovingObstacle() : Obstacle(kKind) {}

    void InitConfig(Ref<Level> level) override;
    void RemoveBlockedSlots() override;
    void OnPassengerPicked(Ref<Passenger> passenger) override { OnCharacterMoved(passenger, nullptr); }
    /// Slides back, when its latest slide followed this passenger's move.
    void UndoPassenger(Ref<Passenger> passenger, Ref<Slot> slot) override;
    /// Whether it rests on the slot, or is on its way to rest there.
    bool Holds(const Ref<Slot>& slot) const { return slot && currentBlockedSlot_ == slot; }
    void OnCharacterMoved(Ref<Passenger> passenger, Ref<Slot> slot);
    /// How long its slide back takes, for the passenger whose move is being undone; 0 when it stays. Asking resets it.
    float GetUndoExtraDuration(const Ref<Passenger>& passenger);

    bool IsRemoved() const { return removed_; }
    Vec2Int CurrentPosition() const { return currentPosition_; }

    /// Holds the block, which is drawn back by a cell at each step and slides into place.
    Ref<Object> modelParent;
    /// Plays at the start of each step.
    std::function<void()> feelStep;

private:
    /// One slide, and the passengers whose moves caused it: every move made since the block last looked ahead, for
    /// quick taps free its way together.
    struct PassengerPathReference {
        std::vector<Ref<Passenger>> passengers;
        /// The cell it started from, then those it passed, ending where it stopped.
        std::vector<Ref<Slot>> path;
    };

    void RequestSlide(Ref<Passenger> passenger);
    std::vector<Ref<Slot>> FindNextSlot();
    /// Whether the block stops in front of the cell, or `removed_` says that it ends there.
    bool Blocks(Vec2Int cell);
    /// The slot at that cell, when it is in play or another block is only sliding over it.
    Ref<Slot> FreeSlotAt(Vec2Int cell) const;
    /// The slot at that cell which another block is sliding over without stopping there, or empty.
    Ref<Slot> SlotOnlyPassedThrough(Vec2Int cell) const;
    /// Whether some block rests on the slot, or is on its way to rest there.
    bool IsHeldByABlock(const Ref<Slot>& slot) const;
    /// Puts a slot that the block has passed back into play, unless another block has stopped on it meanwhile.
    void GiveBack(const Ref<Slot>& slot);
    void Face(RotationEnum heading);
    void Refresh();
    Routine SlideWhenFree(std::vector<Ref<Slot>> slots, Action onFinish);
    Routine MoveAlongSlots(std::vector<Ref<Slot>> slots, Action onFinish);

    Ref<Level> level_;
    RotationEnum direction_ = RotationEnum::Up;
    Vec2Int currentPosition_{0};
    std::vector<PassengerPathReference> lastPaths_;
    /// Those who have moved since the block last slid, whose looks ahead have not all come yet.
    std::vector<Ref<Passenger>> movers_;
    Ref<Slot> currentBlockedSlot_;
    /// The cell that a running slide has reached.
    Ref<Slot> passingSlot_;
    float undoDuration_ = 0;
    bool removed_ = false;
    bool moveRoutineCancelled_ = false;
    bool moveRoutineStarted_ = false;
};

Ref<MovingObstacle> BuildMovingObstacle(const Target& parent);
/// The kind's descriptor, in the game's own list.
ObstacleModule MovingObstacleModule();

}  // namespace game
