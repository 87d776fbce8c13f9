#pragma once

#include "Prelude.h"
#include "board/gameplay/Obstacle.h"
#include "board/gameplay/ObstacleModule.h"
#include "board/level/LevelEnums.h"

namespace game {

enum class PassengerMoveReason : int;

/// A closed loop of cells that carries its passengers round. Those on its exits are ordinary passengers; those on the
/// belt between them cannot be tapped and block every way. Each tapped move turns the ring one cell forward and an
/// undo one back; when nothing else could ever move, it turns until somebody stands on an exit.
class ConveyorObstacle : public Obstacle {
public:
    using SlotList = std::vector<Ref<Slot>>;

    /// What the looks of one ring cell depend on.
    struct BeltCell {
        Vec3 position;
        /// The sides of the cell that the ring comes from and goes on to.
        RotationEnum toPrevious;
        RotationEnum toNext;
        bool isExit;
        bool isPreviousExit;
        bool isNextExit;
    };

    static constexpr ObstacleKind kKind = ObstacleKind::Conveyor;
    ConveyorObstacle() : Obstacle(kKind) {}

    void InitConfig(Ref<Level> level) override;
    /// The belt between the exits is nobody's way.
    void RemoveBlockedSlots() override;
    /// A lifted passenger turns the ring as a tapped one does, even when only the belt's passengers are left.
    void OnPassengerPicked(Ref<Passenger> passenger) override;
    /// Turns one cell back.
    void UndoPassenger(Ref<Passenger> passenger, Ref<Slot> slot) override;
    /// One turn forward after a move, unless the board is about to turn it to an exit instead.
    void OnPassengerMoved(bool isPickPassenger);
    /// Switches off those on the belt, after an undo has put the board back.
    void UpdatePassengersState();
    /// Turns until the passenger nearest to an exit stands on it.
    void RotatePassengersToExit();

    /// Those on the belt between the exits.
    int GetCharactersInsideCount() const;
    /// Where the ring has carried the cell that the passenger stood on when the board was built.
    Ref<Slot> GetPassengerSlot(const Ref<Passenger>& passenger) const;
    /// On the belt, exits left out.
    SlotList GetSlotsCharacterInTopWithColorType(ColorEnum colorType) const;
    SlotList GetAllSlotsCharacterInTopWithColorType(ColorEnum colorType) const;
    SlotList GetAllSlotsCharacterInTop() const;
    /// Ring cells that are not exits, in ring order.
    SlotList BlockedSlots() const;
    /// A ring cell that is not an exit.
    bool IsInsideCell(Vec2Int gridIndex) const;
    /// The passenger stands on the belt between the exits.
    bool IsOnBelt(const Ref<Passenger>& passenger) const;
    void SetCanRotate(bool canRotate) { canRotate_ = canRotate; }
    bool CanRotate() const { return canRotate_; }

    /// Lays the belt and returns the gates of its exits, which dip while the ring turns.
    std::function<std::vector<Ref<Object>>(const std::vector<BeltCell>& cells)> dress;
    /// Plays as the belt runs one cell on, or back.
    std::function<void(float seconds, bool forward)> feelTurn;

private:
    struct Turn {
        bool forward;
        /// Looks for a board that only the belt could free, once the turn is over.
        bool thenCheckStuck;
    };

    void OnTickMovePassenger(bool isUndo, PassengerMoveReason reason);
    void RotateConveyor(bool forward, bool thenCheckStuck);
    void CheckStuckWithoutWalker();
    size_t Next(size_t cell, bool forward) const;
    /// The yaw that a passenger on that ring cell faces.
    float FacingAt(size_t cell) const;
    Vec3 StandingPoint(size_t cell) const;
    Routine RunQueue();
    Routine Step(bool forward, float seconds, Ease ease);
    Routine TurnToExit(int count);

    Ref<Level> level_;
    SlotList slots_;
    std::vector<bool> isExit_;
    std::vector<Ref<Object>> gates_;
    /// Every passenger that stood on the ring when the board was built, and the ring cell that it is carried to.
    std::vector<std::pair<Ref<Passenger>, size_t>> passengerSlots_;
    std::deque<Turn> rotationQueue_;
    RoutineHandle queueRoutine_;
    bool canRotate_ = true;
    bool isRotatingToExit_ = false;
};

Ref<ConveyorObstacle> BuildConveyorObstacle(const Target& parent);
/// The kind's descriptor, in the game's own list.
ObstacleModule ConveyorObstacleModule();

}  // namespace game
